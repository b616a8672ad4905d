// The applicants tab of the create-team window. The list always fills whole pages of five rows.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;

class UICreateTeamRequestUI : public Component {
 public:
  static constexpr int count = 5;  // rows to a page

  void InitData();
  void SetEnable(bool enable);
  void OnclickClear();
  void UpdateRequestTeam(bool reset);

 protected:
  void OnShown() override;

 private:
  void UpdateTeamCallback(const Any& notice);

  Ref<Node> clearBtnObj;
  Ref<ItemContainer> container;
  Ref<Node> noneObj;  // says that nobody has applied
};

}  // namespace kelm
