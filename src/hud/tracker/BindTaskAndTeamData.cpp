/*
 * Runs a panel whose two pages, the tracked entries and the team, share one backing and one fold.
 * Tab presses and requests from other code lead to ShowList or UpdateTeamInfo, which bring a page
 * forward, store it in m_cur and fit the backing; UpdateShowContent then slides m_cur and the
 * backing between their open and folded places. LateUpdate hangs the light on the shown cell that
 * carries the selected id. Most static calls reach the panel through script, which is set in
 * OnCreated and cleared in OnDestroyed, while setSelectIndex searches the scene.
 */
#include "hud/tracker/BindTaskAndTeamData.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceMgr.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "features/tasks/tracker/MainTrackDuplicate.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/HelperGift.h"
#include "features/team/UITeamMgr.h"
#include "hud/tracker/MainTaskItemInfo.h"
#include "hud/tracker/MainTeamUI.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Attributes.h"
#include "resources/loaders/CommonLoaderScript.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertTypes.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(BindTaskAndTeamData, Component,
          FIELDS(m_TaskObj, m_ContentTask, m_ContentTeam, m_ContentScrollPosition, m_BgScrollPosition, m_bg, m_Tabs,
                 pathMove, pathMoveRoot, lb_get, lb_desc, gift, btnGift, tip, btnMask, m_LeftSwitchBtn, m_LimitTime,
                 m_ScrollTime),
          HANDLERS(ToggleTaskClickEvent, ToggleTeamClickEvent, LeftSwitchClickEvent));

namespace {

constexpr int kMsgTeamInInvite = 100548;
constexpr int kMsgNoTeamHere = 100561;
constexpr int kMaxMembers = 5;
constexpr int kCellWidth = 200;
// The backing's height when it holds the team's page, and the most that the quests' rows fill; the list's gap, and
// the backing's margin above and below the rows.
constexpr float kBackingHeight = 184;
constexpr float kRowGap = 4;
constexpr float kBackingMargin = 2;
// The light shows again this many frames after it was placed.
constexpr int kLightDelay = 3;

int PlayerLevel() { return static_cast<int>(GameData::playerProperty()->GetAttr(PlayerAttr::P_LEVEL)); }

}  // namespace

// Dropped while no panel exists; OnCreated fills the list itself, so a new panel does not depend
// on an earlier call.
void BindTaskAndTeamData::updateTrackerData(int state) {
  if (script) script->UpdateTaskInfo(state);
}

void BindTaskAndTeamData::setSelectIndex(int i) {
  const List<Ref<BindTaskAndTeamData>> panels = Scene::FindComponents<BindTaskAndTeamData>();
  if (!panels.IsEmpty()) panels[0]->_setIndex(i);
}

void BindTaskAndTeamData::setpathMove(const Ref<MainTaskItemInfo>& t, float w, float h, bool redo) {
  if (script) script->_setpathMove(t, w, h, redo);
}

void BindTaskAndTeamData::resetPathMove(const Ref<MainTaskItemInfo>& t) {
  if (script) script->_resetPathMove(t);
}

void BindTaskAndTeamData::OnCreated() {
  // Both places are read before ToggleTaskClickEvent below starts the first slide; read later,
  // they could be a point halfway along it.
  m_InitV = m_ContentTask->GetNode()->LocalPosition();
  m_initBgV = m_bg->LocalPosition();
  ShowTeamCount();
  GameEvent& events = GameEvent::Inst();
  events.AddEventListener(enumGameEvent::UI_Team_Event, {this, &BindTaskAndTeamData::UpdateTeamInfoCallback});
  events.AddEventListener(enumGameEvent::UI_TrackerWindowPopUp, {this, &BindTaskAndTeamData::ShowTaskOrTeamWindow});
  events.AddEventListener(enumGameEvent::SceneLoad, {this, &BindTaskAndTeamData::OnSceneChange});

  // clickIndex is still -1, so this fills the list as a first press would and opens no window.
  ToggleTaskClickEvent();
  m_Tabs->SetSelectedIndex(kTaskTab);
  script = this;

  if (const auto loader = pathMove->GetComponent<CommonLoaderScript>()) loader->unloadDestroy = true;
  pathMove->SetActive(false);
  btnGift->clicked += {this, &BindTaskAndTeamData::ShowTip};
  btnMask->clicked += {this, &BindTaskAndTeamData::HideTip};
  lb_get->SetText(HelperGift::val().getstr);
  tip->SetActive(false);
  gift->SetActive(false);
}

void BindTaskAndTeamData::OnDestroyed() {
  GameEvent::Inst().RemoveListenersOf(this);
  // If a newer panel has already put itself in script, that one stays.
  if (script == this) script = nullptr;
}

