/*
 * Keeps a marker object visible exactly as isShowRed says, read on showing and after the relevant
 * team events.
 */
#include "features/team/windows/TeamRedControl.h"

#include "engine/scene/Registration.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(TeamRedControl, Component, FIELDS(redObject));

void TeamRedControl::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &TeamRedControl::TeamRequestUpdate});
  // Changes made while hidden were not heard, so the state is read afresh.
  SetEnable(UITeamMgr::Inst().isShowRed());
}

void TeamRedControl::SetEnable(bool shown) { redObject->SetActive(shown); }

void TeamRedControl::TeamRequestUpdate(const Any& change) {
  const auto notice = As<UITeamMgr::TeamRetnObj>(change);
  if (!notice) return;
  using enum UITeamMgr::TeamRetnType;
  // isShowRed depends on the applicants as well as the flag, so either code can change it.
  if (notice->m_Type == UpdateRequestTeam || notice->m_Type == UpdateTeamRed) SetEnable(UITeamMgr::Inst().isShowRed());
}

}  // namespace kelm
