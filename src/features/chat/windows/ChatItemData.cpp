/*
 * Draws one chat line in a list cell and answers clicks on the links in its text. BindData chooses
 * between the system, right-hand and left-hand layouts and fills the chosen one, while GetItemSize
 * borrows the same labels just to measure a line. Link clicks arrive through RichTextManager, to
 * which each shown cell listens, so the item, equipment, position and challenge handlers first ask
 * Owns whether the click was in this cell. They then parse the link's param and show a tip, start
 * a walk or answer the challenge.
 */
#include "features/chat/windows/ChatItemData.h"

#include "base/Text.h"
#include "config/tables/Constant.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/voice/VoiceItemUI.h"
#include "features/chat/windows/ChatSpriteHelper.h"
#include "features/equipment/EquipItem.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/social/SocialMgr.h"
#include "features/social/windows/WinInteractUIParam.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "protocol/Enums.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/GridItemContainer.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/RoleVocation.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMsgInPrison = 100578;
constexpr int kMsgChallengeExpired = 100731;
constexpr int kMsgOwnChallenge = 100738;
constexpr int kChallengeValidity = 130100196;  // constant: seconds
constexpr float kTipsOffset = 56;
constexpr int kMenuAnchor = 4;
constexpr const char* kGuildTotemFunction = "234";

uint64_t PlayerId() { return GameData::playerProperty()->id; }

}  // namespace

COMPONENT(ChatItemData, BaseItem,
          FIELDS(leftTrans, rightTrans, sysTrans, world, leftHead, rightHead, leftName, leftBg, rightBg, sysBg,
                 leftText, rightText, sysText, leftChat, rightChat, leftVoice, rightVoice, leftOffset, rightOffset,
                 HeightOffset),
          OPTIONAL(sysChannel), HANDLERS(SocialOperate));

// A whisper goes by its sender alone. Elsewhere either id may match, but not while Comprehensive
// is the open channel, where the player's own lines are drawn on the left like the others.
bool ChatItemData::IsOwn(const ChatItem& line) {
  const uint64_t self = PlayerId();
  if (line.channelType == ChannelType::Whisper) return line.senderID == self;
  return ChatMgr::Inst().CacheType() != ChannelType::Comprehensive && (line.senderID == self || line.actorID == self);
}

Vec2 ChatItemData::RepairTextAreaSize(const Ref<Node>& node) const {
  const Vec3 size = UIUtility::GetRendererBoundsInChildren(node).size;
  return {size.x, size.y};
}

// The text is set and refreshed before it is measured, or the bubble would fit the cell's previous
// text. A text of 100 by 20 with an offset of (30, 10) gives 130 by 30; once the text is wider
// than kWideText, the width is fixed at kWidestBubble and only the height still follows.
void ChatItemData::ShowText(const Ref<RichText>& text, const Ref<Sprite>& background, Vec2 offset) {
  text->SetText(item->GetRichText());
  text->Refresh();
  const Vec2 size = RepairTextAreaSize(text->GetNode());
  Vec2 bubble = size + offset;
  if (size.x > kWideText) bubble.x = kWidestBubble;
  background->SetDimensions(bubble);
}

void ChatItemData::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  item = As<ChatItem>(data);
  if (!item) return;
  const std::string icon = ChatSpriteHelper::SetChatChannelIcon(item->channelType, false);
  if (!icon.empty()) UIUtility::SetSpriteName(world, icon);

  Ref<Node> shown;
  // The cell may have shown another kind of line before, so each branch switches the other two
  // layouts off as well as its own on.
  if (item->is_sys) {
    leftTrans->SetActive(false);
    rightTrans->SetActive(false);
    sysTrans->SetActive(true);
    // sysChannel is the one field registered as optional, so a cell without it is valid and needs
    // this test.
    if (sysChannel && !icon.empty()) UIUtility::SetSpriteName(sysChannel, icon);
    ShowText(sysText, sysBg, leftOffset);
    shown = sysTrans;
  } else if (IsOwn(*item)) {
    rightTrans->SetActive(true);
    leftTrans->SetActive(false);
    leftVoice->GetNode()->SetActive(false);
    sysTrans->SetActive(false);
    rightVoice->GetNode()->SetActive(item->isVoice);
    rightChat->SetActive(!item->isVoice);
    if (item->isVoice) rightVoice->BindData(item);
    const auto& self = *GameData::playerProperty();
    // The player's own head follows the current vocation and sex, while another sender's is taken
    // from what the line carries.
    UIUtility::SetCommonIcon(rightHead, UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(self.prof()),
                                                                           static_cast<int>(self.sex()), true));
    if (!item->isVoice) ShowText(rightText, rightBg, rightOffset);
    shown = rightTrans;
  } else {
    leftTrans->SetActive(true);
    rightTrans->SetActive(false);
    rightVoice->GetNode()->SetActive(false);
    sysTrans->SetActive(false);
    leftVoice->GetNode()->SetActive(item->isVoice);
    leftChat->SetActive(!item->isVoice);
    if (item->isVoice) leftVoice->BindData(item);
    UIUtility::SetCommonIcon(
        leftHead, UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(item->vocation), item->sex, true));
    if (!item->isVoice) ShowText(leftText, leftBg, leftOffset);
    shown = leftTrans;
  }

  // The sender's name is part of the row it measures below: a cell made for this line has none yet.
  if (shown == leftTrans) leftName->SetText(item->name);
  // A line that came without its size had a guessed row; now that it is laid out, the row takes its height.
  if (!item->showSize()) {
    // Only a GridItemContainer has its row adjusted here; in another container the guess stands. A
    // layout measured 50 high with a HeightOffset of 10 makes a row of 60.
    if (const auto grid = As<GridItemContainer>(m_Container)) {
      grid->gridView()->ModifyCellPositionByYAxisOneCol(RepairTextAreaSize(shown) + Vec2(0, HeightOffset), m_Index, 0);
    }
  }
}