void BindTaskAndTeamData::ShowTip() { tip->SetActive(true); }
void BindTaskAndTeamData::HideTip() { tip->SetActive(false); }

void BindTaskAndTeamData::Unfold() { m_IsLeftEven = false; }

// The first press on the tab brings the list forward; a press while clickIndex already names the
// task tab opens the quest window instead.
void BindTaskAndTeamData::ToggleTaskClickEvent() {
  if (clickIndex != kTaskTab) {
    Unfold();
    UpdateTaskInfo(2);
    UpdateShowContent();
  } else {
    const Ptr<TaskUIParam>& param = TaskUIMgr::openParm;
    const int selected = MainTrackerMgr::selectId();
    if (selected != 0) param->appointedTask = static_cast<int>(selected);
    if (!ExileMgr::Inst().isIn && !SceneMgr::Inst().IsDuplicate()) UIMgr::Inst().Open(WinID::Task, param);
  }
  clickIndex = m_Tabs->SelectedIndex();
}

void BindTaskAndTeamData::ToggleTeamClickEvent() {
  if (!MainTeamUI::IsTeamOpen()) {
    m_Tabs->SetSelectedIndex(kTaskTab);
    return;
  }
  const UITeamMgr& team = UITeamMgr::Inst();
  if (team.isHaveTeam) {
    if (UIMgr::Inst().GetWinShow(WinID::InstanceInvite)) {
      AlertMgr::Inst().ShowMsg(kMsgTeamInInvite);
    } else {
      const auto param = New<CreateTeamIwinParam>();
      param->m_Type = 1;
      UIMgr::Inst().Open(WinID::CreateTeam, param);
    }
  } else if (team.canCreateTeam()) {
    UIMgr::Inst().Open(WinID::Team);
  } else {
    AlertMgr::Inst().ShowMsg(kMsgNoTeamHere);
  }
  // Each branch above that did not return comes here, so the team page opens even when only a
  // message was shown. UpdateTeamInfo goes before UpdateShowContent because it sets the m_cur that
  // is then moved.
  Unfold();
  UpdateTeamInfo();
  UpdateShowContent();
  clickIndex = m_Tabs->SelectedIndex();
}

void BindTaskAndTeamData::_setIndex(int i) {
  Unfold();
  if (i == kTeamTab) {
    UpdateShowContent();
    m_Tabs->SetSelectedIndex(kTeamTab);
    clickIndex = kTeamTab;
    UpdateTeamInfo();
  } else if (i == kTaskTab) {
    UpdateShowContent();
    // The tab must be selected before UpdateTaskInfo, because ShowList reads it to decide whether
    // the list stays visible.
    m_Tabs->SetSelectedIndex(kTaskTab);
    clickIndex = kTaskTab;
    UpdateTaskInfo(2);
  }
}

void BindTaskAndTeamData::ShowTaskOrTeamWindow(const Any& request) {
  if (const auto ask = As<UITrackerWindowEvent>(request)) _setIndex(ask->type);
}

void BindTaskAndTeamData::LeftSwitchClickEvent() { HandlerLeftSwitch(); }

void BindTaskAndTeamData::HandlerLeftSwitch() {
  // m_LeftLastClickTime starts at -1, so the first press passes even at time 0: 0 - (-1) is 1,
  // over the default limit of 0.1.
  if (Clock::GameTime() - m_LeftLastClickTime < m_LimitTime || !m_cur) return;
  m_LeftLastClickTime = Clock::GameTime();
  m_IsLeftEven = !m_IsLeftEven;
  UpdateShowContent();
}

void BindTaskAndTeamData::UpdateShowContent() {
  m_LeftSwitchBtn->SetLocalEuler({0, 0, m_IsLeftEven ? 180 : 0});
  const TweenOptions slide{.time = m_ScrollTime, .ease = Ease::OutQuad, .local = true};
  // m_InitV was measured on the task list but serves the team page too, so the two must share one
  // open position.
  if (m_cur) Tween::MoveTo(m_cur, m_IsLeftEven ? m_ContentScrollPosition->LocalPosition() : m_InitV, slide);
  Tween::MoveTo(m_bg, m_IsLeftEven ? m_BgScrollPosition->LocalPosition() : m_initBgV, slide);
}

