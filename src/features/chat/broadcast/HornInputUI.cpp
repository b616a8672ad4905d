/*
 * Builds one pending ChatItem, the text plus its links, and sends it on the horn channel. Typing
 * changes the text directly, while items, positions, emoji and earlier lines arrive as ExtendInput
 * notices that InputChanged works into the text and the links. The draft is also kept in ChatMgr
 * as lastInputChatItem, from which a Refresh notice restores it. Sending lets go of the pending
 * item, and Pending makes a new one when it is next needed.
 */
#include "features/chat/broadcast/HornInputUI.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "config/lookups/SensitiveWords.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/LinkColor.h"
#include "features/chat/extend/ChatExtend.h"
#include "features/chat/extend/EmojiDataBind.h"
#include "features/equipment/EquipItem.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(HornInputUI, IWin, FIELDS(m_extend, m_input, m_hornNum),
          HANDLERS(TextInput, SendItemClick, AddBtn, CloseBtn, OnClickToMall));

namespace {

constexpr int kMsgTooLong = 100122;
constexpr int kMsgEmpty = 100123;
constexpr int kMsgTooManyLinks = 100124;
constexpr char kOpen[] = "【";
constexpr char kClose[] = "】";
constexpr int kPositionQuality = 1;

}  // namespace

void HornInputUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  ShowCount();
}

void HornInputUI::Register() { Listen(enumGameEvent::UI_ChatRefresh, {this, &HornInputUI::Refresh}); }

void HornInputUI::ShowCount() {
  m_hornNum->SetText(std::to_string(BagMgr::Inst().GetBagItemCount(kHornID, ItemBindType::All)));
}

Ptr<ChatItem> HornInputUI::Pending() {
  if (!chatItem) chatItem = New<ChatItem>();
  return chatItem;
}

void HornInputUI::Refresh(const Any& notice) {
  const auto refresh = As<ChatMgr::ChatRefreshObj>(notice);
  if (!refresh) return;
  if (refresh->type == ChatMgr::ChatRefreshType::ExtendInput) {
    InputChanged(refresh->obj);
    // Comes after InputChanged, which may have replaced both the text and chatItem; saved earlier,
    // the draft would miss what was just inserted.
    SetLastChatItem();
  } else if (refresh->type == ChatMgr::ChatRefreshType::Refresh) {
    // A new chat line can mean that a horn was spent, so the count is read again along with the
    // draft.
    ShowCount();
    if (const Ptr<ChatItem> last = ChatMgr::Inst().lastInputChatItem) {
      // The item is taken over whole, not just its text, so that the links behind the bracketed
      // names come with it.
      chatItem = last;
      m_input->SetText(last->text);
    }
  }
}

void HornInputUI::SetLastChatItem() {
  Pending()->text = m_input->GetText();
  ChatMgr::Inst().lastInputChatItem = chatItem;
}

void HornInputUI::TextInput() {
  m_input->SetText(Utility::InputStringRestrict(m_input->GetText(), false));
  if (Utility::GetCharNum(m_input->GetText()) >= kMaxLength) return AlertMgr::Inst().ShowMsg(kMsgTooLong);
  // An empty or overlong text returns before the save, so ChatMgr keeps the draft it had.
  if (m_input->GetText().empty()) return;
  SetLastChatItem();
}

void HornInputUI::SendItemClick() {
  const std::string text = Utility::InputStringRestrict(m_input->GetText(), false);
  m_input->SetText(text);
  if (text.empty()) return AlertMgr::Inst().ShowMsg(kMsgEmpty);
  if (Utility::GetCharNum(text) > kMaxLength) return AlertMgr::Inst().ShowMsg(kMsgTooLong);
  const Ptr<ChatItem> shout = Pending();
  shout->channelType = ChannelType::Horn;
  shout->text = text;
  m_input->SetText("");
  ChatMgr::Inst().RequestSendMessage(shout);
  // The next shout must start on an item of its own; otherwise its text and links would be written
  // into the one just handed over for sending.
  chatItem = nullptr;
  UIMgr::Inst().Close(WinID::HornInput);
}

void HornInputUI::AddBtn() { m_extend->SetActive(true); }

void HornInputUI::CloseBtn() { UIMgr::Inst().Close(WinID::HornInput); }

void HornInputUI::OnClickToMall() { UIMallMgr::Inst().ChangeToMallByItemIDWithoutMsg(kHornID); }

bool HornInputUI::VerifyInputChanged() {
  // No pending item means no links yet. With a limit of 3, an item holding two links passes and
  // one holding three is refused.
  if (!chatItem) return true;
  if (chatItem->linkInfos.Count() < kMaxLinks) return true;
  AlertMgr::Inst().Show(AlertType::MSG, kMsgTooManyLinks);
  return false;
}

