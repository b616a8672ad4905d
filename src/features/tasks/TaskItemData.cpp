#include "features/tasks/TaskItemData.h"

#include <algorithm>
#include "base/Text.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "config/tables/Taskdynamic.h"
#include "core/Log.h"
#include "features/tasks/MainTrackerData.h"
#include "features/tasks/MainTrackerMgr.h"
#include "features/tasks/NpcLogic.h"
#include "features/tasks/NpcMultiFunction.h"
#include "features/tasks/TaskDynamicByType.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/TaskStatic.h"
#include "features/tasks/TaskTypeInfo.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WinID.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

TaskItemData::TaskItemData() : mainTracker(New<MainTrackerData>()) {}

void TaskItemData::status(enumTaskStatus value) { _status = value; }
int TaskItemData::taskType() const {
  if (dynamic) return dynamic->taskType;
  return config ? config->type : 0;
}
int TaskItemData::fly() const { return dynamic ? dynamic->fly : 0; }
int TaskItemData::subnpcId() const { return config ? config->subnpc : 0; }
bool TaskItemData::campchangeRemove() const { return false; }
bool TaskItemData::CanNot() const { return false; }
std::string TaskItemData::GetTaskName() const { return config ? config->name : std::string(); }
std::string TaskItemData::ToString() const { return {}; }
void TaskItemData::_updateReceCond() {}
void TaskItemData::SetConfig(const Row<TaskDataConfig>& row) { config = row; }
void TaskItemData::execCondCount(int) {}
void TaskItemData::SetConds(const List<ProtoBuf::CItemInfo>*) {}
void TaskItemData::SetCondsDef() {}
void TaskItemData::trackerSet(TaskComplex&, const std::string*) {}
void TaskItemData::trackerSet(std::string&, TaskComplex&) {}
void TaskItemData::execCondTracker() {}
void TaskItemData::UpdateMainTracker() {}
void TaskItemData::UpdateCondTracker() {}
void TaskItemData::execMaintracker() {}
void TaskItemData::LevelUp() {}
void TaskItemData::onChange(bool, bool) {}
void TaskItemData::onGet(bool) {}
void TaskItemData::onComplete(bool) {}
void TaskItemData::onFailed(bool, bool) {}
void TaskItemData::onSubmit() {}
void TaskItemData::onGiveUp() {}
bool TaskItemData::relationID(int) const { return false; }
bool TaskItemData::MoveUpdate() { return false; }
void TaskItemData::checkMapCreat() {}
std::string TaskItemData::__s(const std::string& text) { return text; }
void TaskItemData::DoTrackerQueue(const Ptr<MainTrackerData>&) {}

// What a task does: tracking it, accepting, handing in, giving up and changing its conditions. The status itself
// changes only when the server's record arrives.

namespace {

// Two tasks whose level block sends the player to the daily NPC rather than to the level link.
constexpr int kLevelBlockedToDaily[] = {313903015, 313903010};
constexpr int kDailyNpc = 240150160;
constexpr int kConstLevelLink = 130100204;
constexpr int kMsgNoStepLeft = 1025;
constexpr int kBountyCategory = 102;
constexpr int kMainLine = 1;
constexpr int kSubmitByPanel = 2;

bool Finished(const TaskComplex& condition) { return condition.curValue >= condition.finValue_2; }

}  // namespace

Ptr<TaskComplex> TaskItemData::GetNeedTrackLogic() const {
  if (status() != enumTaskStatus::HasGet) return nullptr;
  for (const auto& condition : needConds) {
    if (condition->isOn()) return condition;
  }
  return nullptr;
}

Ptr<TaskComplex> TaskItemData::CanGet() const {
  if (!config) return nullptr;
  for (const auto& requirement : config->m_rece) {
    if (!requirement->logic) requirement->logic = TaskStatic::Inst().getRece(requirement->type_0, true);
    if (requirement->logic && !requirement->logic->CanGet(*requirement)) return requirement;
  }
  return nullptr;
}

Ptr<TaskComplex> TaskItemData::GetReceCond(int receType) const {
  return config ? TaskDataConfig::GetListType(receType, config->m_rece) : nullptr;
}

bool TaskItemData::CanChange(int id) {
  for (const auto& condition : needConds) {
    if (condition->isOn() && condition->logic && condition->logic->CanChange(id, *condition)) return true;
  }
  return false;
}

bool TaskItemData::CanPutRewardsIntoBag(bool showMsg) {
  if (!config) return true;
  const bool option = config->m_subOptional.Count() > 0;
  List<Ptr<TaskComplex>> items;
  for (const auto& reward : option ? config->m_subOptional : config->m_sub) {
    if (TaskTypeInfo::IsSelfItemOrEquip(*reward)) items.Add(reward);
  }
  return TaskTypeInfo::CanGetTaskRewards(items, option, showMsg);
}

bool TaskItemData::_canGiveUp() {
  if (progressData) return progressData->canGiveUp();
  if (taskType() == 5) return true;
  if (taskType() == kMainLine) return false;
  if (configChapter && configChapter->recetype == static_cast<int>(enumTask_recetype::auto_)) return false;
  return !TaskStatic::isChoicTask(*this);
}

bool TaskItemData::TryGet() {
  if (CanGet() || CanNot()) return false;
  TaskNet::TryGet(Share(this));
  return true;
}

