/*
 * Keeps the exile tasks in step with the current map. The task table is scanned once for its exile
 * rows, and each update then either collects and requests those tasks or removes them, before
 * telling the tracker to refresh.
 */
#include "features/tasks/tracker/ExileMgr.h"

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Map.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

namespace {

constexpr int kExileMapConstant = 130100179;
constexpr int kExileShowType = 4;

}  // namespace

int ExileMgr::exileMap() { return ConfigMgrEx::GetConstant(kExileMapConstant); }

void ExileMgr::BuildTaskIds() {
  if (_built) return;
  _built = true;
  auto& quests = ConfigMgr::Inst().Task;
  for (const auto& row : quests.configs()) {
    const auto chapter = quests.taskChapter.GetData(row->chapter);
    if (chapter && chapter->showtype == kExileShowType) taskids.Add(row->id);
  }
}

// A missing map config counts as being outside. Inside, an absent task is passed to pbExecCan, and
// one still at CanGet or below is left out of the list.
void ExileMgr::updateTask() {
  BuildTaskIds();
  const auto& map = SceneMgr::Inst().mapConfig;
  isIn = map && map->mapId == exileMap();
  tasks.Clear();
  if (isIn) {
    for (const int id : taskids) {
      Ptr<TaskItemData> task = TaskMgr::Inst().GetTask(id, true);
      if (!task) {
        TaskMgr::pbExecCan(id);
      } else if (static_cast<int>(task->status()) > static_cast<int>(enumTaskStatus::CanGet)) {
        tasks.Add(task);
      }
    }
  } else {
    for (const int id : taskids) TaskMgr::pbRem(id);
  }
  MainTrackerMgr::Inst().SetUpdateState(2);
}

void ExileMgr::removeExileTask(const List<Ptr<TaskItemData>>& list) {
  for (const auto& task : list) {
    if (task && task->config && task->configChapter && task->configChapter->showtype == kExileShowType) {
      rids.Add(task->dynamicId);
    }
  }
  // Ids are gathered first, so pbRem never runs while the passed list is being walked.
  for (const int id : rids) TaskMgr::pbRem(id);
  rids.Clear();
}

}  // namespace kelm
