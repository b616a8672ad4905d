/*
 * Builds the list that the main screen's tracker binds and keeps the entries of activities in it.
 * Activity code works by tracker row: trackerDict maps the row to an entry id, and data holds the
 * entry. Changes raise updateState, and _Update later rebuilds resData if the level is 2 and
 * passes the level to BindTaskAndTeamData. Task entries are not kept here: a rebuild reads them
 * from TaskMgr. InitTracker has to run before UpdateTracker for a row, because it makes the target
 * lists that UpdateTracker writes into.
 */
#include "features/tasks/tracker/MainTrackerMgr.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Tracker.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "features/bag/BagCommonItem.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskStringDefine.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "features/tasks/tracker/MainTrackDuplicate.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/trade/TradeRoadMgr.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

constexpr int kMsgCanSubmit = TaskStringDefine::TASK_STATE_CanSubmit;
constexpr int kTargetDungeonGroup = 101;
constexpr int kTargetEscort = 102;
constexpr int kTargetTradeGoods = 106;
constexpr int kLastFunctionOfTheTable = 99;

// The ranks of the task rows by their row's type: 6, then 7, then the main line, then all others together.
int Rank(int type) {
  switch (type) {
    case 6:
      return 0;
    case 7:
      return 1;
    case 1:
      return 2;
    default:
      return 3;
  }
}

int TypeOf(const MainTrackerData& entry) {
  const Ptr<TaskItemData> task = entry._task();
  return task && task->config ? task->config->type : 0;
}

List<std::string> Cells(const std::string& text) {
  List<std::string> cells;
  for (std::string& cell : Split(text, ';')) cells.Add(std::move(cell));
  return cells;
}

// A column with fewer cells than the target column reads as empty text past its end, so the
// columns need not be of equal length. The index must not be negative.
std::string At(const List<std::string>& cells, int i) { return i < cells.Count() ? cells[i] : std::string(); }
// A missing or non-numeric cell counts as 0.
int IntAt(const List<std::string>& cells, int i) { return ParseInt(Trim(At(cells, i))).value_or(0); }

// The stage of a tracker row by its position; none beyond the row's stages.
const TrackerTrackerStageConfig* StageOf(const TrackerTrackerConfig& row, int stageIndex) {
  return stageIndex >= 0 && stageIndex < row.stage.Count() ? &row.stage[stageIndex] : nullptr;
}

}  // namespace

bool MainTrackerMgr::Reset() {
  Clear();
  return true;
}

int MainTrackerMgr::selectId() {
  const int running = PlayerAction::state_task().nowId();
  return running != 0 ? running : _selectId;
}

void MainTrackerMgr::selectId(int id) { _selectId = id; }

void MainTrackerMgr::SetSelectData(const Ptr<MainTrackerData>& entry) {
  _selectId = entry->id;
  AutoFightSetMgr::Inst().StopAutoFight();
  if (const Ptr<TaskItemData> task = entry->_task()) PlayerAction::SetAutoTask(task, false);
}

void MainTrackerMgr::clearSelectData(bool cleartask) {
  _selectId = 0;
  PlayerAction::Stop_task(false, cleartask);
}

int MainTrackerMgr::indexOf(const List<Ptr<MainTrackerData>>& entries, int64_t id) {
  for (int k = entries.Count() - 1; k >= 0; --k) {
    if (entries[k]->id == id) return k;
  }
  return -1;
}

void MainTrackerMgr::SetUpdateState(int level) { updateState = std::max(updateState, level); }

bool MainTrackerMgr::_Update() {
  // With nothing pending, the frame goes to the dungeon's pursuit instead; a frame that delivers
  // an update does not call it from here.
  if (updateState < 1) {
    MainTrackDuplicate::Inst().Update();
    return false;
  }
  // The rebuild comes before the delivery, so that the panel binds the new resData. The level is
  // cleared last because updateAllTracker sets it to 2 itself; clearing it earlier would leave a
  // rebuild pending in every frame.
  if (updateState == 2) updateAllTracker();
  BindTaskAndTeamData::updateTrackerData(updateState);
  updateState = 0;
  return true;
}

void MainTrackerMgr::UpdateData() {
  if (updateState > 0) _Update();
}

void MainTrackerMgr::updateAllTracker() {
  resData.Clear();
  const MainTrackDuplicate& dungeon = MainTrackDuplicate::Inst();
  if (dungeon.id != 0 && dungeon.mainTracker) resData.Add(dungeon.mainTracker);
  // Ids are handed out in rising order, so the activity that was shown first is on top. While isIn
  // is set the entries are left out of resData but stay in data.
  if (!ExileMgr::Inst().isIn) {
    data.Sort([](const Ptr<MainTrackerData>& a, const Ptr<MainTrackerData>& b) { return a->id < b->id; });
    for (const Ptr<MainTrackerData>& entry : data) resData.Add(entry);
  }
  for (const Ptr<TaskItemData>& task : TaskMgr::Inst().GetList(true, true)) _temp.Add(task->mainTracker);
  // Tasks of equal rank go newest first: of two entries accepted at 100 and 200, the one with 200
  // is above.
  _temp.Sort([](const Ptr<MainTrackerData>& x, const Ptr<MainTrackerData>& y) {
    const int rx = Rank(TypeOf(*x));
    const int ry = Rank(TypeOf(*y));
    if (rx != ry) return rx < ry;
    return x->acceptTime > y->acceptTime;
  });
  for (const Ptr<MainTrackerData>& entry : _temp) resData.Add(entry);
  updateState = 2;
  // _temp is a member used again at each rebuild; left filled, it would list the tasks twice next
  // time.
  _temp.Clear();
}

