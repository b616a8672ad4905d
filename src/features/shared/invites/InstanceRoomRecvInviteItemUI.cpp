/*
 * Shows one received invitation of whichever of four kinds the list hands it. BindData casts the
 * data to each kind, so the member that is not null says what the row holds, and drawing,
 * accepting and refusing branch on it. The fold state and the time left belong to the invitation
 * itself, reached through Invitation(). A timer started at binding keeps the refuse button's
 * seconds up to date until the row is hidden. Refusing also flags InstanceRoomRecvInviteUI, whose
 * next refresh may then close the window.
 */
#include "features/shared/invites/InstanceRoomRecvInviteItemUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Role.h"
#include "config/tables/Team.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/UnionInviteItem.h"
#include "features/instances/rooms/RoomInviteItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/shared/invites/InstanceRoomRecvInviteUI.h"
#include "features/team/FollowInviteItem.h"
#include "features/team/TeamInviteItem.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Guild.h"
#include "protocol/Team.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/GridItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/views/sp2dUIGridView.h"

namespace kelm {
namespace {

constexpr int kMsgGuildLevel = 100295;
constexpr int kMsgRefuseIn = 100329;
constexpr int kMsgFollowRefused = 100788;
// With more left than this the refuse button shows no count-down.
constexpr int64_t kCountedSeconds = 99;
// The answer codes of a team reply; the room and follow requests take a bool instead.
constexpr int kRefused = 0;
constexpr int kAccepted = 1;

}  // namespace

COMPONENT(InstanceRoomRecvInviteItemUI, BaseItem,
          FIELDS(roomObj, teamObj, unionObj, unionTitleObj, followObj, followTitleObj, roleObj, nameObj, lvObj,
                 comatObj, instanceNameObj, instanceLvObj, noTargetObj, pwdObj, noPwdObj, unionNameObj, normalObj,
                 openObj, topIconObj, refuseBtn, txtRefuseObj, normalRefuseBtn),
          OPTIONAL(iconObj, professionObj), HANDLERS(topBtn_OnClick, acceptBtn_OnClick, refuseBtn_OnClick));

// Null when the row holds none of the kinds, as after its guild invitation was refused, so callers
// test the result.
Ptr<InviteItem> InstanceRoomRecvInviteItemUI::Invitation() const {
  if (mItem) return mItem;
  if (mTeamItem) return mTeamItem;
  if (mUnionItem) return mUnionItem;
  return mFollowItem;
}

bool InstanceRoomRecvInviteItemUI::isNormal() const {
  const Ptr<InviteItem> invitation = Invitation();
  return !invitation || !invitation->isOpen;
}

// Written to the invitation and not to the row, so the fold survives when a refresh binds the
// invitation to another row.
void InstanceRoomRecvInviteItemUI::set_isNormal(bool collapsed) {
  if (const Ptr<InviteItem> invitation = Invitation()) invitation->isOpen = !collapsed;
}

void InstanceRoomRecvInviteItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  mItem = As<RoomInviteItem>(data);
  mTeamItem = As<TeamInviteItem>(data);
  mUnionItem = As<UnionInviteItem>(data);
  mFollowItem = As<FollowInviteItem>(data);

  const bool hasInviter = !mFollowItem;
  roleObj->SetActive(hasInviter);
  lvObj->GetNode()->SetActive(hasInviter);
  comatObj->GetNode()->SetActive(hasInviter);
  // Cleared first because only a branch with inviter data writes it again, and the row may have
  // shown another inviter before.
  if (professionObj) professionObj->SetText("");
  // Each part is switched on or off explicitly, since a row bound again still has the parts of the
  // kind it held before.
  roomObj->SetActive(bool(mItem));
  teamObj->SetActive(bool(mTeamItem));
  unionObj->SetActive(bool(mUnionItem));
  unionTitleObj->SetActive(bool(mUnionItem));
  followObj->SetActive(bool(mFollowItem));
  followTitleObj->SetActive(bool(mFollowItem));
  instanceLvObj->GetNode()->SetActive(bool(mItem));
  instanceNameObj->GetNode()->SetActive(bool(mItem));
  noTargetObj->SetActive(false);
  pwdObj->GetNode()->SetActive(false);
  noPwdObj->SetActive(false);
  unionNameObj->GetNode()->SetActive(bool(mUnionItem));

