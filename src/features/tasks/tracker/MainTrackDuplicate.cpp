/*
 * Turns the server's current dungeon step into one tracker entry and runs its conditions. A step
 * message refills the conditions and rebuilds the entry's text, while the frame update repeats the
 * entry's action when automatic running applies. Both share the step id, where 0 means no step,
 * and both reset the entry outside a dungeon.
 */
#include "features/tasks/tracker/MainTrackDuplicate.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Tracker.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "features/instances/InstanceMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/enumTaskStatus.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "protocol/Instances.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr double kAutoStep = 0.5;  // seconds between two automatic runs of the step

}  // namespace

MainTrackDuplicate& MainTrackDuplicate::Inst() {
  // Its conditions hold it by Ref, so it lives in a Ptr, for the process.
  static const Ptr<MainTrackDuplicate> instance = [] {
    auto made = New<MainTrackDuplicate>();
    made->mainTracker = New<MainTrackerData>();
    made->mainTracker->data = Any(Ref<Object>(made.Get()));
    made->mainTracker->selectedAction = {made.Get(), &MainTrackDuplicate::Dotracker};
    return made;
  }();
  return *instance;
}

// Setup that needs the tracker table waits for the first valid step and runs once; a missing row
// leaves the type name unset for good.
void MainTrackDuplicate::init() {
  if (std::exchange(_init, true)) return;
  configId = kTrackerRow;
  if (const auto row = ConfigMgr::GetTrackerTrackerCfg(kTrackerRow)) {
    mainTracker->typeName = Utility::changeEnterString(row->identify);
  }
  mainTracker->map.clear();
}

// A null message or trace id 0 ends the step. Outside a dungeon everything is reset, and only a
// nonzero trace id is logged.
void MainTrackDuplicate::setNetData(const DupTaskProto* p) {
  if (!SceneMgr::Inst().IsDuplicate()) {
    reset();
    if (p && p->trace_id() != 0) Log::Error("it is not duplicate trace_id>>{0}", p->trace_id());
    return;
  }
  if (!p || p->trace_id() == 0) {
    reset();
    return;
  }
  const int trace = static_cast<int>(p->trace_id());
  // The selection follows the step, so this must run before id is overwritten. If step 5 is
  // selected and 6 arrives, 6 becomes selected; the id != 0 test keeps an empty selection from
  // counting as this entry.
  if (id != 0 && MainTrackerMgr::selectId() == id) MainTrackerMgr::selectId(trace);
  id = trace;
  mainTracker->id = static_cast<uint64_t>(trace);
  init();

  if (const auto dungeon = ConfigMgr::GetDuplicateDuplicateCfg(InstanceMgr::Inst().curInstanceId)) {
    isAutoFight = dungeon->isAutoFight == 1;
    mainTracker->typeTitle = dungeon->duplicateName;
  }
  // A step without its row keeps the name of the last one.
  if (const auto step = ConfigMgr::GetDuplicatePathpursueCfg(trace)) mainTracker->name = step->duplicateDescribeName;

  bool unfinished = false;
  int count = 0;
  if (p->has_cond_info()) {
    for (const auto& cond : p->cond_info().cond_lst()) {
      // Conditions are reused by position. After a step with three conditions, a step with one
      // overwrites the first, and the trailing loop drops the other two.
      if (count == needConds.Count()) needConds.Add(New<TaskComplex>());
      auto& condition = *needConds[count++];
      condition.type_0 = cond.type();
      condition.id_1 = static_cast<int>(cond.id());
      condition.curValue = static_cast<int>(cond.cur());
      condition.finValue_2 = static_cast<int>(cond.num());
      condition.param1_3 = static_cast<int>(cond.param1());
      condition.param2_4 = static_cast<int>(cond.param2());
      condition.param3_5 = static_cast<int>(cond.param3());
      condition.data(this);
      condition.logic = TaskStatic::Inst().getCond(cond.type(), true);
      // The logic gets the condition only after its fields and owner are filled in. A type without
      // logic still counts towards progress below.
      if (condition.logic) condition.logic->serverUpdateCond(condition);
      // One condition short of its number keeps the step open, such as 2 of 5. A step without
      // conditions stays false and is shown as done.
      if (cond.cur() < cond.num()) unfinished = true;
    }
  }
  while (needConds.Count() > count) needConds.RemoveLast();
  execMainTracker(unfinished);
}

// The three lists run in parallel: the same index in each belongs to one condition. A finished
// step gets a single entry with an empty progress text.
void MainTrackDuplicate::execMainTracker(bool g) {
  mainTracker->trackerbar.Clear();
  mainTracker->trackerState.Clear();
  mainTracker->tracker.Clear();
  if (g) {
    for (const auto& condition : needConds) {
      // This comes before the condition's trackerbar and tracker are copied into the entry.
      TaskItemData::trackerSet(*condition, nullptr);
      mainTracker->trackerbar.Add(condition->trackerbar);
      mainTracker->trackerState.Add(condition->GetProgress("/", false));
      mainTracker->tracker.Add(condition->tracker);
    }
  } else {
    const auto done = TaskTypeInfo::getStatus(enumTaskStatus::Submit, false, nullptr);
    mainTracker->trackerbar.Add(done);
    mainTracker->trackerState.Add(std::string());
    mainTracker->tracker.Add(done);
  }
  mainTracker->UpdateView(2);
  MainTrackerMgr::Inst().SetUpdateState(2);
}

Ptr<TaskComplex> MainTrackDuplicate::GetNeedTrackLogic() const {
  for (const auto& condition : needConds) {
    if (condition->isOn()) return condition;
  }
  return nullptr;
}

void MainTrackDuplicate::Dotracker(const Ptr<MainTrackerData>&) {
  const auto condition = GetNeedTrackLogic();
  if (condition && condition->logic) condition->logic->Dotracker(*condition);
}

void MainTrackDuplicate::Update() {
  // Testing id makes the reset happen once on leaving, not on every frame outside.
  if (!SceneMgr::Inst().IsDuplicate()) {
    if (id != 0) reset();
    return;
  }
  const double now = Clock::UnscaledTime();
  if (now < _t) return;
  // The next time is set before the checks below, so a refused attempt also waits: one at 10.0
  // blocks frames until 10.5.
  _t = now + kAutoStep;
  if (id == 0 || MainTrackerMgr::selectId() != id || !isAutoFight) return;
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  // A player who is moving or using a skill is not interrupted by an automatic run.
  if (!player || player->IsMove() || player->InUseSkill()) return;
  Dotracker(mainTracker);
}

void MainTrackDuplicate::reset() {
  id = 0;
  mainTracker->id = 0;
  isAutoFight = false;
  MainTrackerMgr::Inst().SetUpdateState(1);
}

}  // namespace kelm
