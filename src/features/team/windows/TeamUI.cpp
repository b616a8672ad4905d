/*
 * Shows the player's own figure in a member row filled on opening, and turns the buttons into a
 * team request or a switch of windows.
 */
#include "features/team/windows/TeamUI.h"

#include "engine/scene/Registration.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/UICreateTeamMemberInfoItem.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(TeamUI, IWin, FIELDS(memInfoItemUI), HANDLERS(closeBtn_OnClick, createTeamBtn_OnClick, findTeamBtn_OnClick));

void TeamUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  memInfoItemUI->BindData(Any(InstanceCharInfoItem::GetPlayerCharItem()), 0);
}

void TeamUI::closeBtn_OnClick() { UIMgr::Inst().Close(WinID::Team); }

void TeamUI::createTeamBtn_OnClick() {
  // With a team already there the tap does nothing, so no second create request goes out.
  if (!UITeamMgr::Inst().isHaveTeam) UITeamMgr::Inst().RequestCreateTeam();
}

void TeamUI::findTeamBtn_OnClick() { UIMgr::Inst().Open(WinID::FindTeam); }

}  // namespace kelm