  // Shared by the room, team and guild branches. If the table has no entry for the class and sex,
  // the icon name and the class text are empty.
  const auto showInviter = [&](const std::string& name, int level, int profession, int sex, uint32_t fight) {
    nameObj->SetText(name);
    lvObj->SetText(ToText(level));
    comatObj->SetText(ToText(fight));
    const auto born = ConfigMgrEx::GetBornConfig(profession, sex);
    if (iconObj) UIUtility::SetCommonIcon(iconObj, born ? born->icons : std::string());
    // The head picture tells the class at a glance; the name beside it says it for those who do not know them yet.
    if (professionObj) professionObj->SetText(born ? born->professionName : std::string());
  };
  if (mItem) {
    const auto duplicate = ConfigMgr::GetDuplicateDuplicateCfg(mItem->info->dupid);
    instanceLvObj->SetText(duplicate ? ToText(duplicate->levelLimit) : "");
    instanceNameObj->SetText(duplicate ? duplicate->duplicateName : "");
    const RoomMemberItem& owner = *mItem->owner;
    showInviter(owner.name, owner.level, owner.prof, owner.sex, owner.comat);
    std::string digits;
    // The digits are joined in order as text, so 0, 4, 7 reads "047" and the zero in front is
    // kept.
    for (const int32_t digit : mItem->info->pwd) digits += ToText(digit);
    pwdObj->GetNode()->SetActive(mItem->info->hasPwd());
    noPwdObj->SetActive(!mItem->info->hasPwd());
    pwdObj->SetText(digits);
  } else if (mTeamItem) {
    // Target 0 means none: the table is not asked, and the no-target node shows in place of the
    // name, which was hidden above for every kind but a room.
    const auto target = mTeamItem->targetType != 0 ? ConfigMgr::GetTeamTeamCfg(mTeamItem->targetType) : nullptr;
    noTargetObj->SetActive(mTeamItem->targetType == 0);
    instanceNameObj->GetNode()->SetActive(mTeamItem->targetType != 0);
    instanceNameObj->SetText(target ? target->TeamName : "");
    if (const auto& inviter = mTeamItem->memInfo) {
      showInviter(inviter->name(), static_cast<int>(inviter->level()), static_cast<int>(inviter->profession()),
                  static_cast<int>(inviter->sex()), inviter->fightPower());
    }
  } else if (mUnionItem && mUnionItem->memInfo) {
    const UnionInviteProto& inviter = *mUnionItem->memInfo;
    showInviter(inviter.invite_name(), inviter.level(), inviter.invite_prof(), inviter.invite_sex(),
                static_cast<uint32_t>(inviter.fight()));
    unionNameObj->SetText(inviter.invite_union_name() + "(" +
                          Utility::getMsgContentFromId(kMsgGuildLevel, inviter.invite_union_lev()) + ")");
  }
  ShowIcon();
  // Each refresh binds the rows again, so the earlier timer is freed first; otherwise a row would
  // collect one more each time.
  GameTimer::Inst().FreeTimer(m_refuseTimer);
  m_refuseTimer = GameTimer::Inst().CreateTimer({this, &InstanceRoomRecvInviteItemUI::ShowRefuseText}, 0, 1);
}

void InstanceRoomRecvInviteItemUI::OnHidden() {
  GameTimer::Inst().FreeTimer(m_refuseTimer);
  BaseItem::OnHidden();
}

