// The main screen's tracker: a tab of tracked entries and a tab of the team, folding away to the left edge. It fills
// the entry list from the tracker's manager, keeps the circling light on the selected entry, and in an instance
// offers the helper's gift.
#pragma once

#include "base/Any.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class BaseItem;
class Button;
class ListItemContainer;
class MainTaskItemInfo;
class PathMove;
class Sprite;
class ToggleGroup;
class sp2dUIGridView;
class sp2dUILabel;
enum class AlertReturnType;

// What UI_TrackerWindowPopUp asks for.
struct UITrackerWindowEvent {
  int type = 0;  // 0 brings the task tab forward, 1 the team tab
};

class BindTaskAndTeamData : public Component {
 public:
  static constexpr int kTaskTab = 0;
  static constexpr int kTeamTab = 1;

  // From the tracker's manager, the frame after its entries changed: 2 when rebuilt, 1 when only their contents
  // changed.
  static void updateTrackerData(int state);
  // From the team's manager, with 1 when the player has just got a team.
  static void setSelectIndex(int i);
  static void setpathMove(const Ref<MainTaskItemInfo>& t, float w, float h, bool redo);
  // With no cell: wherever the light is.
  static void resetPathMove(const Ref<MainTaskItemInfo>& t = {});
  static Ref<BindTaskAndTeamData> Current() { return script; }

  void ToggleTaskClickEvent();
  void ToggleTeamClickEvent();
  void LeftSwitchClickEvent();
  void OnTeamAlertCallback(AlertReturnType type);
  Vec2 GetSizeDel(const Ref<sp2dUIGridView>& view, int row, int col);

  void UpdateTaskInfo(int state);
  bool IsFolded() const { return m_IsLeftEven; }
  int ClickIndex() const { return clickIndex; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void LateUpdate() override;

  void _setIndex(int i);
  void _setpathMove(const Ref<MainTaskItemInfo>& t, float w, float h, bool redo);
  void _resetPathMove(const Ref<MainTaskItemInfo>& t);
  void HandlerLeftSwitch();
  void UpdateShowContent();
  void ShowList(bool showindex);
  void FitBacking();
  void UpdateTeamInfo();
  void UpdateTeamInfoCallback(const Any& change);
  void ShowTaskOrTeamWindow(const Any& request);
  void OnSceneChange(const Any& unused);
  void ShowTeamCount();
  void ShowGift();
  void ShowTip();
  void HideTip();
  void Unfold();

  Ref<Node> m_TaskObj;
  Ref<ListItemContainer> m_ContentTask;
  Ref<Node> m_ContentTeam;
  Ref<Node> m_ContentScrollPosition;
  Ref<Node> m_BgScrollPosition;
  Ref<Node> m_bg;
  Ref<ToggleGroup> m_Tabs;
  Ref<PathMove> pathMove;
  Ref<Node> pathMoveRoot;
  Ref<sp2dUILabel> lb_get;
  Ref<sp2dUILabel> lb_desc;
  Ref<Node> gift;
  Ref<Button> btnGift;
  Ref<Node> tip;
  Ref<Button> btnMask;
  Ref<Node> m_LeftSwitchBtn;

  Ref<Node> m_cur;  // the content shown, which the fold moves
  int clickIndex = -1;
  double m_LeftLastClickTime = -1;
  bool m_IsLeftEven = false;  // folded
  float m_LimitTime = 0.1f;
  float m_ScrollTime = 0.5f;
  Vec3 m_InitV{0};
  Vec3 m_initBgV{0};
  int lastid = 0;
  int _eeee = 0;  // frames since the light was placed; it shows once this passes 3

  static inline Ref<BindTaskAndTeamData> script;
};

}  // namespace kelm