// Finds the entry of a tracker row and creates it on first use. With i at 5, an unknown row gets
// id 5 and i becomes 6. Removing trackers does not set i back, so a row shown again later gets a
// higher id and sorts below the older activities.
Ptr<MainTrackerData> MainTrackerMgr::GetTaskTrackerID(int trackerid) {
  int id = trackerDict.GetOr(trackerid, 0);
  if (!trackerDict.Contains(trackerid)) {
    id = i++;
    trackerDict.Set(trackerid, id);
  }
  return getThird(id);
}

Ptr<MainTrackerData> MainTrackerMgr::getThird(int id) {
  for (const Ptr<MainTrackerData>& entry : data) {
    if (entry->id != id) continue;
    if (updateState == 0) updateState = 1;
    return entry;
  }
  auto entry = New<MainTrackerData>();
  entry->id = id;
  data.Add(entry);
  updateState = 2;
  return entry;
}

// Creates or refills the entry of an activity for one stage; a second call for the same row reuses
// the entry and its id. The pointers may be null: progress then reads as 0, and targets and counts
// come from the table.
void MainTrackerMgr::InitTracker(int trackerid, int stageIndex, const List<int>* progress, const List<int>* targetList,
                                 const List<int>* targetCount, Delegate<void()> clickDel, TrackState state,
                                 int totalTime, uint32_t beginTime) {
  const Ptr<MainTrackerData> entry = GetTaskTrackerID(trackerid);
  entry->data = stageIndex;
  entry->totalTime = totalTime;
  entry->acceptTime = beginTime;

  const auto row = ConfigMgr::GetTrackerTrackerCfg(trackerid);
  const TrackerTrackerStageConfig* stage = row ? StageOf(*row, stageIndex) : nullptr;
  if (!row || !stage) {
    Log::Error("the tracker row {0} has no stage {1}", trackerid, stageIndex);
    return;
  }
  const List<std::string> targets = Cells(stage->target);
  const List<std::string> types = Cells(stage->targetType);
  const List<std::string> counts = Cells(stage->targetCount);
  const List<std::string> flags = Cells(stage->tracker);

  // What the click follows: the targets as this call saw them.
  List<int> listed = targetList ? *targetList : List<int>();
  // The click runs after this call has ended, so it holds its own lists and not the caller's
  // pointers. It passes over counts like 3/3 and acts on the first target that is not done: with
  // 3/3 and 1/5, and a flag of 1 on the second, it runs the second.
  entry->selectedAction = {entry.Get(), [=](const Ptr<MainTrackerData>& clicked) {
                             if (clickDel) {
                               clickDel();
                               return;
                             }
                             for (int k = 0; k < clicked->trackerState.Count(); ++k) {
                               const int type = IntAt(types, k);
                               // Trade goods run whatever their count, and must be tested here:
                               // their type is above kLastFunctionOfTheTable, so the test below
                               // would end the click.
                               if (type == kTargetTradeGoods) {
                                 NpcMultiFunction::exec(kTargetTradeGoods, At(targets, k));
                                 return;
                               }
                               const std::vector<std::string> parts = Split(clicked->trackerState[k], '/');
                               // A count without a slash is not a done target.
                               if (parts.size() == 2 && parts[0] == parts[1]) continue;
                               if (type > kLastFunctionOfTheTable || IntAt(flags, k) != 1) return;
                               const std::string parameter = k < listed.Count() ? ToText(listed[k]) : At(targets, k);
                               NpcMultiFunction::exec(type, parameter);
                               return;
                             }
                           }};
  entry->typeTitle = Utility::changeEnterString(row->topTitle);
  entry->typeName = Utility::changeEnterString(row->identify);
  entry->name = Utility::changeEnterString(stage->title);
  entry->state = GetStringFromState(state);
  // Empties the lists before the loop appends to them; without it a second call for the row would
  // show the targets twice.
  entry->inittracker();

  for (int k = 0; k < targets.Count(); ++k) {
    const int type = IntAt(types, k);
    int count = IntAt(counts, k);
    std::string parameter = targets[k];
    // The table leaves a target open with an empty cell or 0, and the caller's list fills it in at
    // the same position.
    if ((parameter.empty() || parameter == "0") && targetList && k < targetList->Count()) {
      parameter = ToText((*targetList)[k]);
    }
    const auto define = ConfigMgr::GetTrackerDefineCfg(type);
    const std::string desc = define ? define->desc : std::string();
    std::string line;
    if (parameter.empty() || parameter == "0") {
      line = desc;
    } else if (type == kTargetTradeGoods) {
      const Ptr<BagCommonItem> goods = TradeRoadMgr::Inst().GetTradeItem();
      if (!goods) continue;
      line = Utility::changeEnterString(
          Utility::getContentFromString(ReplaceAll(desc, "/", "|sprit"), goods->Fund(), goods->MaxFund()));
    } else if (type == kTargetEscort) {
      line = Utility::changeEnterString(
          Utility::getContentFromString(desc, TaskType::_mapbynpc(EscortMgr::Inst().targetNpc())));
    } else if (type == kTargetDungeonGroup) {
      const auto group = ConfigMgr::GetDuplicateGroupCfg(ParseInt(parameter).value_or(0));
      line = Utility::changeEnterString(Utility::getContentFromString(desc, group ? group->name : std::string()));
    } else {
      line = Utility::changeEnterString(
          Utility::getContentFromString(desc, NpcMultiFunction::GetFunctionTargetName(type, parameter)));
    }
    entry->trackerbar.Add(line);
    int cur = progress && k < progress->Count() ? (*progress)[k] : 0;
    // The caller's count wins over the table's, even when it is 0, which leaves the text empty.
    // Progress 2 with a table count of 5 and a caller's count of 3 gives 2/3.
    if (targetCount && k < targetCount->Count()) count = (*targetCount)[k];
    entry->trackerState.Add(count != 0 ? Format("{0}/{1}", cur, count) : std::string());
  }
}