// Draws the fold. A folded room row gets the sprite zudui_fangj1 and the size 200 by 86, an
// unfolded one zudui_fangj2 and 200 by 249; team and follow rows share a sprite name. Outside a
// GridItemContainer no cell size is passed on.
void InstanceRoomRecvInviteItemUI::ShowIcon() {
  const bool collapsed = isNormal();
  normalObj->SetActive(collapsed);
  openObj->SetActive(!collapsed);
  const char* kind = mItem ? "zudui_fangj" : mUnionItem ? "zudui_gongh" : "zudui_qiz";
  topIconObj->SetSprite(std::string(kind) + (collapsed ? "1" : "2"));
  if (const auto grid = As<GridItemContainer>(m_Container)) {
    grid->gridView()->ModifyCellPositionByYAxisOneCol(collapsed ? normalVec : openVec, m_Index, 0);
  }
}

void InstanceRoomRecvInviteItemUI::topBtn_OnClick() {
  set_isNormal(!isNormal());
  ShowIcon();
  // The window has hooked its UpdateList here, which shows the container again after the fold has
  // changed.
  if (const auto container = As<ItemContainer>(m_Container)) container->m_selIndexRes(m_Index, m_Data);
}

// Swaps between two refuse buttons: at 120 seconds left the plain one shows, at 99 the one with
// the count. Once the time is up it leaves the row as it is; the window's own timer clears expired
// invitations.
void InstanceRoomRecvInviteItemUI::ShowRefuseText() {
  const Ptr<InviteItem> invitation = Invitation();
  if (!invitation || invitation->isOutTime()) return;
  const int64_t left = invitation->leftTime();
  if (left < 1) return;
  const bool counted = left <= kCountedSeconds;
  normalRefuseBtn->GetNode()->SetActive(!counted);
  refuseBtn->GetNode()->SetActive(counted);
  if (counted) txtRefuseObj->SetText(Utility::getMsgContentFromId(kMsgRefuseIn, left));
}

void InstanceRoomRecvInviteItemUI::acceptBtn_OnClick() {
  UIMgr::Inst().Close(WinID::RecvRoomInvite);
  if (mItem) {
    RoomMgr::Inst().BeginNavigationRoom(*mItem);
    // Comes last, as it returns to the pool the same invitation that the navigation above is
    // given.
    RoomMgr::Inst().InviteLib()->RemoveToCache(mItem);
  } else if (mTeamItem && mTeamItem->memInfo) {
    UITeamMgr::Inst().RequestInviteJoinEcho(mTeamItem->memInfo->playerId(), kAccepted, mTeamItem->memInfo->teamId());
  } else if (mUnionItem && mUnionItem->memInfo) {
    GuildData::Instance().UnionJoinReq({mUnionItem->memInfo->invite_union_id()});
  } else if (mFollowItem) {
    UITeamMgr::Inst().RequestTeamEnsureFollow(true);
    mFollowItem->set_isShow(false);
  }
}

void InstanceRoomRecvInviteItemUI::refuseBtn_OnClick() {
  // Marked first: hiding a call to follow refreshes the window at once, and with nothing else left that refresh
  // must close it, as no reply from the server will come to do so.
  InstanceRoomRecvInviteUI::isRefuseItem = true;
  if (mItem) {
    RoomMgr::Inst().RequestRoomReplyInvite(false, mItem->info->dupid, mItem->info->roomid, &mItem->info->pwd);
  } else if (mTeamItem && mTeamItem->memInfo) {
    UITeamMgr::Inst().RequestInviteJoinEcho(mTeamItem->memInfo->playerId(), kRefused, mTeamItem->memInfo->teamId());
  } else if (mUnionItem) {
    GuildData::Instance().UnionInviteLib()->RemoveToCache(mUnionItem);
    // The invitation has gone back to the pool, so the row lets go of it; a second press then
    // matches no branch and sends nothing.
    mUnionItem = nullptr;
  } else if (mFollowItem) {
    mFollowItem->set_isShow(false);
    AlertMgr::Inst().ShowMsg(kMsgFollowRefused);
  }
}

}  // namespace kelm
