/*
 * Decides when the main player's tasks run by themselves. Task records enter through tryExec,
 * which moves the run to a related task or starts one that has just been completed; _exec then
 * makes it nowTask, selects it in the tracker and starts PlayerAction. Separately,
 * updateActiveCall is polled and, once _ptime has passed, fires the pending callback or else the
 * tracked task's next step. The callback, the pause and _ptime are shared with setAutoActiveCall
 * and updateActiveTime.
 */
#include "features/tasks/TaskAutoLogic.h"

#include "combat/autofight/FightHelper.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "features/guides/NewGuideManager.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// Main-line chapters up to this one run by themselves only when every task does.
constexpr int kLastGuidedChapter = 999;

bool NpcWindowShown() { return UIMgr::Inst().GetWinShow(WinID::NPC); }

}  // namespace

int TaskAutoLogic::nowId() const { return nowTask ? nowTask->dynamicId : 0; }

// The direction matters: if b's nexttask is 12 and a's config id is 12, the result is 2, but
// swapping the two does not give 2 by that link.
int TaskAutoLogic::relation(const TaskItemData& a, const TaskItemData& b) {
  if (a.dynamicId == b.dynamicId) return 1;
  if (a.config && b.config) {
    if (b.config->nexttask != 0 && b.config->nexttask == a.config->id) return 2;
    if (TaskStatic::isRelationChoiceTask(b.needConds, a.config->id)) return 2;
    // Checked after the successor tests, so that these tasks can still give 2 but never fall
    // through to the comparison of types.
    if (a.config->iscsv || b.config->iscsv) return 0;
  }
  return a.taskType() == b.taskType() ? 3 : 0;
}

bool TaskAutoLogic::updateActiveCall() {
  if (pause) return false;
  const auto mainLine = TaskMgr::Inst().dynamic.GetTaskByType(1, 1);
  if (mainLine && mainLine->config && mainLine->config->chapter <= kLastGuidedChapter && !PlayerAction::taskAutoAll)
    return false;
  if (!autoActive) return false;
  const double now = Clock::RealTime();
  if (now < _ptime) return false;
  // Under full automation a forced guide is skipped. A pending callback that would do the same
  // skip is dropped, and _ptime stays as it was, so the next poll need not wait again.
  if (PlayerAction::isNewGuideForcible() && PlayerAction::taskAutoAll && PlayerAction::getTrackTask()) {
    NewGuideManager& guide = NewGuideManager::Instance();
    guide.SkipGuide();
    if (_autoActiveCall == Delegate<void()>{&guide, &NewGuideManager::SkipGuide}) _autoActiveCall = {};
    return false;
  }
  _ptime = now + autoTime;
  if (_autoActiveCall) {
    // Emptied before the call, so that the callback can register its successor without having it
    // wiped afterwards.
    const Delegate<void()> call = std::exchange(_autoActiveCall, {});
    call();
    return true;
  }
  const Ptr<TaskItemData> task = PlayerAction::getTrackTask();
  if (!task || TaskNet::id2Server() != 0) return false;
  const bool windowShown = NpcWindowShown();
  if (task->status() == enumTaskStatus::Complete) {
    if (windowShown && task->config && task->config->m_subOptional.Count() > 1) return false;
  } else if (windowShown) {
    const Ptr<TaskComplex> next = task->GetNeedTrackLogic();
    if (!next || !next->logic) return false;
    // Only closes the window; the step itself is left to a later poll.
    if (next->logic->typeId == TaskStatic::newGuideId) NpcLogic::Inst().SetUI(false);
    return false;
  }
  const Ptr<TaskComplex> next = task->GetNeedTrackLogic();
  if (next && TaskStatic::Inst().checkOpenUI(next->type_0)) return false;
  if (!windowShown) task->DoTracker(-1);
  return true;
}

void TaskAutoLogic::tryExec(const Ptr<TaskItemData>& task, enumTaskStatus oldStatus, enumTaskStatus nowStatus) {
  if (!task) return;
  // A step that opens a window waits for the player's tap, as the idle run waits: the news of a task never opens one
  // unasked, say while the player travels somewhere else.
  const Ptr<TaskComplex> step = task->GetNeedTrackLogic();
  if (step && TaskStatic::Inst().checkOpenUI(step->type_0)) return;
  if (nowTask) {
    if (relation(*task, *nowTask) < 1) return;
    // With an unchanged status, a step whose current value is already above or below 0 does not
    // restart the run, unless its logic asks for tracking on each change.
    if (oldStatus == nowStatus) {
      const Ptr<TaskComplex> next = task->GetNeedTrackLogic();
      if (!next) return;
      if (!next->logic) {
        Log::Error("{0} cond {1}", next->id_1, next->type_0);
        return;
      }
      if (!next->logic->changeNeedTracker() && next->logic->getCurVale(*next) != 0) return;
    }
    _exec(task);
    return;
  }
  // With no current task, only a known task that has just become complete starts a run; one first
  // seen as complete, from None, does not.
  if (oldStatus == enumTaskStatus::None || nowStatus != enumTaskStatus::Complete || oldStatus == nowStatus) return;
  if (FightHelper::Inst().InIntelligenceFight()) {
    MainTrackerMgr::selectId(task->dynamicId);
    return;
  }
  _exec(task);
}

void TaskAutoLogic::_exec(const Ptr<TaskItemData>& task) {
  nowTask = task;
  MainTrackerMgr::selectId(task->dynamicId);
  TaskNet::id2Server0(-1);
  PlayerAction::Start_task();
  PlayerAction::Update(true, true);
}

// Keeps the finished task as the reference for relation: after handing in a task whose nexttask is
// 12, the record of task 12 gives 2 in tryExec and the run can carry on with it.
void TaskAutoLogic::onRemoveComplete(const Ptr<TaskItemData>& task) { nowTask = task; }

void TaskAutoLogic::_setTask(const Ptr<TaskItemData>& task, bool autoDo) {
  nowTask = task;
  if (autoDo) execByAction(true);
}

// Without a current task the player's task action is stopped. A task that no longer exists gives
// false, but stays in nowTask for finding its successor.
bool TaskAutoLogic::execByAction(bool g) {
  if (!nowTask) {
    PlayerAction::Stop_task(false, false);
    return false;
  }
  const Ptr<TaskItemData> found = TaskMgr::Inst().GetTask(nowTask->dynamicId, true);
  if (found && g) {
    nowTask->DoTracker(-1);
    return true;
  }
  return static_cast<bool>(found);
}

Ptr<TaskItemData> TaskAutoLogic::nowTaskCheck() const {
  return nowTask && TaskMgr::Inst().GetTask(nowTask->dynamicId, true) ? nowTask : nullptr;
}

void TaskAutoLogic::reset() { nowTask = nullptr; }

void TaskAutoLogic::clear() { nowTask = nullptr; }

void TaskAutoLogic::setAutoActiveCall(Delegate<void()> tc, bool pause_) {
  _autoActiveCall = autoActive ? std::move(tc) : Delegate<void()>{};
  updateActiveTime(0);
  // Set after updateActiveTime, which clears the pause. A paused callback then waits until
  // updateActiveTime is called again.
  if (pause_) pause = true;
}

void TaskAutoLogic::updateActiveTime(float t) {
  // Anything below 1 is replaced by autoTime: 0.5 becomes the default 1 second, while 3 stays 3.
  if (t < 1) t = autoTime;
  pause = false;
  _ptime = Clock::RealTime() + t;
}

void TaskAutoLogic::tryExecPlane() {
  if (nowTask) PlayerAction::Start_task();
}

}  // namespace kelm