// The size returned is that of the text alone, without a bubble's offset.
Vec2 ChatItemData::GetItemSize(const Ptr<ChatItem>& line) {
  Ref<RichText> text = leftText;
  if (line->is_sys) {
    text = sysText;
  } else {
    const uint64_t self = PlayerId();
    // The same test as in BindBaseData::TableItemSize. The two must change together, or a line
    // would be measured for one side and given the row height of the other.
    const bool own =
        ChatMgr::Inst().CacheType() != ChannelType::Comprehensive && (line->senderID == self || line->actorID == self);
    rightTrans->SetActive(own);
    leftTrans->SetActive(!own);
    sysTrans->SetActive(false);
    if (own) text = rightText;
  }
  text->SetText(line->GetRichText());
  text->Refresh();
  const Vec2 size = RepairTextAreaSize(text->GetNode());
  // The measuring cell is no line of its own, and keeps nothing of what it measured.
  text->SetText("");
  return size;
}

void ChatItemData::SocialOperate() {
  if (!m_Data) {
    item = nullptr;
    return;
  }
  const auto person = New<SocialItem>();
  person->actorID = item->actorID;
  person->name = item->name;
  person->vocation = item->vocation;
  person->level = item->level;
  person->sex = item->sex;
  // The line does not supply these three, so they are fixed values and not looked up: whoever
  // reads this item must not take them for the person's real state.
  person->campID = 0;
  person->onTeam = false;
  person->online = true;
  const auto param = New<WinInteractUIParam>();
  param->item = person;
  param->interactType = static_cast<int>(SocialMgr::Inst().GetSocialInteractType(item->actorID));
  param->anchor = kMenuAnchor;
  UIMgr::Inst().Open(WinID::SocialInteract, param);
}

void ChatItemData::OnShown() {
  BaseItem::OnShown();
  RichTextManager& links = RichTextManager::Inst();
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(links, enumRichTextLinkType::BagItem, {this, &ChatItemData::BagItemCall});
  shown.Listen(links, enumRichTextLinkType::EquipItem, {this, &ChatItemData::EquipItemCall});
  shown.Listen(links, enumRichTextLinkType::PlayPosition, {this, &ChatItemData::PositionCall});
  shown.Listen(links, enumRichTextLinkType::Pet, {this, &ChatItemData::PetItemCall});
  shown.Listen(links, enumRichTextLinkType::Compete, {this, &ChatItemData::CompeteItemCall});
  shown.Listen(links, enumRichTextLinkType::GuildTotem, {this, &ChatItemData::GuildTotemCall});
}

// One click reaches the handlers of the other shown cells too, so the clicked label is compared
// with this cell's own; otherwise several cells would open a tip or send a reply for it.
// withSystem lets item and equipment links work in system lines, while position and challenge
// links there get no answer.
bool ChatItemData::Owns(const RichTextCallBack& click, bool withSystem) const {
  const Ref<RichText> text = click.self;
  return text && (text == leftText || text == rightText || (withSystem && text == sysText));
}

