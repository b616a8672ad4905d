/*
 * Shows the cached friends as a list, narrows it by a typed id or name, and passes the chosen
 * friend and the offer on to the confirmation panel. Opening draws what the social cache already
 * holds and asks for fresh relations; the event that reports them draws the list again. The cache
 * has to be switched to friends before the list is bound, because binding and searching both read
 * whichever library is current.
 */
#include "features/trade/gifts/GiftMallTips.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Friendship.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/gifts/VerifyGiftTips.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/trade/GiftMallParam.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgTypeSomething = 100191;
constexpr int kMsgNobodyFound = 100192;
constexpr int kMsgThatIsYou = 100456;

}  // namespace

COMPONENT(GiftMallTips, IWin, FIELDS(m_dataListContainer, m_input, m_verifyGiftObj, m_verifyGift),
          HANDLERS(OnClickSearch, OnClickClearInput, OnClickGift));
COMPONENT(FriendItem, BaseItem, FIELDS(m_head, m_level, m_name, m_intimacy, m_intimacyIcon));

void GiftMallTips::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  SocialMgr::Inst().SetCacheLibrary(SocialType::Friend);
  SocialMgr::Inst().RelationInfoRequest(SocialGroupType::Friend);
  const auto param = Param<GiftMallParam>();
  m_sleMallData = param->m_mallData;
  // The count travels through the mall manager rather than through a field of this window.
  UIMallMgr::Inst().clickCount = param->m_count;
  BindData();
}

void GiftMallTips::Register() {
  Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &GiftMallTips::RefreshSocialData});
}

void GiftMallTips::BindData() {
  // Each rebind also closes the confirmation, so a refresh that arrives while it is open takes it
  // away.
  m_verifyGiftObj->SetActive(false);
  const auto friends = SocialMgr::Inst().CacheLibrary();
  friends->SortOrder();
  m_friendDataLists = friends->mList;
  m_dataListContainer->ShowNewItems(m_friendDataLists);
}

void GiftMallTips::RefreshSocialData(const Any& change) {
  const auto news = As<SocialMgr::SocialRetnObj>(change);
  if (!news || news->type != SocialMgr::SocialRetnType::FriendList) return;
  // The cache is shared and may have been switched to another relation meanwhile; binding then
  // would list people who are not the friends.
  if (SocialMgr::Inst().CacheType() == SocialType::Friend) BindData();
}

void GiftMallTips::SearchFriend() {
  const std::string wanted = Trim(m_input->GetText());
  if (wanted.empty()) return AlertMgr::Inst().ShowMsg(kMsgTypeSomething);
  const auto& self = *GameData::playerProperty();
  List<Ptr<SocialItem>> shown;
  bool matched = false;
  const auto friends = SocialMgr::Inst().CacheLibrary()->mList;
  // Input that reads as a number is tried as an id first and then still goes through the name
  // search, so a friend whose name contains those digits is found too.
  if (const auto id = ParseUInt64(wanted)) {
    if (*id == self.id) return AlertMgr::Inst().ShowMsg(kMsgThatIsYou);
    for (const auto& entry : friends) {
      if (entry->actorID != *id) continue;
      shown = {entry};
      matched = true;
    }
  }
  if (wanted == self.name) return AlertMgr::Inst().ShowMsg(kMsgThatIsYou);
  // As the player asked for one friend, only the last match is listed.
  for (const auto& entry : friends) {
    if (!Contains(entry->name, wanted)) continue;
    shown = {entry};
    matched = true;
  }
  // With no match the list stays as it was and only the message appears.
  if (!matched) return AlertMgr::Inst().ShowMsg(kMsgNobodyFound);
  m_dataListContainer->ShowNewItems(shown);
}

void GiftMallTips::OnClickSearch() { SearchFriend(); }

void GiftMallTips::OnClickClearInput() {
  // Setting the text alone would leave the search result standing, so the full list is bound
  // again.
  m_input->SetText("");
  BindData();
}

void GiftMallTips::OnClickGift(const Ref<Button>& clicked) {
  // The button knows nothing of its friend; the cell around it does. A cell without a friend opens
  // nothing.
  const auto cell = clicked->GetNode()->GetComponentInParent<FriendItem>();
  if (!cell || !cell->m_socialItem) return;
  m_buyCount = std::max(m_buyCount, 1);
  m_verifyGiftObj->SetActive(true);
  m_verifyGift->BindData(cell->m_socialItem, m_sleMallData);
}

void FriendItem::BindData(const Any& data) {
  m_socialItem = As<SocialItem>(data);
  if (!m_socialItem) return;
  UIUtility::SetCommonIcon(m_head, UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(m_socialItem->vocation),
                                                                      m_socialItem->sex, true));
  m_level->SetText(ToText(m_socialItem->level));
  m_name->SetText(m_socialItem->name);
  const auto friendship = SocialMgr::GetFriendshipConfigByIntimacy(m_socialItem->Intimacy());
  if (friendship) UIUtility::SetCommonIcon(m_intimacyIcon, friendship->icon);
  m_intimacy->SetText(ToText(m_socialItem->Intimacy()));
  BaseItem::BindData(data);
}

}  // namespace kelm