bool HornInputUI::VerifyTextInput(const std::string& added) {
  // Measures the text as it would be after the insertion: 95 counted characters plus 5 make 100,
  // which is refused, while 99 in all passes.
  if (Utility::GetCharNum(m_input->GetText() + added) < kMaxLength) return false;
  AlertMgr::Inst().ShowMsg(kMsgTooLong);
  return true;
}

void HornInputUI::InputChanged(const Any& payload) {
  // Ensures that chatItem exists, since the code below and AddItemLink use it without a test.
  Pending();
  const std::string& input = m_input->GetText();
  const bool bracketed = input.find(kOpen) != std::string::npos && input.find(kClose) != std::string::npos;
  // Links are written into the text in these brackets. Once no such pair is left, the player has
  // deleted the link text, and the data behind it must go as well.
  if (!bracketed) chatItem->linkInfos.Clear();
  const auto values = As<List<Any>>(payload);
  // The first value tells the kind and the rest is its data, so at least two are needed. Values of
  // an unexpected type are ignored.
  if (!values || values->Count() < 2) return;
  const auto kind = As<enumRichTextLinkType>((*values)[0]);
  if (!kind) return;
  switch (*kind) {
    case enumRichTextLinkType::BagItem:
      return AddItemLink(*values, false);
    case enumRichTextLinkType::EquipItem:
      return AddItemLink(*values, true);
    case enumRichTextLinkType::PlayPosition: {
      if (values->Count() < 5) return;
      const auto caption = As<std::string>((*values)[1]);
      const auto mapName = As<std::string>((*values)[2]);
      const auto at = As<Vec3>((*values)[3]);
      const auto scene = As<int>((*values)[4]);
      if (!caption || !mapName || !at || !scene) return;
      // A position replaces the whole draft: the new item drops earlier links, and the text set
      // below overwrites what was typed.
      chatItem = New<ChatItem>();
      const auto link = New<LinkInfo>();
      link->linkType = enumRichTextLinkType::PlayPosition;
      // The name shows whole numbers, while linkData keeps the height, the scene and the
      // coordinates before truncation. For x 12.7 and z 30.9 on a map called Harbor, the name is
      // Harbor(12,30).
      link->linkName = Format("{0}({1},{2})", *mapName, TruncateToInt(at->x), TruncateToInt(at->z));
      link->linkColor = LinkColor::GetQualityColor(kPositionQuality);
      link->linkData = Format("{0},{1},{2},{3}", ToText(at->x), ToText(at->y), ToText(at->z), *scene);
      chatItem->linkInfos.Add(link);
      m_input->SetText(*caption + ":" + link->linkName);
      return;
    }
    case enumRichTextLinkType::Emoji: {
      const auto emoji = As<EmojiDataItem>((*values)[1]);
      if (!emoji) return;
      // An emoji travels as plain text, the symbol followed by its nameID, and adds no link.
      const std::string code = std::string(1, ChatMgr::chatEmojiSymbol) + emoji->nameID;
      if (!VerifyTextInput(code)) m_input->SetText(input + code);
      return;
    }
    case enumRichTextLinkType::Record: {
      const auto record = As<ChatItem>((*values)[1]);
      if (!record) return;
      m_input->SetText(record->text);
      // The earlier line itself becomes the pending item, so its links stay with its text.
      chatItem = record;
      return;
    }
    default:
      return;
  }
}

void HornInputUI::AddItemLink(const List<Any>& payload, bool equipment) {
  const auto item = As<BagItem>(payload[1]);
  if (!item || !VerifyInputChanged()) return;
  const std::string input = m_input->GetText();
  const size_t open = input.find(kOpen);
  const size_t close = input.find(kClose);
  const bool bracketed = open != std::string::npos && close != std::string::npos;
  // The new link takes the place of the bracketed one, so the data of the old must not stay in the
  // list beside it.
  if (bracketed) chatItem->linkInfos.Clear();
  const std::string linkText = kOpen + item->name() + kClose;
  if (VerifyTextInput(linkText)) return;
  const auto link = New<LinkInfo>();
  link->linkType = equipment ? enumRichTextLinkType::EquipItem : enumRichTextLinkType::BagItem;
  link->linkName = linkText;
  // Equipment carries its own serialized state in the link; other items are identified by their id
  // alone.
  link->linkData = equipment ? EquipItem::EquipItemToString(item) : std::to_string(item->id());
  link->linkColor = LinkColor::GetQualityColor(item->Quality());
  chatItem->linkInfos.Add(link);
  // Replaces from the first opening bracket through the first closing one: with Axe, "buy 【Sword】
  // now" becomes "buy 【Axe】 now". If the closing bracket comes first there is no span to replace,
  // and the link is appended.
  if (bracketed && open < close) {
    // A bracket takes several bytes in UTF-8, so its full size is skipped; stepping over one byte
    // would leave a broken character behind.
    m_input->SetText(input.substr(0, open) + linkText + input.substr(close + std::string_view(kClose).size()));
  } else {
    m_input->SetText(input + linkText);
  }
}

}  // namespace kelm