// State 2 rebuilds the rows. Any other state refreshes the shown cells in place, unless one of
// them has gained or lost lines since it was sized; its height is then stale and the list is
// rebuilt.
void BindTaskAndTeamData::UpdateTaskInfo(int state) {
  if (MainTrackerMgr::selectId() == 0) _resetPathMove({});
  if (state == 2) {
    ShowList(true);
  } else {
    bool rebuilt = false;
    for (const Ref<BaseItem>& cell : m_ContentTask->GetAllShow()) {
      const auto entry = As<MainTaskItemInfo>(cell);
      if (entry && entry->TrackerNumChange()) {
        ShowList(true);
        rebuilt = true;
        // ShowList has bound the list again, so the loop must not go on over the cells it was
        // given.
        break;
      }
    }
    if (!rebuilt) {
      for (const Ref<BaseItem>& cell : m_ContentTask->GetAllShow()) cell->UpdateDataView();
    }
  }
  // This follows ShowList because ShowList sets selIndex from the selected id, which would undo
  // the 0. With that id cleared, LateUpdate parks the light.
  if (MainTrackDuplicate::Inst().id != 0) {
    MainTrackerMgr::selectId(0);
    m_ContentTask->selIndex = 0;
    m_ContentTask->clickSelIndex = 0;
    m_ContentTask->Show();
  }
}

// Binds the tracker's entries even while the team tab is selected, then hides the list again and
// leaves m_cur and the team page alone.
void BindTaskAndTeamData::ShowList(bool showindex) {
  m_ContentTask->SetActive(true);
  const MainTrackerMgr& tracker = MainTrackerMgr::Inst();
  const List<Ptr<MainTrackerData>>& entries = tracker.resData;
  int sel = ItemContainer::kNoneYet;
  if (showindex) {
    sel = MainTrackerMgr::indexOf(entries, MainTrackerMgr::selectId());
    m_ContentTask->selIndex = sel;
  }
  m_ContentTask->clickSelIndex = sel;
  m_ContentTask->gridView()->cellSizeDelegate = {this, &BindTaskAndTeamData::GetSizeDel};
  m_ContentTask->BindData(entries);
  m_ContentTask->Show();
  if (m_Tabs->SelectedIndex() == kTeamTab) {
    m_ContentTask->SetActive(false);
  } else {
    m_cur = m_ContentTask->GetNode();
    m_ContentTeam->SetActive(false);
    clickIndex = kTaskTab;
  }
  FitBacking();
}

// The quests' backing is as tall as their rows, up to the room that the tracker has, so that one quest is not a tall
// box with one line in it; the team's page fills it.
void BindTaskAndTeamData::FitBacking() {
  const Ref<Sprite> backing = m_bg->GetComponent<Sprite>();
  if (!backing) return;
  float height = kBackingHeight;
  if (m_Tabs->SelectedIndex() != kTeamTab) {
    // The loop adds a gap after the last row too, so one gap is taken off at the start. Rows of
    // heights a and b come to a + b + 8: two margins of 2 and one gap of 4.
    float rows = 2 * kBackingMargin - kRowGap;
    for (const Ptr<MainTrackerData>& entry : MainTrackerMgr::Inst().resData) {
      rows += MainTaskItemInfo::GetHeightV(entry->trackerbar.Count()) + kRowGap;
    }
    // An empty tracker gives 0 and is raised to the height of a cell without lines. That height
    // must not exceed 184, since std::clamp needs its lower bound at or below the upper.
    height = std::clamp(rows, MainTaskItemInfo::GetHeightV(0), kBackingHeight);
  }
  backing->SetDimensions({backing->Dimensions().x, height});
}

// Must use the same formula as MainTaskItemInfo::BindData, or the rows would not fit their cells.
// A row without an entry is measured as one with no lines.
Vec2 BindTaskAndTeamData::GetSizeDel(const Ref<sp2dUIGridView>&, int row, int) {
  const auto entry = As<MainTrackerData>(m_ContentTask->m_ItemDatas.GetOr(row));
  return {kCellWidth, MainTaskItemInfo::GetHeightV(entry ? entry->trackerbar.Count() : 0)};
}

void BindTaskAndTeamData::UpdateTeamInfo() {
  m_ContentTask->SetActive(false);
  m_ContentTeam->SetActive(true);
  m_cur = m_ContentTeam;
  if (m_Tabs->SelectedIndex() != kTeamTab) m_Tabs->SetSelectedIndex(kTeamTab);
  clickIndex = kTeamTab;
  FitBacking();
}

void BindTaskAndTeamData::UpdateTeamInfoCallback(const Any& change) {
  using enum UITeamMgr::TeamRetnType;
  const UITeamMgr& team = UITeamMgr::Inst();
  if (const auto notice = As<UITeamMgr::TeamRetnObj>(change)) {
    if (notice->m_Type == UpdateAutoMatch) {
      if (const auto button = m_TaskObj->GetComponent<Button>()) {
        button->SetClickable(team.isHaveTeam || !team.IsAutoMatchTeam());
      }
    } else if (notice->m_Type == CreateTeam) {
      clickIndex = -1;
      if (team.isHaveTeam && team.isLeader()) {
        const auto param = New<CreateTeamIwinParam>();
        param->m_Type = 1;
        UIMgr::Inst().Open(WinID::CreateTeam, param);
      }
      ToggleTeamClickEvent();
    }
  }
  ShowTeamCount();
}

