/*
 * Holds one message object while the player writes and one bound list while the player reads.
 * Typing reaches the message through TextInput and SendItemClick filters the field again before a
 * send, while InputChanged turns picks into text and, for items, equipment and positions, link
 * entries on that message. SetChatData either rebinds the list or, when the reader has left the
 * end, adds to lockNum; a scroll or a press on the counter clears that count. OnShown must have
 * run before the input is used, since it attaches the handlers and schedules InitMove, and isInit
 * tells OnHidden whether there is a keyboard move to undo.
 */
#include "features/chat/windows/BindBaseData.h"

#include "base/Checked.h"
#include "base/Text.h"
#include "config/lookups/SensitiveWords.h"
#include "config/lookups/Texts.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagItem.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/LinkColor.h"
#include "features/chat/extend/EmojiDataBind.h"
#include "features/chat/windows/ChatItemData.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Common.h"
#include "protocol/Enums.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/screen/KeyboardToMove.h"
#include "ui/widgets/lists/TableItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgTooLong = 100122;
constexpr int kMsgCut = 100125;        // "A line holds xxx letters; the rest was not kept."
constexpr int kMsgHeldLines = 100120;  // "xxx new"
constexpr float kMoveDelay = 0.1f;
constexpr Vec3 kInputAboveKeyboard{0, -38, 0};
constexpr const char* kOpenBracket = "【";
constexpr const char* kCloseBracket = "】";

// The one measure behind the checks in TextInput, SendItemClick and VerifyTextInput, so that they
// agree on what fits.
int Length(std::string_view text) { return UIUtility::GetCharNum(text); }

void RefuseLength() { AlertMgr::Inst().ShowMsg(kMsgTooLong); }

// Presence alone counts, so brackets the player typed pass as well as those of an inserted item
// name.
bool HoldsBrackets(const std::string& text) {
  return text.find(kOpenBracket) != std::string::npos && text.find(kCloseBracket) != std::string::npos;
}

// Gives pairs such as 3:120;5:40, and an empty string for an empty list. The semicolon leaves the
// comma free for EquipItemToString, which separates its fields with it.
std::string Attributes(const List<ProtoBuf::Attr>& attributes) {
  List<std::string> parts;
  for (const ProtoBuf::Attr& attribute : attributes) {
    parts.Add(Format("{0}:{1}", attribute.AttrNum(), attribute.Attrvalue()));
  }
  return Join(parts, ";");
}

// Whole values are written without a fraction.
std::string Number(float value) { return ToText(value); }

}  // namespace

COMPONENT(BindBaseData, Component,
          FIELDS(tableItemContainer, lockObj, countLabel, input, prefSizeText, leftHeightOffset, rightHeightOffset),
          HANDLERS(OnLockObjPressDown, CopyToChatText, TopClick));

BindBaseData::BindBaseData() : move(New<KeyboardToMove>()) {}

BindBaseData::~BindBaseData() = default;

void BindBaseData::OnCreated() { OnAwake(); }

Ptr<ChatItem> BindBaseData::chatItem() {
  if (!pchatItem) pchatItem = New<ChatItem>();
  return pchatItem;
}

void BindBaseData::OnShown() {
  // The keyboard handling moves this node, so its resting place is kept for OnHidden to restore.
  moveInitPos = GetNode()->Position();
  // The field stops at the longest line, counted as the check below counts it, so that nothing typed is lost later.
  input->maxLength = kMaxInput;
  // A wide character takes two units, so the limit of 100 is reached after 50 of them.
  input->wideUnits = 2;
  input->changed += {this, &BindBaseData::TextInput};
  input->cut += {this, &BindBaseData::TextCut};
  tableItemContainer->Show();
  tableItemContainer->gridView()->isEdting = true;
  tableItemContainer->gridView()->cellTouchEndDelegate += {this, &BindBaseData::TableTouchEnd};
  // Deleting before adding keeps a repeated show from leaving two moves queued.
  GameTimer::Inst().DelCallBack({this, &BindBaseData::InitMove});
  GameTimer::Inst().AddCallBack({this, &BindBaseData::InitMove}, kMoveDelay);
  AddEvent();
}

