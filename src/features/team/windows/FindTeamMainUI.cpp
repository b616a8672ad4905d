#include "features/team/windows/FindTeamMainUI.h"

#include "engine/scene/Registration.h"
#include "features/team/FindTeamIwinParam.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/BindFindTeamData.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(FindTeamMainUI, IWin, FIELDS(m_BindData), HANDLERS(CloseUI));

// While matching, the window opens on the target matched for, unless its opener names one.
void FindTeamMainUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  if (const auto param = As<FindTeamIwinParam>(winParam)) {
    m_BindData->BindData(param->teamObjId);
    return;
  }
  const UITeamMgr& team = UITeamMgr::Inst();
  m_BindData->BindData(team.IsAutoMatchTeam() ? team.TeamObjectId : 0);
}

// Back on top after a window that was opened over it: its lists lost their cells while it was held, so the target
// chosen last is shown, and looked for, again.
void FindTeamMainUI::ReShow() {
  IWin::ReShow();
  const auto& chosen = m_BindData->Chosen();
  m_BindData->BindData(chosen ? chosen->TeamObjectID() : 0);
}

void FindTeamMainUI::CloseUI() { UIMgr::Inst().Close(WinID::FindTeam); }

}  // namespace kelm
