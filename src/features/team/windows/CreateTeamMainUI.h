// The create-team window: the player's own team in two tabs, the team info and, for the leader, the applicants.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ToggleGroup;
class UICreateTeamInfoUI;
class UICreateTeamRequestUI;

class CreateTeamMainUI : public IWin {
 public:
  enum class CreateTeamViewType { TeamInfo = 0, TeamRequest = 1 };

  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;

  void SetModuleType(CreateTeamViewType view);
  void OnclickTeamInfoView();
  void OnclickTeamRequestView();
  void ClosedUI();

 private:
  void UITeamEventCall(const Any& notice);
  void ShowRequestTab();

  Ref<UICreateTeamInfoUI> teamInfoUI;
  Ref<UICreateTeamRequestUI> teamRequestUI;
  Ref<ToggleGroup> group;
  int m_TempIndex = 0;
};

}  // namespace kelm