void BindBaseData::OnHidden() {
  input->changed -= {this, &BindBaseData::TextInput};
  input->cut -= {this, &BindBaseData::TextCut};
  RemoveEvent();
  // The panel can be hidden before the delay of 0.1 has passed. The pending InitMove is then
  // cancelled here, and isInit is still false, so Uninit is skipped for a mover that was not
  // initialised.
  GameTimer::Inst().DelCallBack({this, &BindBaseData::InitMove});
  if (isInit) move->Uninit();
  GetNode()->SetPosition(moveInitPos);
  isInit = false;
}

// The second place is relative to where the node stands when the timer fires: from y = 0 it is y =
// -38.
void BindBaseData::InitMove() {
  move->Init(GetNode(), GetNode()->Position() + kInputAboveKeyboard);
  isInit = true;
}

// The filtered text is written back only when the filter changed something. A line over the limit
// and an empty one both return before the message is touched, so it keeps the last text it took.
void BindBaseData::TextInput(const Ref<kelm::TextInput>& field) {
  const std::string text = Utility::InputStringSpecial(field->GetText(), false);
  if (text != field->GetText()) field->SetText(text);
  if (Length(text) > kMaxInput) return RefuseLength();
  if (text.empty()) return;
  chatItem()->text = text;
  if (SharesTheChatDraft()) ChatMgr::Inst().lastInputChatItem = chatItem();
}

// The field stops at the limit; a typist who does not look is told that the end of the line was not kept.
void BindBaseData::TextCut(const Ref<kelm::TextInput>&) { AlertMgr::Inst().ShowMsg(kMsgCut, kMaxInput); }

// The filtered text goes back into the field before it is measured, so the limit applies to what
// the player then sees. Empty input also returns true, without touching the message, so true alone
// does not mean there is text to send.
bool BindBaseData::SendItemClick() {
  const std::string text = Utility::InputStringRestrict(input->GetText(), false);
  input->SetText(text);
  if (Length(text) > kMaxInput) {
    RefuseLength();
    return false;
  }
  if (text.empty()) return true;
  chatItem()->text = text;
  if (SharesTheChatDraft()) ChatMgr::Inst().lastInputChatItem = chatItem();
  return true;
}

// True means refused. Exactly 100 units still fit: 96 in the field and 4 added pass, while 96 and
// 5 show the message.
bool BindBaseData::VerifyTextInput(const std::string& added) {
  if (Length(input->GetText() + added) <= kMaxInput) return false;
  RefuseLength();
  return true;
}

// Entry 0 of the payload is the link kind, and what the later entries hold depends on it. Each is
// unwrapped with As, so a pick with a missing or mistyped entry is dropped before its case changes
// anything.
void BindBaseData::InputChanged(const Any& notice) {
  const auto refresh = As<ChatMgr::ChatRefreshObj>(notice);
  if (!refresh || refresh->type != ChatMgr::ChatRefreshType::ExtendInput) return;
  const auto payload = As<List<Any>>(refresh->obj);
  if (!payload) return;
  // Without a bracket pair in the text, entries from earlier picks are dropped. This goes by
  // pchatItem and not chatItem(), so that no message is made only to be cleared.
  if (!HoldsBrackets(input->GetText()) && pchatItem) pchatItem->linkInfos.Clear();
  if (payload->Count() < 2) return;
  const auto kind = As<enumRichTextLinkType>((*payload)[0]);
  if (!kind) return;

  switch (*kind) {
    case enumRichTextLinkType::BagItem:
      return AddLink(*payload, false);
    case enumRichTextLinkType::EquipItem:
      return AddLink(*payload, true);
    case enumRichTextLinkType::PlayPosition: {
      const auto caption = As<std::string>(payload->GetOr(1));
      const auto map = As<std::string>(payload->GetOr(2));
      const auto place = As<Vec3>(payload->GetOr(3));
      const auto scene = As<int>(payload->GetOr(4));
      if (!caption || !map || !place || !scene) return;
      chatItem()->linkInfos.Clear();
      input->SetText("");
      const auto link = New<LinkInfo>();
      link->linkType = enumRichTextLinkType::PlayPosition;
      // The visible name cuts x and z to whole numbers, while the data keeps the full position.
      // For a map named Dunes at (12.5, 3, 40.25) in scene 5, the name is Dunes(12,40) and the
      // data 12.5,3,40.25,5, the order in which ChatItemData::PositionCall reads its parts.
      link->linkName = Format("{0}({1},{2})", *map, TruncateToInt(place->x), TruncateToInt(place->z));
      link->linkColor = LinkColor::GetQualityColor(1);
      link->linkData =
          Join(List<std::string>{Number(place->x), Number(place->y), Number(place->z), ToText(*scene)}, ",");
      chatItem()->linkInfos.Add(link);
      input->SetText(link->linkName + "," + *caption);
      return;
    }
    case enumRichTextLinkType::Emoji: {
      const auto emoji = As<EmojiDataItem>(payload->GetOr(1));
      if (!emoji) return;
      // An emoji is plain text with no link entry. It is added whole or not at all, since half a
      // code would no longer name it.
      const std::string code = std::string(1, ChatMgr::chatEmojiSymbol) + emoji->nameID;
      if (!VerifyTextInput(code)) input->SetText(input->GetText() + code);
      return;
    }
    case enumRichTextLinkType::Record: {
      const auto record = As<ChatItem>(payload->GetOr(1));
      if (!record) return;
      input->SetText(record->text);
      // The earlier message becomes the one being written, so its links come along with its text.
      pchatItem = record;
      return;
    }
    default:
      return;
  }
}

