// The invitation panel of the team info tab: players nearby, online friends and online guild members who could join
// the team, each with an invite button.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BindCreateTeamInviteJoinData;
class ToggleGroup;

class UICreateTeamInviteJoinUI : public Component {
 public:
  enum Tab { NearBy = 0, Friends = 1, Guild = 2 };

  void IninData(int tab);
  void SetEnable(bool enable);
  void OnClosedUI();
  int ShownTab() const { return mType; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void toggleGroup_OnChange(const Ref<ToggleGroup>& group);
  void ShowData();
  void UpdateData(const Any& notice);

  Ref<BindCreateTeamInviteJoinData> m_BindData;
  Ref<ToggleGroup> toggleGroup;
  int mType = NearBy;
};

}  // namespace kelm
