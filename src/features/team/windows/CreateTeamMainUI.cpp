/*
 * Shows one of two panels and keeps the tab group in step with it. Open and both tab handlers go
 * through SetModuleType, which picks the panel; ShowRequestTab separately decides from isLeader
 * whether the second tab is visible, on opening and again on team events.
 */
#include "features/team/windows/CreateTeamMainUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/UICreateTeamInfoUI.h"
#include "features/team/windows/UICreateTeamRequestUI.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kRequestTab = 1;

}  // namespace

COMPONENT(CreateTeamMainUI, IWin, FIELDS(teamInfoUI, teamRequestUI, group),
          HANDLERS(OnclickTeamInfoView, OnclickTeamRequestView, ClosedUI));

void CreateTeamMainUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // Every opener asks for a tab; without a parameter the team info shows.
  const auto param = As<CreateTeamIwinParam>(winParam);
  const int type = param ? param->m_Type : 1;
  // The parameter counts from 1, the views and tabs from 0: m_Type 2 gives TeamRequest, which is
  // tab 1. Any other value leaves the view as it was.
  if (type == 1) SetModuleType(CreateTeamViewType::TeamInfo);
  if (type == 2) SetModuleType(CreateTeamViewType::TeamRequest);
  ShowRequestTab();
}

void CreateTeamMainUI::Register() {
  IWin::Register();
  Listen(enumGameEvent::UI_Team_Event, {this, &CreateTeamMainUI::UITeamEventCall});
}

void CreateTeamMainUI::UITeamEventCall(const Any& notice) {
  const auto team = As<UITeamMgr::TeamRetnObj>(notice);
  // A new leader is told with the applicants' code alone, so both codes may change who sees the tab.
  if (team && (team->m_Type == UITeamMgr::TeamRetnType::UpdateInfoTeam ||
               team->m_Type == UITeamMgr::TeamRetnType::UpdateRequestTeam)) {
    ShowRequestTab();
  }
}

void CreateTeamMainUI::ShowRequestTab() {
  const List<Ref<Toggle>> tabs = group->Toggles();
  // The count check keeps a group with fewer than two toggles from being indexed past its end.
  if (tabs.Count() > kRequestTab) tabs[kRequestTab]->GetNode()->SetActive(UITeamMgr::Inst().isLeader());
}

void CreateTeamMainUI::SetModuleType(CreateTeamViewType view) {
  // Both panels are turned off first, so the one not chosen cannot stay on.
  teamInfoUI->SetEnable(false);
  teamRequestUI->SetEnable(false);
  if (view == CreateTeamViewType::TeamInfo) {
    m_TempIndex = 0;
    teamInfoUI->InitData();
  } else {
    m_TempIndex = 1;
    teamRequestUI->InitData();
  }
  // Needed when Open picks the view: no tab was clicked then, and the selected tab must still
  // match the panel.
  group->SetSelectedIndex(m_TempIndex);
}

void CreateTeamMainUI::OnclickTeamInfoView() { SetModuleType(CreateTeamViewType::TeamInfo); }
void CreateTeamMainUI::OnclickTeamRequestView() { SetModuleType(CreateTeamViewType::TeamRequest); }
void CreateTeamMainUI::ClosedUI() { UIMgr::Inst().Close(WinID::CreateTeam); }

}  // namespace kelm
