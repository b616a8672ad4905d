/*
 * Server records and the client's own offers enter through pbExec, which takes any held task of
 * that dynamic id out, builds the task again, files it and then runs the reactions to its new
 * status. Accepted tasks go to the category container `dynamic` and offers to `m_getcan`, except
 * that a main-line offer may sit in `dynamic` while no other main task does. pbRem is the way out
 * and picks its reaction from the last status held. Update works off what these paths leave
 * behind: map objects to create, head signs and position checks. reqStatus ties the parts
 * together, since a level change refreshes the offers only after ApplyList has run.
 */
#include "features/tasks/TaskMgr.h"

#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Taskdynamic.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/SceneGuideMgr.h"
#include "features/guild/GuildData.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskCanGet.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/encounters/TaskEncounter.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskListUI.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Guild.h"
#include "protocol/Missions.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WinID.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/triggers/EffectTrigger.h"

namespace kelm {

namespace {

constexpr int kMainLine = 1;
constexpr int kAutoAccept = 1;
// In seconds, the least time between two passes over the queued tasks.
constexpr float kMapCreatPause = 2.0f;
constexpr float kMovementCheckEvery = 2.0f;

}  // namespace

bool TaskMgr::Init() {
  ConfigMgr::Inst().Task.LoadAllComplete();
  TaskTypeInfo::initAll();
  dynamic.init();
  TaskCanGet::Inst().init();
  TaskEncounter::Inst().init();
  return true;
}

bool TaskMgr::Reset() {
  m_getcan.Clear(true);
  dynamic.clear();
  TaskCanGet::Inst().reset();
  TaskEncounter::Inst().reset();
  TaskUIMgr::hasBackToLogin = true;
  MainTrackerMgr::selectId(0);
  // The list and the pointer set must be emptied together. The set holds bare addresses, and one
  // left behind could match a later task and keep it out of the queue.
  _mapCreat.Clear();
  _inMapCreat.clear();
  // The list is asked for anew; until it comes, a level reported by the next role's entry offers nothing.
  reqStatus = 0;
  return true;
}

bool TaskMgr::UnInit() {
  m_getcan.Clear(true);
  return true;
}

// The tracker is ticked even while scene logic is barred; everything after the check waits.
void TaskMgr::Update() {
  MainTrackerMgr::Inst()._Update();
  if (!PlayerAction::CanSceneLogic(false)) return;

  if (_mapCreat.Count() > 0 && Clock::RealTime() > _mapCreatTime) {
    // The queue is swapped out before the calls, so a task queued during them waits for the next
    // pass instead of changing the list being walked. `due` also keeps the tasks alive until the
    // loop ends.
    const List<Ptr<TaskItemData>> due = std::exchange(_mapCreat, {});
    _inMapCreat.clear();
    for (const Ptr<TaskItemData>& task : due) task->checkMapCreat();
    _mapCreatTime = Clock::RealTime() + kMapCreatPause;
  }

  _updateTime -= Clock::DeltaTime();
  if (_updateTime < 0) {
    // The timer restarts before the player is looked at, so a check skipped because the player has
    // a move under way is tried again two seconds later, not on the next frame.
    _updateTime = kMovementCheckEvery;
    const Ref<Player> player = GameData::player();
    if (player && !ActorMoveMgr::Inst().GetMove(player)) MoveUpdate();
  }

  TaskEncounter::Inst().update();

  const UIMgr& windows = UIMgr::Inst();
  // PlayerAction::Update runs only if the window test passes. The flag then lets updateActiveCall
  // through on every second frame that gets this far: the first sets it, the second clears it and
  // makes the call. Frames that fail the test leave it as it was.
  if ((windows.IsCanMoveByUI() || windows.GetWinShow(WinID::NPC)) && PlayerAction::Update(false, false)) {
    if (_canNext) {
      _canNext = false;
      PlayerAction::state_task().updateActiveCall();
    } else {
      _canNext = true;
    }
  }

  _nsign.update();
}

// A forced request also takes reqStatus from 2 back to 1, which holds off the offer refresh in
// LevelUp until the new reply is applied.
void TaskMgr::GetAllTask(bool mustSend) {
  if (reqStatus != 0 && !mustSend) return;
  TaskNet::GetAllTask();
  reqStatus = 1;
  const int camp = CampMgr::Inst().CampID();
  if (camp == 1 || camp == 2) TaskNet::GetCampTaskListFromServer();
}

Ptr<TaskItemData> TaskMgr::pbExec(const ProtoBuf::CMissionTrack& track) {
  _nsign.needupdate = true;
  return pbExec(static_cast<int>(track.missionId()), static_cast<int>(track.dynamicid()),
                static_cast<int>(track.textid()), &track.itemInfo(), static_cast<enumTaskStatus>(track.status()),
                track.has_attr_reward() ? &track.attr_reward() : nullptr, track.accepttime(), track.ration(),
                track.quality());
}

Ptr<TaskItemData> TaskMgr::pbExec(int taskId, int dynamicId, int textId, const List<ProtoBuf::CItemInfo>* conds,
                                  enumTaskStatus status, const ProtoBuf::MissionAllAttrProto* award,
                                  uint64_t accepttime, int ration, int quality) {
  TaskMgr& self = Inst();
  // The status must be read before _getold, which removes the task; afterwards it would read None.
  // An offer in m_getcan reads None here too, so its acceptance counts as a change from None.
  const enumTaskStatus old = self.GetTaskStatus(dynamicId);
  const Ptr<TaskItemData> held = _getold(dynamicId);
  const Ptr<TaskItemData> task = TaskDynamic::GetTaskItemData(taskId, dynamicId, textId, conds, status, award, held);
  if (!task) return nullptr;

  task->accepttime = accepttime;
  task->mainTracker->acceptTime = accepttime;
  task->quality = quality;
  // From 1 upwards the value counts tenths, so 15 gives 1.5 and 10 gives 1.0. Zero or a negative
  // value gives 1 and leaves the rewards unscaled.
  task->awardRatio = ration < 1 ? 1.0f : static_cast<float>(ration) / 10.0f;
  TaskNet::id2Server0(dynamicId);

  // Relies on the numeric order of the statuses: those below HasGet are offers, the rest belong to
  // accepted tasks.
  if (static_cast<int>(status) < static_cast<int>(enumTaskStatus::HasGet)) {
    // With no main task in the container, the offer takes that place, so GetList returns it among
    // the accepted tasks. Otherwise it joins the plain offers.
    if (task->config && task->config->type == kMainLine && self.dynamic.GetTaskCount(kMainLine) == 0) {
      self.dynamic._add(task, true);
      MainTrackerMgr::Inst().SetUpdateState(2);
    } else {
      self.m_getcan.Add(task);
      // This sends a request at most; the task stays an offer until a server record brings HasGet.
      if (task->config && task->config->recetype == kAutoAccept) task->TryGet();
    }
  } else {
    self.dynamic._add(task, false);
    if (status != old) TaskNet::id2Server0(task->dynamicId);
    // A record may repeat the status, for instance when only progress moved. The reactions still
    // run, but with first false.
    const bool first = status != old;
    task->onChange(first, old == enumTaskStatus::None);
    switch (status) {
      case enumTaskStatus::HasGet:
        task->onGet(first);
        break;
      case enumTaskStatus::Fail:
        task->onFailed(first, false);
        break;
      case enumTaskStatus::Complete:
        task->onComplete(first);
        VorskSDKManager::Inst().track().NormalTrack("CompleteQuest");
        break;
      default:
        // The task has already been added and stays; just the status reaction is missing, and the
        // common steps below still run.
        Log::Error("A task state not handled: {0}", status);
        break;
    }
    MainTrackerMgr::Inst().SetUpdateState(2);
  }

  task->execMaintracker();
  NewGuideManager::Instance().CheckReceiveTaskTrigger(dynamicId);
  NewGuideManager::Instance().CheckMapZoneTrigger();
  PlotAnimation::Inst().FilterOutAccessTask(dynamicId);
  self.addMapCreat(task);
  // Offers and accepted tasks both come here. The old status is passed along because the task
  // itself now holds the new one.
  PlayerAction::state_task().tryExec(task, old, status);
  task->tryAutoSubmit();
  return task;
}

// The quest id doubles as the dynamic id, so offering quest 1203 files a task under 1203. It
// carries no server conditions, and a task already held under that id is taken out first.
Ptr<TaskItemData> TaskMgr::pbExecCan(int taskId) {
  Inst()._nsign.needupdate = true;
  return pbExec(taskId, taskId, 0, nullptr, enumTaskStatus::CanGet, nullptr, 0, 1, 0);
}

Ptr<TaskItemData> TaskMgr::pbRem(int dynamicId) {
  // The task leaves its holder first, so the reactions below run when lookups by this id no longer
  // find it. The local pointer keeps it alive, and the caller receives it.
  const Ptr<TaskItemData> task = _getold(dynamicId);
  if (!task) return nullptr;
  if (task->status() == enumTaskStatus::None) return task;

  // The server's removal gives no reason here, so the last status supplies it: Complete means
  // handed in, HasGet given up, Fail a failed task cleared away. An offer gets only the shared
  // cleanup.
  switch (task->status()) {
    case enumTaskStatus::Complete:
      PlotAnimation::Inst().FilterOutSubmitTask(dynamicId);
      PlayerAction::state_task().onRemoveComplete(task);
      task->onSubmit();
      break;
    case enumTaskStatus::HasGet:
      if (!TaskStatic::isChoicTask(*task)) task->onGiveUp();
      break;
    case enumTaskStatus::Fail:
      task->onFailed(false, true);
      break;
    default:
      break;
  }
  // A one-time request: the next task removed leaves its type, and the flag drops so that later
  // removals do not overwrite it.
  if (TaskUIMgr::logLastType) {
    TaskUIMgr::lastTaskType = task->taskType();
    TaskUIMgr::logLastType = false;
  }
  removeAllEffect(task->config);
  MainTrackerMgr::Inst().SetUpdateState(2);
  // Going through 32 unsigned bits keeps a negative id from spreading its sign into the upper
  // half: -1 becomes 4294967295.
  MainTipsMgr::Inst().TryClose(static_cast<uint64_t>(static_cast<uint32_t>(dynamicId)));
  TaskNet::id2Server0(dynamicId);
  Inst()._nsign.needupdate = true;
  return task;
}

// Removes as well as finds, so a caller that wants to keep the task must file it again. The offers
// are searched only when the container had none.
Ptr<TaskItemData> TaskMgr::_getold(int dynamicId) {
  TaskMgr& self = Inst();
  if (Ptr<TaskItemData> task = self.dynamic._removeTask(dynamicId)) return task;
  return self.m_getcan.RemoveID(dynamicId, false);
}

enumTaskStatus TaskMgr::GetTaskStatus(int dynamicId) const {
  if (dynamicId == 0) return enumTaskStatus::None;
  const Ptr<TaskItemData> task = dynamic.Get(dynamicId);
  return task ? task->status() : enumTaskStatus::None;
}

// One object serves all replies, so a listener that keeps the pointer will see the next reply's id
// in it.
void TaskMgr::TaskSubmitCallBack(const ProtoBuf::GCSubmitMissionRsp& reply) {
  retnObj->type = TaskStateType::TaskSunbmit;
  retnObj->obj = reply.dynamicid();
  GameEvent::Inst().DispatchEvent(enumGameEvent::Task_Update, retnObj);
}

void TaskMgr::Clear() {
  m_getcan.Clear(true);
  dynamic.clear();
}

void TaskMgr::ClearGetCanList() { m_getcan.Clear(true); }

void TaskMgr::ApplyList(const ProtoBuf::GCQueryMissionListRsp& reply) {
  // Raised for the whole replay, so code called from pbExec can tell a list from a single change.
  // It must drop again before the closing updates, which run once for the list rather than once
  // per task.
  TaskNet::isListcb = true;
  TaskCanGet::Inst().initFinish(reply.chapter());
  reqStatus = 2;
  if (reply.has_finish_count()) {
    for (const ProtoBuf::DyMissionCntProto& count : reply.finish_count().count()) {
      dynamic.setCurrent(static_cast<int>(count.missiontype()), count);
    }
  }
  for (const ProtoBuf::CMissionTrack& track : reply.acceptedList()) {
    if (const Ptr<TaskItemData> task = pbExec(track)) task->autoTracker();
  }
  TaskNet::isListcb = false;
  ActorMgr::Inst().UpdateWidthNPCSign();
  if (const Ref<Player> player = GameData::player()) player->SetMoveUpdate(false, true);
  TaskNet::DispatchEvent();
  NewGuideManager::Instance().CheckLevelTrigger();
  ThingsResourceMgr::Inst().ReFreshThingsNameByTask();
  ExileMgr::Inst().updateTask();
  // Comes last, when the accepted tasks of the reply have been filed and reqStatus is already 2.
  TaskCanGet::Inst().updateCanGet();
}

void TaskMgr::execEffect(const Row<TaskDataConfig>& row, enumTaskStatus status) {
  if (!row) return;
  switch (status) {
    case enumTaskStatus::HasGet:
      EffectTrigger::execTrigger(row->m_receEffect);
      break;
    case enumTaskStatus::Complete:
      EffectTrigger::execTrigger(row->m_comEffect);
      break;
    case enumTaskStatus::Submit:
      EffectTrigger::execTrigger(row->m_subEffect);
      break;
    default:
      break;
  }
}

// The receive effect is also the key of its scene guide, so both go together. The submit effect is
// not removed here; pbRem calls this right after onSubmit.
void TaskMgr::removeAllEffect(const Row<TaskDataConfig>& row) {
  if (!row) return;
  EffectTrigger::Remove(row->m_comEffect);
  EffectTrigger::Remove(row->m_receEffect);
  SceneGuideMgr::Inst().DeleteSceneGuide(row->m_receEffect);
}

// The first argument is not used. The result refers to a live list, which later records change.
const List<Ptr<TaskItemData>>& TaskMgr::GetList(bool, bool isbar) {
  if (isbar && ExileMgr::Inst().isIn) {
    ExileMgr::Inst().updateTask();
    return ExileMgr::Inst().tasks;
  }
  return dynamic.getList();
}

const List<Ptr<TaskItemData>>& TaskMgr::GetListCan() const { return m_getcan.GetData().list(); }

Ptr<TaskItemData> TaskMgr::GetTask(int dynamicId, bool getbyCan) const {
  if (dynamicId == 0) return nullptr;
  if (Ptr<TaskItemData> task = dynamic.Get(dynamicId)) return task;
  return getbyCan ? m_getcan.Get(dynamicId) : nullptr;
}

Ptr<TaskItemData> TaskMgr::GetTaskCan(int id) const { return id == 0 ? nullptr : m_getcan.Get(id); }

DataDict<TaskItemData>& TaskMgr::GetDataDict(bool can) { return can ? m_getcan : dynamic.GetDataDict(); }

bool TaskMgr::HasTask(int id) const {
  const Ptr<TaskItemData> task = dynamic.Get(id);
  return task && !task->CanNot();
}

bool TaskMgr::relationID(int configId) const {
  for (const Ptr<TaskItemData>& task : dynamic.getList()) {
    if (task->relationID(configId)) return true;
  }
  return false;
}

bool TaskMgr::MoveUpdate() {
  // Nothing changes the bag while the tasks look at it, and many of them may wait for the same goods.
  _bagCounts.emplace();
  // The destructor drops the counts on the early return too, so BagCount goes back to asking the
  // bag once the pass is over.
  struct Forget {
    std::optional<Dict<int, int>>& counts;
    ~Forget() { counts.reset(); }
  } forget{_bagCounts};
  for (const Ptr<TaskItemData>& task : dynamic.getList()) {
    if (task->MoveUpdate()) return true;
  }
  return false;
}

bool TaskMgr::FlipShowAllCanGetTask() {
  TaskUIMgr::showAllCanGetTask = !TaskUIMgr::showAllCanGetTask;
  return TaskUIMgr::showAllCanGetTask;
}

int TaskMgr::BagCount(int itemId) {
  std::optional<Dict<int, int>>& counts = Inst()._bagCounts;
  if (!counts) return BagMgr::Inst().GetBagItemCount(itemId, ItemBindType::All);
  // A count of zero is remembered as well, because the lookup gives a pointer and not the number.
  // Three tasks waiting for the same item cost one count of the bag.
  if (const int* known = counts->Find(itemId)) return *known;
  const int count = BagMgr::Inst().GetBagItemCount(itemId, ItemBindType::All);
  counts->Set(itemId, count);
  return count;
}

bool TaskMgr::canGetTask_104(bool) const {
  const auto guild = dynamic.getDynamicType(enumTaskDynamic::Union);
  if (!guild || !guild->dynamic) return false;
  const Ptr<ProtoBuf::Union_SyncInfoRsp> membership = GuildData::Instance().UnionSyncData();
  const int duty = membership ? membership->union_duty() : 0;
  // A lower duty number passes more easily: a row with guildPosition 3 accepts duties up to 3 and
  // refuses 4.
  return guild->dynamic->guildPosition >= duty;
}

void TaskMgr::LevelUp(uint32_t, uint32_t) {
  for (const Ptr<TaskItemData>& task : dynamic.getList()) task->LevelUp();
  dynamic.LevelUp();
  MainTrackerMgr::Inst().SetUpdateState(1);
  // Before the list is applied the accepted tasks are not known yet; ApplyList refreshes the
  // offers itself at its end.
  if (reqStatus == 2) TaskCanGet::Inst().updateCanGet();
}

void TaskMgr::campChange() { TaskCanGet::Inst().updateCanGet(); }
void TaskMgr::guildChange() { TaskCanGet::Inst().updateCanGet(); }

void TaskMgr::LoadSceneFinished() {
  // Checks the tasks at once instead of queueing them, so the pause between passes does not delay
  // a newly loaded scene.
  for (const Ptr<TaskItemData>& task : dynamic.getList()) task->checkMapCreat();
  TaskListUI::hasChangeScene = true;
  PlayerAction::pause = false;
}

void TaskMgr::tryChange(int condType, int npcId) {
  for (const Ptr<TaskItemData>& task : dynamic.getList()) {
    const bool has = task->needConds.FindIndex([&](const Ptr<TaskComplex>& c) { return c->type_0 == condType; }) >= 0;
    // One request per task, even if several of its conditions have this type.
    if (has) TaskNet::TryNPC(task->dynamicId, static_cast<uint64_t>(npcId), condType);
  }
}

void TaskMgr::addMapCreat(const Ptr<TaskItemData>& task) {
  // Several records for the same object before a pass queue it once. The key is the address, so a
  // newly built object for the same id gets its own entry; the queue's pointer keeps that address
  // from being reused meanwhile.
  if (_inMapCreat.insert(task.Get()).second) _mapCreat.Add(task);
}

}  // namespace kelm