void BindTaskAndTeamData::OnSceneChange(const Any&) { ShowGift(); }

void BindTaskAndTeamData::ShowTeamCount() {
  const auto content = m_ContentTeam->GetComponent<MainTeamUI>();
  const int members = UITeamMgr::Inst().TeamInfoLib()->GetItemCount();
  // Three members read 3/5; an empty team shows no text, not 0/5.
  if (content) content->teamCountText->SetText(members > 0 ? Format("{0}/{1}", members, kMaxMembers) : "");
  ShowGift();
}

// The offer needs an instance with a config row, a reward in that row, and a player at least
// HelperGift's greater levels above the limit. If greater were 10 and the limit 30, level 39 would
// hide it and level 40 show it.
void BindTaskAndTeamData::ShowGift() {
  if (!SceneMgr::Inst().IsDuplicate()) {
    gift->SetActive(false);
    return;
  }
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(InstanceMgr::Inst().curInstanceId);
  if (!row || PlayerLevel() - row->levelLimit < HelperGift::val().greater) {
    gift->SetActive(false);
    return;
  }
  gift->SetActive(row->helpreward != 0);
  if (row->helpreward == 0) return;
  const auto item = ConfigMgr::GetItemItemCfg(row->helpreward);
  UIUtility::SetItemIcon(btnGift->GetComponent<Sprite>(), item ? item->icon : "",
                         !HelperGift::hasGift(row->levelLimit));
  lb_desc->SetText(HelperGift::getDesc(row->levelLimit));
}

// Looks again each frame, since the cell that shows the selected entry can change; when no shown
// cell has it, the light is parked. While the list is hidden nothing moves, and the delay count
// stands still.
void BindTaskAndTeamData::LateUpdate() {
  if (!m_ContentTask->GetNode()->IsActiveInHierarchy()) return;
  const int selected = MainTrackerMgr::selectId();
  if (selected == 0) {
    _resetPathMove({});
    return;
  }
  bool placed = false;
  for (const Ref<BaseItem>& cell : m_ContentTask->GetAllShow()) {
    const auto entry = As<MainTaskItemInfo>(cell);
    if (!entry || entry->getID() != selected) continue;
    _setpathMove(entry, entry->getGridWidth(), entry->getGridHeight(), false);
    placed = true;
  }
  if (!placed) _resetPathMove({});
  // _setpathMove sets 1, and this same pass makes it 2; the next two frames make it 3 and 4, and
  // the third shows the light and ends the count.
  if (_eeee > kLightDelay) {
    pathMove->SetActive(true);
    _eeee = 0;
  } else if (_eeee > 0) {
    ++_eeee;
  }
}

void BindTaskAndTeamData::_setpathMove(const Ref<MainTaskItemInfo>& t, float w, float h, bool redo) {
  const Ref<Node> anchor = t->SelectAnchor();
  const int selected = MainTrackerMgr::selectId();
  // A cell keeps its anchor when it is bound to another entry, so the id is compared as well. Only
  // when both match is the running light left alone and just its size passed on.
  if (!redo && pathMove->Parent() == anchor && lastid == selected) {
    pathMove->TrySetRectPath(w, h);
    return;
  }
  lastid = selected;
  pathMove->GetNode()->SetParent(anchor);
  // Zero counts from the new parent, so SetParent comes first.
  pathMove->GetNode()->SetLocalPosition({0, 0, 0});
  pathMove->SetRectPath(w, h);
  pathMove->Restart();
  _eeee = 1;
  pathMove->SetActive(false);
  if (const auto loader = pathMove->GetComponent<CommonLoaderScript>()) loader->ReLoad();
}

void BindTaskAndTeamData::_resetPathMove(const Ref<MainTaskItemInfo>& t) {
  // A light that was just placed is hidden too, but hangs under its cell, which may be going: it is parked as well.
  if (!pathMove || pathMove->Parent() == pathMoveRoot) return;
  // A given cell can only give up a light that hangs under it, not one that has moved on to
  // another cell.
  if (t && pathMove->Parent() != t->SelectAnchor()) return;
  pathMove->GetNode()->SetParent(pathMoveRoot);
  pathMove->GetNode()->SetLocalPosition({0, 0, 0});
  pathMove->SetActive(false);
  // Stops a pending count, or LateUpdate would show the parked light. lastid may stay: the parent
  // no longer matches, so the next _setpathMove places the light afresh.
  _eeee = 0;
}

void BindTaskAndTeamData::OnTeamAlertCallback(AlertReturnType type) {
  if (type == AlertReturnType::OK) UITeamMgr::Inst().RequestAutoMatch(false, UITeamMgr::Inst().TeamObjectId);
}

}  // namespace kelm