// The text holds one bracketed name at a time: a pick replaces the first pair, or goes at the end
// if there is none. Picking Shield turns "look 【Sword】 here" into "look 【Shield】 here".
void BindBaseData::AddLink(const List<Any>& payload, bool equipment) {
  const auto item = As<BagItem>(payload.GetOr(1));
  if (!item || !VerifyInputChanged()) return;
  const std::string text = input->GetText();
  const bool brackets = HoldsBrackets(text);
  if (brackets) chatItem()->linkInfos.Clear();
  const std::string name = kOpenBracket + item->name() + kCloseBracket;
  if (VerifyTextInput(name)) return;
  const auto link = New<LinkInfo>();
  link->linkType = equipment ? enumRichTextLinkType::EquipItem : enumRichTextLinkType::BagItem;
  link->linkName = name;
  // The equipment text comes from EquipItem, whose StringToEquipItem reads it back on a click, and
  // not from this class's function of the same name.
  link->linkData = equipment ? EquipItem::EquipItemToString(item) : ToText(item->ID);
  link->linkColor = LinkColor::GetQualityColor(item->Quality());
  chatItem()->linkInfos.Add(link);
  if (!brackets) return input->SetText(text + name);
  const size_t open = text.find(kOpenBracket);
  const size_t close = text.find(kCloseBracket);
  // Positions are in bytes and the bracket is several bytes long, so the tail starts after its
  // whole size; one past close would cut the character apart.
  const std::string after = close == std::string::npos ? "" : text.substr(close + std::string(kCloseBracket).size());
  input->SetText(text.substr(0, open) + name + after);
}

// Held lines count as being away from the end: with lockNum at 3 this is false even if the last
// touch left the view at its end.
bool BindBaseData::IsScrolledDown() const { return isScrollEnd && lockNum == 0; }

// Reads the view at the moment of the call, whereas isScrollEnd keeps what the last touch found.
bool BindBaseData::IsUnFilled() const { return tableItemContainer->gridView()->Value() == 1; }

// dataLists is replaced first because TableItemSize, set as the size delegate here, reads its rows
// from it.
void BindBaseData::BindList(const Ptr<ChatLibrary>& library, bool toEnd) {
  dataLists = library->mList;
  tableItemContainer->tableItemSizeDelegate = {this, &BindBaseData::TableItemSize};
  tableItemContainer->isScrollToEnd = toEnd;
  tableItemContainer->BindData(dataLists);
  tableItemContainer->Show();
}

void BindBaseData::SetChatData(const Ptr<ChatLibrary>& library) {
  if (!library) {
    dataLists.Clear();
    return;
  }
  if (IsScrolledDown() || IsUnFilled()) {
    lockNum = 0;
    const Ref<sp2dUIGridView> view = tableItemContainer->gridView();
    // Removing the handler before adding it keeps it attached once, however often data arrives.
    view->OnScroll -= {this, &BindBaseData::RecountLockNum};
    view->OnScroll += {this, &BindBaseData::RecountLockNum};
    BindList(library, true);
    return;
  }
  // The list is left as it is so that the text being read does not move. Each call for the channel
  // on show counts as one held line; other libraries are ignored.
  if (library == ChatMgr::Inst().CacheLibrary()) {
    ++lockNum;
    RefreshLockNum();
  }
}

