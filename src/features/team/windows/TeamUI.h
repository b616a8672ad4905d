// For a player without a team: the player's own figure, and the ways to make a team or to find one.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class UICreateTeamMemberInfoItem;

class TeamUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void closeBtn_OnClick();
  void createTeamBtn_OnClick();
  void findTeamBtn_OnClick();

 private:
  Ref<UICreateTeamMemberInfoItem> memInfoItemUI;
};

}  // namespace kelm
