/*
 * Holds the current adventure in the first entry of now and indexes the encounter rows by action
 * and by id. Server messages write that entry through _set, update hands it to the button control,
 * and net_get sends the player's answer. Clearing resets the entries in place and keeps them in
 * the list, so an id of 0, not an empty list, means that there is no adventure. execType only
 * filters actions against the rows and starts nothing itself.
 */
#include "features/tasks/encounters/TaskEncounter.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Constant.h"
#include "core/Log.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/tasks/TaskCanGet.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/encounters/EncounterTaskBtnControl.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Missions.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

namespace {

constexpr int kBranch = 2;
constexpr int kAccept = 1;
constexpr int kRefuse = 2;

}  // namespace

void TaskEncounter::AdvenData::reset() {
  id = 0;
  accepttime = 0;
  conf = nullptr;
  effect = false;
}

void TaskEncounter::init() {
  reset();
  // The rows are read once; a second pass would append each of them to its action's list again.
  if (!all.IsEmpty()) return;
  for (const auto& row : ConfigMgr::Inst().Task.encounter.configs()) {
    all.GetOrAdd(row->m_action->type_0).Add(row);
    allid.Set(row->id, row);
  }
}

void TaskEncounter::reset() {
  for (const auto& adventure : now) adventure->reset();
}

void TaskEncounter::update() {
  // Nothing is passed on during scene loading, a guide or a plot, so no new arrival starts then.
  if (!SceneMgr::Inst().IsLoadComplete() || NewGuideManager::Instance().IsRun || PlotTimeLine::IsRun) return;
  EncounterTaskBtnControl::TriggerEncounterTask(_get(0));
}

// One adventure at a time: an entry with an id blocks another, and so does a held branch task of
// the blocking show type.
bool TaskEncounter::canTrigger() {
  for (const auto& adventure : now) {
    if (adventure->id != 0) return false;
  }
  return !TaskMgr::Inst().dynamic.GetTaskByType(kBranch, kBlockingShowType);
}

bool TaskEncounter::execType(int actType, int, int, int) {
  if (!canTrigger()) return false;
  const auto* rows = all.Find(actType);
  if (!rows) return false;
  for (const auto& row : *rows) {
    // One startable row is enough, so the search stops at the first.
    if (_execTypeItem(*row)) return true;
  }
  return false;
}

bool TaskEncounter::_execTypeItem(const TaskEncounterConfig& row) {
  if (!TaskCanGet::Inst()._canget(static_cast<uint32_t>(row.chapter))) return false;
  for (const auto& condition : row.m_conds) {
    // The handler is looked up on first use and kept on the condition. A condition for which none
    // is found does not hold the row back.
    if (!condition->logic) condition->logic = TaskStatic::Inst().getRece(condition->type_0, false);
    if (condition->logic && !condition->logic->CanGet(*condition)) return false;
  }
  return true;
}

// An index equal to the count appends a blank entry, so _get(0) works on an empty list and callers
// get an object to read or fill.
Ptr<TaskEncounter::AdvenData> TaskEncounter::_get(int i) {
  if (i < now.Count()) return now[i];
  if (i > now.Count()) Log::Error("Encounter index {0} is out of range", i);
  return now.Add(New<AdvenData>());
}

Ptr<TaskEncounter::AdvenData> TaskEncounter::_set(int i, const AdventureProto& p) {
  const auto adventure = _get(i);
  adventure->id = p.adventure_id();
  adventure->accepttime = static_cast<uint32_t>(p.adventure_time());
  // An id that the table lacks leaves no row here, and the button control then goes idle.
  adventure->conf = allid.GetOr(static_cast<int>(p.adventure_id()));
  return adventure;
}

uint32_t TaskEncounter::restTime(int i) { return GameData::Inst().CurTime() - _get(i)->accepttime; }

int TaskEncounter::timeout() {
  const auto row = ConfigMgr::GetConstantConstantCfg(kTimeoutConstant);
  return row ? row->constantdata : kDefaultTimeout;
}

void TaskEncounter::net_init(const AdventureProto& rsp) {
  reset();
  _set(0, rsp)->effect = true;
}

void TaskEncounter::net_update(const AdventureProto& rsp) {
  // Unlike a plain reset, init also fills the tables if they are still empty, so that _set can
  // find the row by its id.
  init();
  _set(0, rsp)->effect = false;
}

void TaskEncounter::net_getrsp(const Adventure_AcceptRsp& rsp) {
  // After a refusal the adventure is kept, so it can still be answered.
  if (!RefusedWithMessage(rsp.retcode())) reset();
}

void TaskEncounter::net_get(bool isgiveup) {
  const auto adventure = _get(0);
  // Without an adventure there is nothing to answer, and no request is sent.
  if (adventure->id == 0) return;
  Adventure_AcceptReq request;
  request.set_adventure_id(adventure->id);
  request.set_type(isgiveup ? kRefuse : kAccept);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

}  // namespace kelm
