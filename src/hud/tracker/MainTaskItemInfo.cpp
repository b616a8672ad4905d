/*
 * One cell of the tracker's list, with an entry's texts, its condition lines and, for timed
 * entries, a countdown. BindData hooks the cell to its entry and fixes its height from the line
 * count. After that the entry reports state changes through viewUpdate, the panel refreshes the
 * texts through UpdateDataView, and the repeat set up in OnShown rewrites only the time. A new
 * number of lines needs a new BindData, which TrackerNumChange lets the panel detect.
 */
#include "hud/tracker/MainTaskItemInfo.h"

#include "config/lookups/Texts.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "login/sdk/TrackingSdk.h"
#include "login/sdk/VorskSDKManager.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {

COMPONENT(MainTaskItemInfo, BaseItem,
          FIELDS(m_type, m_title, m_name, m_state, m_map, m_bg, m_tracker, m_trackerCount, m_update, m_selectpos));

namespace {

constexpr float kHighlightSeconds = 2;
// The highlight's picture is 96 high, and reaches a little beyond the cell.
constexpr float kHighlightStretch = 2.34f / 96;
constexpr int kGridWidth = 240;

}  // namespace

// Row size, panel backing and the cell's own background all come from this sum, so they change
// together; three lines give kBaseHeight + 3 * kLineHeight.
float MainTaskItemInfo::GetHeightV(int c) { return static_cast<float>(kLineHeight * c + kBaseHeight); }

float MainTaskItemInfo::GetHeightV(const Ptr<TaskItemData>& task) {
  return GetHeightV(GetCondCount(task, kMostConditions));
}

int MainTaskItemInfo::GetCondCount(const Ptr<TaskItemData>& task, int limit) {
  return std::min(limit, task->needConds.Count());
}

void MainTaskItemInfo::BindData(const Any& data, int index) { BaseItem::BindData(data, index); }

void MainTaskItemInfo::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto entry = As<MainTrackerData>(data);
  if (entry != nData) {
    // The old entry would otherwise go on calling this cell, which now shows another one.
    Unhook();
    nData = entry;
    if (nData) nData->viewUpdate = {this, &MainTaskItemInfo::updateView};
  }
  if (!nData) {
    Log::Error("has no data wait to execute");
    return;
  }
  UpdateDataView();

  // Kept as the count this height was made for: if the entry later grows from 2 lines to 3,
  // TrackerNumChange sees the difference and the panel rebuilds.
  m_sizedLines = nData->trackerbar.Count();
  const float height = GetHeightV(m_sizedLines);
  m_bg->SetDimensions({m_bg->Dimensions().x, height});
  const Vec3 place = m_update->LocalPosition();
  m_update->SetLocalPosition({place.x, -height / 2, place.z});
  const Vec3 scale = m_update->LocalScale();
  m_update->SetLocalScale({scale.x, height * kHighlightStretch, scale.z});
  m_update->SetActive(false);

  // A state left on the entry is played once and cleared, so binding again does not repeat it. It
  // has to come after the highlight is hidden above.
  if (nData->lastState != 0) {
    updateView(nData, nData->lastState);
    nData->lastState = 0;
  }
}

void MainTaskItemInfo::UpdateDataView() {
  if (!nData) return;
  m_type->SetText(nData->typeName);
  m_title->SetText(nData->typeTitle);
  m_name->SetText(nData->name);
  m_map->SetText(nData->map.empty() ? "" : "(" + nData->map + ")");
  // A running countdown owns the state label, so the status is written only when UpdateTime
  // declines.
  if (!UpdateTime()) {
    const auto task = As<TaskItemData>(nData->data);
    m_state->SetText(task ? TaskTypeInfo::getStatus(task->status(), true, task) : nData->state);
  }
  const int lines = nData->trackerbar.Count();
  for (int i = 0; i < m_tracker.Count(); ++i) {
    const Ref<Node> row = m_tracker[i]->Parent();
    const bool shown = i < lines;
    row->SetActive(shown);
    if (!shown) continue;
    m_tracker[i]->SetText(nData->trackerbar[i]);
    if (m_trackerCount.HasIndex(i)) m_trackerCount[i]->SetText(nData->trackerState.GetOr(i));
  }
}