void BindBaseData::RecountLockNum(Ref<ScrollArea>) {
  if (lockNum > 0) {
    // Cleared before the rebinding, so that a scroll raised by it would find nothing held. The
    // list is bound without going to its end, which keeps the reader's place.
    lockNum = 0;
    BindList(ChatMgr::Inst().CacheLibrary(), false);
    tableItemContainer->gridView()->UpdateItemsPos();
    RefreshLockNum();
  }
  if (IsUnFilled() || IsScrolledDown()) RefreshLockNum();
}

void BindBaseData::RefreshLockNum() {
  lockObj->SetActive(true);
  if (lockNum < 1) {
    lockObj->SetActive(false);
    return;
  }
  // 99 is shown as 99, and 100 or more as 99+.
  countLabel->SetText(Utility::getMsgContentFromId(kMsgHeldLines, lockNum > 99 ? std::string("99+") : ToText(lockNum)));
}

void BindBaseData::ResetLockNum() {
  lockObj->SetActive(false);
  lockNum = 0;
  isScrollEnd = true;
}

// The reset comes first because it makes IsScrolledDown true: a RefreshData override that goes
// through SetChatData then rebinds to the end and does not count. The base RefreshData does
// nothing.
void BindBaseData::OnLockObjPressDown() {
  ResetLockNum();
  RefreshData(nullptr);
}

Vec2 BindBaseData::TableItemSize(Ref<TableItemContainer>, int index) {
  if (dataLists.IsEmpty()) return {0, 0};
  const Ptr<ChatItem> item = dataLists.GetOr(index);
  // A guessed size for a line not yet measured; ChatItemData::BindData can correct the row once it
  // is laid out.
  if (!item || !item->showSize()) return {100, 60};
  const uint64_t self = GameData::playerProperty()->id;
  const bool own =
      ChatMgr::Inst().CacheType() != ChannelType::Comprehensive && (item->senderID == self || item->actorID == self);
  // The floor keeps short lines from getting too low a row. With the default offsets, a text 10
  // high gives 65, raised to 70, on the player's side, and 75, raised to 80, on the other.
  if (own) return {item->size.x, std::max(item->size.y + rightHeightOffset, 70.0f)};
  return {item->size.x, std::max(item->size.y + leftHeightOffset, 80.0f)};
}

void BindBaseData::TableTouchEnd(Ref<sp2dUIGridView> view, Ref<sp2dUIGridViewCell>) {
  isScrollEnd = view->Value() == 1;
}

void BindBaseData::CopyToChatText(const std::string& text) { input->SetText(text); }

void BindBaseData::TopClick(const Ref<Node>& control) {
  if (const Ref<Node> mark = control->FindChild("selbg")) mark->SetActive(!mark->IsActiveSelf());
}

Vec2 BindBaseData::GetAreaSize(const Ref<Node>& node) const {
  const Vec3 size = UIUtility::GetRendererBoundsInChildren(node).size;
  return {size.x, size.y};
}

// The order of the ten fields is the format. Lists inside a field use semicolons, so gems 11 and
// 12 make the eighth field 11;12, and an empty list leaves its field empty but in place. An item
// that is no EquipItem, or whose type is not equipment, gives its bare id.
std::string BindBaseData::EquipItemToString(const Ptr<BagItem>& item) {
  const auto piece = As<EquipItem>(item);
  if (!piece || item->type() != static_cast<int>(ProtoBuf::EPackageLabel::EPackageLabel_equip)) return ToText(item->ID);
  List<std::string> gems;
  for (const uint32_t gem : piece->inlayList) gems.Add(ToText(gem));
  return Join(
      List<std::string>{ToText(piece->ID), piece->bind ? "1" : "0", ToText(piece->level()), ToText(piece->refinelev),
                        ToText(piece->holy), Attributes(piece->refineexList), Attributes(piece->baseAttrList),
                        Join(gems, ";"), ToText(piece->comat()), piece->creator},
      ",");
}

}  // namespace kelm
