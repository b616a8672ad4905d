// The find-team window's workings: the target tree beside the teams found, and the buttons to make a team for the
// target, to start or stop matching for it and to look again, at most once in five seconds.
#pragma once

#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class TimeUnit;
class UIFindTeamListUI;
class UIFindTeamTargetUI;
class UITeamTaskTargetInfoItem;

class BindFindTeamData : public Component {
 public:
  void BindData(int teamObjId);
  void TeamTargetTaskCallback(const Ptr<UITeamTaskTargetInfoItem>& node);
  void Show();
  void OnclickCreateTeam();
  void OnclickAutoMatchTeam();
  void OnclickCancelAutoMatchTeam();
  void OnclickRefresh();
  void GameTimeRes();

  const Ptr<UITeamTaskTargetInfoItem>& Chosen() const { return m_TeamTargetData; }

 private:
  void OnShown() override;
  void OnHidden() override;
  void TeamCallback(const Any& change);

  Ref<UIFindTeamListUI> listUI;
  Ref<UIFindTeamTargetUI> targetUI;
  Ref<Node> matchBtnObj;
  Ref<Node> cancelMatchBtnObj;
  Ptr<UITeamTaskTargetInfoItem> m_TeamTargetData;
  Ref<TimeUnit> timeIndex;
  float destroyTime = 5;
  bool isCanOnclickRefresh = true;
};

}  // namespace kelm