// True means the label was written, even with an empty text once the time is up. With a total of
// 600 accepted at 1000, a clock of 1090 leaves 510.
bool MainTaskItemInfo::UpdateTime() {
  if (!nData || nData->totalTime <= 0) return false;
  const auto task = As<TaskItemData>(nData->data);
  if (task && task->status() != enumTaskStatus::HasGet) return false;
  // In full width: an accept time a little ahead of the server's clock must not wrap into a huge count.
  const int64_t elapsed = std::max<int64_t>(0, int64_t{GameData::Inst().CurTime()} - int64_t(nData->acceptTime));
  const int64_t remaining = nData->totalTime - elapsed;
  m_state->SetText(remaining >= 1 ? Utility::GetTimeOfDay(static_cast<int>(remaining)) : "");
  return true;
}

void MainTaskItemInfo::CountDown() { UpdateTime(); }

void MainTaskItemInfo::OnShown() { WhileShown::Of(this).Repeat(1, 1, {this, &MainTaskItemInfo::CountDown}); }

void MainTaskItemInfo::updateView(const Ptr<MainTrackerData>&, uint32_t state) {
  const Delegate<void()> hide{this, &MainTaskItemInfo::HideUpdateEffect};
  if (!nData) {
    CancelCall(hide);
    return;
  }
  if (!As<TaskItemData>(nData->data)) return;
  if (static_cast<enumTaskStatus>(state) == enumTaskStatus::Complete) {
    m_update->SetActive(true);
    // A second completion restarts the full time: with calls at 0 and 1.5 seconds the highlight
    // goes out at 3.5, not at 2.
    CancelCall(hide);
    CallAfter(kHighlightSeconds, hide);
  } else {
    HideUpdateEffect();
  }
}

void MainTaskItemInfo::HideUpdateEffect() {
  CancelCall({this, &MainTaskItemInfo::HideUpdateEffect});
  m_update->SetActive(false);
}

void MainTaskItemInfo::SetSelected() {
  BaseItem::SetSelected();
  if (!nData) {
    Log::Warning("the tracker's cell has no entry");
    return;
  }
  if (GameData::player()->isFollowed(true)) return;
  MainTipsMgr::Inst().Break();
  TaskNet::id2Server0(-1);
  TaskNet::noTips = false;
  MainTrackerMgr::Inst().SetSelectData(nData);
  MainTrackerMgr::selectType = As<TaskItemData>(nData->data) ? 1 : 2;
  // Runs after the selection is stored, so the action can already read the new one.
  if (nData->selectedAction) nData->selectedAction(nData);
  InstanceMgr::Inst().UpdatePlayerPos(GameData::player()->GetPosition());
  VorskSDKManager::Inst().track().NormalTrack("Quest/QuestClick");
}

void MainTaskItemInfo::SetUnSelected() { BaseItem::SetUnSelected(); }

void MainTaskItemInfo::FirstSelectItem() {}

float MainTaskItemInfo::getGridWidth() const { return kGridWidth; }
// Negative because y grows upward and the light's path runs down from its anchor.
float MainTaskItemInfo::getGridHeight() const { return -getHeight(); }
float MainTaskItemInfo::getHeight() const { return m_bg->Dimensions().y; }
// 0 also stands for no selection; LateUpdate stops at 0 before comparing ids, so it does not hang
// the light on an empty cell.
int MainTaskItemInfo::getID() const { return nData ? nData->id : 0; }

bool MainTaskItemInfo::TrackerNumChange() const { return nData && nData->trackerbar.Count() != m_sizedLines; }

// The entry can outlive the cell and would call into a destroyed one.
void MainTaskItemInfo::Unhook() {
  if (nData) nData->viewUpdate = {};
}

void MainTaskItemInfo::OnDestroyed() {
  Unhook();
  nData = nullptr;
  // The light may hang under this cell and would go with it, so it is parked; the panel's
  // LateUpdate hangs it again if the selected entry is still shown.
  BindTaskAndTeamData::resetPathMove();
}

}  // namespace kelm
