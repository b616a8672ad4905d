/*
 * Keeps the team tab in step with the team, the instance and its room. Show draws everything,
 * while the event handlers redraw only what their notice concerns. The team has precedence:
 * instance and room notices touch the list only while there is no team. The buttons send requests
 * or open windows and leave the widgets alone, which change through Show and the handlers.
 */
#include "hud/tracker/MainTeamUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Team.h"
#include "engine/scene/Registration.h"
#include "features/guides/Unlocks.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(MainTeamUI, Component,
          FIELDS(teamListObj, noTeamObj, haveTeamObj, matchText, gotoMatchText, teamCountText, leaderTeamFollowObj,
                 memberFollowObj, M_teamFollowBtnObj, M_cancelTeamFollowBtnObj, cancelAutoMatchObj),
          HANDLERS(OnclickCreateTeam, OnclickFindTeam, OnclickCancelAutoMatch, OnclickLeaderTeamFollow,
                   OnclickLeaderCancelTeamFollow, OnclickMemberTeamFollow, OnclickMemberCancelTeamFollow));

namespace {

constexpr int kMsgNoFollowInInstance = 100663;

}  // namespace

bool MainTeamUI::IsTeamOpen() {
  return Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_SPEEDY_TEAM);
}

void MainTeamUI::OnShown() {
  WhileShown& events = WhileShown::Of(this);
  events.Listen(enumGameEvent::Instance, {this, &MainTeamUI::InstanceRetn});
  events.Listen(enumGameEvent::Room, {this, &MainTeamUI::RoomRetn});
  events.Listen(enumGameEvent::UI_Team_Event, {this, &MainTeamUI::TeamRetn});
  // Draws the present state at once, since the events tell only of later changes.
  Show();
}

void MainTeamUI::Show() {
  const UITeamMgr& team = UITeamMgr::Inst();
  // Stays null outside both a team and an instance, which ShowTeamInfo turns into an empty list.
  // Inside an instance a team still comes first.
  Ptr<InstanceCharInfoLibrary> members;
  if (team.isHaveTeam) {
    members = team.TeamInfoLib();
  } else if (SceneMgr::Inst().IsDuplicate()) {
    members = InstanceMgr::Inst().CharInfoLib();
  }
  ShowTeamInfo(members);
  haveTeamObj->SetActive(team.isHaveTeam);
  SetFollow();
  ShowAutoMatch();
}

void MainTeamUI::ShowTeamInfo(const Ptr<InstanceCharInfoLibrary>& members) {
  // Filters a list of its own, so that the library keeps its records. Of four members, one being
  // the player and one marked as having left, two cells remain.
  List<Ptr<InstanceCharInfoItem>> shown = members ? members->mList : List<Ptr<InstanceCharInfoItem>>();
  const uint64_t self = GameData::playerProperty()->id;
  shown.RemoveIf([self](const Ptr<InstanceCharInfoItem>& member) { return member->cid == self || member->isLeave; });
  teamListObj->ShowItems(shown);
}

// Counts the list's own data, from which ShowTeamInfo has taken the player and those who left.
// ShowAutoMatch counts differently, with the player.
int MainTeamUI::ListedCount() const { return teamListObj->m_ItemDatas.Count(); }

void MainTeamUI::InstanceRetn(const Any& change) {
  const auto notice = As<InstanceMgr::InstanceRetnObj>(change);
  // With a team, the list belongs to the team library and must not be overwritten from the
  // instance.
  if (notice && notice->type == InstanceMgr::InstanceRetnType::CharInfo && !UITeamMgr::Inst().isHaveTeam) {
    ShowTeamInfo(InstanceMgr::Inst().CharInfoLib());
  }
}

void MainTeamUI::RoomRetn(const Any& change) {
  const auto notice = As<RoomMgr::RoomRetnObj>(change);
  // Draws the instance's records again, so that ShowTeamInfo drops whoever is now marked as having
  // left.
  if (notice && notice->type == RoomMgr::RoomRetnType::NotifyLeave && !UITeamMgr::Inst().isHaveTeam) {
    ShowTeamInfo(InstanceMgr::Inst().CharInfoLib());
  }
}