bool TaskItemData::TrySubmit(int index, bool checkBag, bool fromTaskUI) {
  if (status() != enumTaskStatus::Complete) return false;
  if (checkBag && !CanPutRewardsIntoBag(true)) return false;
  NpcLogic& npc = NpcLogic::Inst();
  if (taskType() == kBountyCategory) {
    npc.SetUI(false, WinID::NPC);
    PlayerAction::Reset(false);
    UIMgr::Inst().Open(WinID::TaskUI_102);
  } else if (!config || config->subtype != kSubmitByPanel || fromTaskUI) {
    TaskNet::TrySubmit(dynamicId, index);
    npc.SetUI(false, WinID::NPC);
  } else {
    npc.SetUI(false, WinID::NPC);
    UIMgr::Inst().Open(WinID::Task);
  }
  return true;
}

bool TaskItemData::TryGiveUp() {
  TaskNet::TryGiveUp(dynamicId);
  return true;
}

Ptr<TaskComplex> TaskItemData::TryChange(int id) {
  for (const auto& condition : needConds) {
    if (condition->isOn() && condition->logic && condition->logic->TryChange(id, *condition)) return condition;
  }
  return nullptr;
}

void TaskItemData::ToPlane() {
  if (config) TaskNet::OpenPlane(static_cast<uint32_t>(config->openplane), 0);
}

void TaskItemData::DoTracker(int index) {
  if (TaskNet::id2Server() != 0) return;
  PlayerAction::Stop_mapfind(false, false);
  PlayerAction::SetAutoTask(Share(this), false);
  TaskNet::toPlaneId = 0;

  if (CanNot()) {
    if (TaskNet::noTips) return;
    if (std::ranges::find(kLevelBlockedToDaily, dynamicId) != std::end(kLevelBlockedToDaily)) {
      MapFindCross::Inst().StartNpc(kDailyNpc, MapFindCross::kWalk, 0);
    } else {
      NpcMultiFunction::OpenLinkConst(kConstLevelLink);
    }
    MainTrackerMgr::clearSelectData(true);
    return;
  }
  if (progressData && !progressData->CanDoTracker()) return;
  if (!config) return;

  switch (status()) {
    case enumTaskStatus::CanGet:
      if (config->recenpc != 0) {
        MapFindCross::Inst().StartNpc(config->recenpc, MapFindCross::kWalk, 0);
      } else {
        NpcLogic::Inst().execTaskItem(Share(this), false);
      }
      break;
    case enumTaskStatus::Fail:
      TaskUIMgr::openParm->appointedTask = dynamicId;
      UIMgr::Inst().Open(WinID::Task, TaskUIMgr::openParm);
      MainTrackerMgr::clearSelectData(true);
      break;
    case enumTaskStatus::Complete: {
      if (TaskNet::OpenPlane(static_cast<uint32_t>(config->trackplane), TaskType::mapDuplicateMsgid)) return;
      const int subnpc = subnpcId();
      if (subnpc == 0 || UIMgr::Inst().GetWinShow(WinID::NPC)) {
        NpcLogic::Inst().execTaskItem(Share(this), false);
      } else {
        MapFindCross::Inst().StartNpc(subnpc, fly(), TaskType::mapDuplicateMsgid);
      }
      break;
    }
    case enumTaskStatus::HasGet: {
      if (TaskNet::OpenPlane(static_cast<uint32_t>(config->openplane), 0)) return;
      const Ptr<TaskComplex>& tracker = config->m_tracker;
      if (tracker) {
        if (const Ptr<TaskType> kind = TaskStatic::Inst().getCond(tracker->type_0, false)) {
          kind->Dotracker(*tracker);
          break;
        }
      }
      Ptr<TaskComplex> condition;
      if (index < 0 || index >= needConds.Count()) {
        condition = GetNeedTrackLogic();
        if (!condition) {
          Log::Info("{0}", ReplaceAll(TaskStatic::getTaskmsg(kMsgNoStepLeft, ""), "u", std::to_string(config->id)));
          return;
        }
      } else {
        condition = needConds[index];
        if (Finished(*condition)) return DoTracker(-1);
      }
      if (condition->logic) condition->logic->Dotracker(*condition);
      break;
    }
    default:
      return;
  }
  TaskNet::noTips = true;
}

void TaskItemData::autoTracker() {
  if (taskType() != kMainLine || CanNot()) return;
  const Ptr<TaskComplex> next = GetNeedTrackLogic();
  if (!next || next->type_0 != TaskStatic::newGuideId) return;
  PlayerAction::SetAutoTask(Share(this), false);
  PlayerAction::Start_task();
}

void TaskItemData::tryAutoSubmit() {
  if (status() != enumTaskStatus::Complete || TaskNet::id2Server() == dynamicId) return;
  Ptr<TaskComplex> out;
  TaskStatic::execWithNpc(Share(this), 0, true, out, true, false);
}

void TaskItemData::TryFailed() {}
void TaskItemData::AfterCondDlg(int) {}

int TaskItemData::getIconSign(int npcId) {
  if (CanNot() || !config) return 0;
  switch (status()) {
    case enumTaskStatus::CanGet:
      return npcId == config->recenpc ? 1 : 0;
    case enumTaskStatus::HasGet:
      for (const auto& condition : needConds) {
        if (condition->logic && condition->logic->relationID(*condition, npcId)) return 3;
      }
      return npcId == subnpcId() ? 2 : 0;
    case enumTaskStatus::Complete:
      return npcId == subnpcId() ? 3 : 0;
    default:
      return 0;
  }
}

int TaskItemData::getIconSign(int npcId, int& signLevel) {
  const int level = getIconSign(npcId);
  if (level > signLevel) signLevel = level;
  return level;
}

}  // namespace kelm