// Data that yields no BagItem shows nothing. The offset follows the label's world scale, so at a
// scale of 0.5 the 56 becomes 28 on both axes.
void ChatItemData::ShowItemTips(const Ptr<RichTextCallBack>& click, const Any& shown) {
  const Ptr<BagItem> bagItem = As<BagItem>(shown);
  if (!bagItem) return;
  const Ref<Node> text = click->self->GetNode();
  const Vec3 scale = text->WorldScale();
  TipsMgr::Inst().ShowTips(UIUtility::GetTipsTypeByItemType(static_cast<EPackageLabel>(bagItem->type())),
                           text->Position(), Vec3(kTipsOffset * scale.x, kTipsOffset * scale.y, 0),
                           ETipsShowAlign::Auto, bagItem, New<ItemOpParam>());
}

// A link's data comes from whoever wrote the message: anything that does not parse shows nothing.
void ChatItemData::BagItemCall(const Any& argument) {
  const auto click = As<RichTextCallBack>(argument);
  if (!click || !Owns(*click, true)) return;
  // The try also covers making the item and showing its tip, so a standard exception thrown there
  // does not leave the click handler either.
  try {
    const auto id = ParseInt(click->param);
    if (!id) return;
    ShowItemTips(click, BagMgr::Inst().NewBagItemFromId(*id, 0, ItemBindType::NoBind));
  } catch (const std::exception&) {
  }
}

void ChatItemData::EquipItemCall(const Any& argument) {
  const auto click = As<RichTextCallBack>(argument);
  if (!click || !Owns(*click, true)) return;
  try {
    // Reads the text that EquipItem::EquipItemToString wrote when BindBaseData::AddLink made the
    // link.
    ShowItemTips(click, EquipItem::StringToEquipItem(click->param));
  } catch (const std::exception&) {
  }
}

void ChatItemData::PositionCall(const Any& argument) {
  const auto click = As<RichTextCallBack>(argument);
  if (!click || !Owns(*click, false)) return;
  // Tested before the link is parsed, so a player in prison gets this message even for a link that
  // leads nowhere.
  if (SceneMgr::Inst().IsPrison()) return AlertMgr::Inst().ShowMsg(kMsgInPrison);
  try {
    // The parts are x, y, z and the map: 12.5,3,40.25,5 leads to (12.5, 3, 40.25) on map 5.
    const List<std::string> parts(Split(click->param, ','));
    const auto x = ParseFloat(parts.GetOr(0));
    const auto y = ParseFloat(parts.GetOr(1));
    const auto z = ParseFloat(parts.GetOr(2));
    const auto map = ParseInt(parts.GetOr(3));
    if (!x || !y || !z || !map) return;
    // Comes after the check above, so that a link that does not parse leaves the player's present
    // action alone.
    PlayerAction::Reset(true);
    MapFindCross::Inst().Start(*map, Vec3(*x, *y, *z), enumMapFindCrossType::MapPoint, 0, 0, false,
                               enumCallModule::None, MapFindCross::kWalk);
  } catch (const std::exception&) {
  }
}

void ChatItemData::PetItemCall(const Any&) {}

void ChatItemData::CompeteItemCall(const Any& argument) {
  const auto click = As<RichTextCallBack>(argument);
  if (!click || !Owns(*click, false)) return;
  const List<std::string> parts(Split(click->param, ','));
  const auto challenger = ParseUInt64(parts.GetOr(0));
  const auto sentAt = ParseUInt(parts.GetOr(1));
  // Both the challenger's id and the time of sending are required. Bad data is logged here,
  // whereas the item and position links drop it silently.
  if (parts.Count() < 2 || !challenger || !sentAt) {
    Log::Error("Bad chat data: {0}", click->param);
    return;
  }
  // The subtraction is unsigned: sent at 940 and read at 1000 gives 60. A time ahead of the clock
  // wraps round, so 1000 less 1010 becomes 4294967286, which is above any validity an int can hold
  // and counts as expired.
  const uint32_t age = GameData::Inst().CurTime() - *sentAt;
  const int validity = ConfigMgr::GetConstantConstantCfg(kChallengeValidity)->constantdata;
  // An age equal to the validity still passes. Expiry is tested first, so the player's own old
  // challenge is reported as expired and not as their own.
  if (age > static_cast<uint32_t>(validity)) return AlertMgr::Inst().ShowMsg(kMsgChallengeExpired);
  if (*challenger == PlayerId()) return AlertMgr::Inst().ShowMsg(kMsgOwnChallenge);
  ArenaMgr::Inst().CompeteReplyReq(*challenger);
}

void ChatItemData::GuildTotemCall(const Any&) { NpcMultiFunction::exec(1, kGuildTotemFunction); }

}  // namespace kelm