void MainTeamUI::TeamRetn(const Any& change) {
  using enum UITeamMgr::TeamRetnType;
  const auto notice = As<UITeamMgr::TeamRetnObj>(change);
  if (!notice) return;
  switch (notice->m_Type) {
    case InitTeamInfo:
    case UpdateInfoTeam:
      Show();
      break;
    // Opens a window for the leader and redraws nothing; the members and buttons follow with
    // InitTeamInfo or UpdateInfoTeam.
    case CreateTeam:
      if (UITeamMgr::Inst().isLeader()) {
        const auto param = New<CreateTeamIwinParam>();
        param->m_Type = 1;
        UIMgr::Inst().Open(WinID::CreateTeam, param);
      }
      break;
    case UpdateAutoMatch:
      ShowAutoMatch();
      break;
    case UpdateFollow:
      SetFollow();
      break;
    default:
      break;
  }
}

// Without a search, a team of one sees gotoMatchText. During a search, matchText shows for a count
// of 0 or 1. From two members on both are hidden, though the leader can still cancel a running
// search.
void MainTeamUI::ShowAutoMatch() {
  const UITeamMgr& team = UITeamMgr::Inst();
  const bool matching = team.IsAutoMatchTeam();
  // Counted with the player: the hint is for whoever stands alone in a team.
  const int members = team.TeamInfoLib()->GetItemCount();
  gotoMatchText->SetActive(members == 1 && !matching);
  matchText->SetActive(members <= 1 && matching);
  // Without a positive target id, or without a row for it, the text keeps its previous wording.
  if (matching && team.TeamObjectId > 0) {
    if (const auto target = ConfigMgr::GetTeamTeamCfg(team.TeamObjectId)) matchText->SetText(target->TeamName);
  }
  // Without a team the search is the player's own to cancel; within one, only the leader gets the
  // button.
  cancelAutoMatchObj->SetActive(matching && (!team.isHaveTeam || team.isLeader()));
  // Set here and not beside haveTeamObj in Show, because it also depends on the search and so has
  // to change with UpdateAutoMatch.
  noTeamObj->SetActive(!matching && !team.isHaveTeam && team.canCreateTeam());
}

// Each pair is complementary, so exactly one node of it is active: the leader's or the member's
// controls, and the button to follow or the one to stop.
void MainTeamUI::SetFollow() {
  const UITeamMgr& team = UITeamMgr::Inst();
  leaderTeamFollowObj->SetActive(team.isLeader());
  memberFollowObj->SetActive(!team.isLeader());
  M_teamFollowBtnObj->SetActive(!team.isFollow());
  M_cancelTeamFollowBtnObj->SetActive(team.isFollow());
}

void MainTeamUI::OnclickCreateTeam() {
  // Asked again at the click, as a team may have come about since the button was drawn.
  if (!UITeamMgr::Inst().isHaveTeam) UITeamMgr::Inst().RequestCreateTeam();
}

void MainTeamUI::OnclickFindTeam() {
  if (IsTeamOpen()) UIMgr::Inst().Open(WinID::FindTeam);
}

void MainTeamUI::OnclickCancelAutoMatch() {
  if (IsTeamOpen()) UITeamMgr::Inst().RequestAutoMatch(false, UITeamMgr::Inst().TeamObjectId);
}

void MainTeamUI::OnclickLeaderTeamFollow() { UITeamMgr::Inst().RequestTeamFollow(); }

void MainTeamUI::OnclickLeaderCancelTeamFollow() { UITeamMgr::Inst().RequestCancelTeamFollow(true); }

// Following cannot be started inside an instance, where a message takes the place of the request.
// Stopping has no such condition.
void MainTeamUI::OnclickMemberTeamFollow() {
  if (SceneMgr::Inst().IsDuplicate()) {
    AlertMgr::Inst().ShowMsg(kMsgNoFollowInInstance);
    return;
  }
  // Set ahead of the request, so that it already holds when the answer is handled.
  UITeamMgr::Inst().isOnclickFollow = true;
  UITeamMgr::Inst().RequestTeamEnsureFollow(true);
}

void MainTeamUI::OnclickMemberCancelTeamFollow() { UITeamMgr::Inst().RequestTeamEnsureFollow(false); }

}  // namespace kelm
