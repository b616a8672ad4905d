// The leader's panel for the team's target, in the target tree, and for the level range, on two paged level pickers.
// It sends the setting and closes when the server has taken it.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class ScrollSelItemContainer;
class UIFindTeamTargetUI;
class UITeamTaskTargetInfoItem;

class UICreateTeamSetTargetUI : public Component {
 public:
  void InitData();
  void SetEnable(bool enable);
  void TeamTargetTaskCallback(const Ptr<UITeamTaskTargetInfoItem>& node);
  void OnclickOK();
  void OnClosedUI();
  // The range the pickers show: the lowest's and the highest's level.
  std::pair<int, int> ShownRange() const;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void GridPageChg(int page);
  void OnCallback(const Any& notice);

  Ref<ScrollSelItemContainer> containersLeft;
  Ref<ScrollSelItemContainer> containersRight;
  Ref<UIFindTeamTargetUI> targetUI;
  List<Any> itemList;
  Ptr<UITeamTaskTargetInfoItem> mData;
  bool isInit = false;
};

}  // namespace kelm