void MainTrackerMgr::UpdateTracker(int trackerid, int stageIndex, int targetIndex, int num, int targetcount,
                                   TrackState state) {
  // Tested here since GetTaskTrackerID would create an empty entry for an unknown row.
  if (!trackerDict.Contains(trackerid)) {
    Log::Error("before updateTracker please InitTracker trackerid = {0}", trackerid);
    return;
  }
  const Ptr<MainTrackerData> entry = GetTaskTrackerID(trackerid);
  // The index comes from a guild activity's reply: only the entry's own targets can change.
  if (targetIndex < 0 || targetIndex >= entry->trackerState.Count()) {
    Log::Error("the tracker {0} has no target {1}", trackerid, targetIndex);
    return;
  }
  const auto row = ConfigMgr::GetTrackerTrackerCfg(trackerid);
  const TrackerTrackerStageConfig* stage = row ? StageOf(*row, stageIndex) : nullptr;
  const List<std::string> counts = stage ? Cells(stage->targetCount) : List<std::string>();
  int count = targetcount;
  // The total is looked for in three places: the argument, the table's stage, then the text shown
  // now. With neither of the first two and 1/5 on screen, a num of 2 gives 2/5.
  if (count == 0 && targetIndex < counts.Count()) count = IntAt(counts, targetIndex);
  if (count == 0) {
    const std::vector<std::string> parts = Split(entry->trackerState[targetIndex], '/');
    count = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
  }
  entry->trackerState[targetIndex] = count != 0 ? Format("{0}/{1}", num, count) : std::string();
  entry->state = GetStringFromState(state);
}

void MainTrackerMgr::RemoveTracker(int trackerid) {
  Log::Info("Removing tracker {0}", trackerid);
  if (!trackerDict.Contains(trackerid)) return;
  RemoveThird(trackerDict[trackerid]);
  trackerDict.Remove(trackerid);
}

// Searches data directly, because GetTaskTrackerID would raise an update for a mere question.
// Gives -1 for a row that is not shown or whose data is not an int.
int MainTrackerMgr::GetCurStage(int trackerid) const {
  if (!trackerDict.Contains(trackerid)) return -1;
  const int id = trackerDict.GetOr(trackerid, 0);
  for (const Ptr<MainTrackerData>& entry : data) {
    if (entry->id == id) return As<int>(entry->data).value_or(-1);
  }
  return -1;
}

// Leaves trackerDict alone: RemoveTracker and ClearTracker drop the row themselves, after this has
// used its id.
void MainTrackerMgr::RemoveThird(int id) {
  const int at = data.FindIndex([&](const Ptr<MainTrackerData>& entry) { return entry->id == id; });
  if (at < 0) return;
  data.RemoveAt(at);
  updateState = 2;
}

void MainTrackerMgr::RemoveData(const Ptr<MainTrackerData>& entry) {
  if (data.Remove(entry)) updateState = 2;
}

void MainTrackerMgr::ClearTracker() {
  for (int trackerid : trackerDict.Keys()) RemoveThird(trackerDict.GetOr(trackerid, 0));
  trackerDict.Clear();
}

void MainTrackerMgr::Clear() {
  ClearTracker();
  data.Clear();
  // Set last, as each removal in ClearTracker raises the level to 2; clearing by itself thus
  // delivers nothing.
  updateState = 0;
}

std::string MainTrackerMgr::GetStringFromState(TrackState state) {
  return state == TrackState::CanSumbit ? Format("({0})", TaskStatic::getTaskmsg(kMsgCanSubmit, "")) : std::string();
}

}  // namespace kelm
