/*
 * Holds one task: its config row, status, conditions and tracker entry, and what happens when the
 * player or the server acts on it. SetConfig and SetConds fill the record, execCondTracker and
 * UpdateMainTracker turn the conditions into tracker lines, and the on... hooks run the side
 * effects of a change. The Try... methods and DoTracker start the player's side: requests, walking
 * and windows. needConds, m_maps and the tracker's lists are matched by index, so a change in the
 * number of conditions has to reach them all.
 */
#include "features/tasks/TaskItemData.h"

#include <algorithm>
#include "base/Format.h"
#include "base/Text.h"
#include "combat/autofight/FightHelper.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktracker.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/PlotAnimation.h"
#include "features/tasks/TaskCanGet.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/TaskStringDefine.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskChangeTipsUI.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "protocol/Missions.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WinID.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/SceneSprite.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

constexpr int kMsgLevelBlocked = TaskStringDefine::TASK_TIP_NeedLevel;

// The text of a task's own tracker column and of the tracker rows drop their counts; the tracker adds its own.
std::string WithoutCounts(const std::string& text) { return ReplaceAll(ReplaceAll(text, "(n/m)", ""), "n/m", ""); }

}  // namespace

TaskItemData::TaskItemData() : mainTracker(New<MainTrackerData>()) {
  mainTracker->data = Ref<TaskItemData>(this);
  mainTracker->selectedAction = {this, &TaskItemData::DoTrackerQueue};
}

// Also sets the state shown by the tracker entry. Writing _status directly would leave the two
// apart.
void TaskItemData::status(enumTaskStatus value) {
  _status = value;
  mainTracker->state = TaskTypeInfo::getStatus(value, false, nullptr);
}

int TaskItemData::taskType() const {
  // The dynamic row outranks the config row; with neither, the type is 0.
  if (dynamic) return dynamic->taskType;
  return config ? config->type : 0;
}

int TaskItemData::fly() const { return dynamic ? dynamic->fly : 0; }

int TaskItemData::subnpcId() const {
  // The row's own NPC comes first, then the category's choice. 0 means there is no one to hand in
  // to, and both UpdateMainTracker and DoTracker branch on that.
  if (config && config->subnpc != 0) return config->subnpc;
  return progressData ? progressData->getSubNPC(*this) : 0;
}

bool TaskItemData::campchangeRemove() const {
  // True for dynamic tasks of a type above 2 and for tasks whose row names a camp.
  return (dynamic && dynamic->taskType > 2) || (config && config->campID() != 0);
}

bool TaskItemData::CanNot() const {
  const auto player = GameData::playerProperty();
  // True means the player's level is too low. It is false when the player or the config is absent,
  // so after a true answer config may be dereferenced, as UpdateMainTracker does.
  return player && config && static_cast<int64_t>(player->level()) < config->lv();
}

std::string TaskItemData::GetTaskName() const { return config ? config->name : std::string(); }

std::string TaskItemData::ToString() const {
  return config ? Format("{0}={1}", config->id, config->name) : TypeName(typeid(*this));
}

void TaskItemData::_updateReceCond() {
  if (!config) return;
  for (const Ptr<TaskComplex>& requirement : config->m_rece) {
    // TaskDynamic::checkConfig parses the requirements of quest rows anew, which makes new
    // objects, so their logic has to be attached again.
    requirement->logic = TaskStatic::Inst().getRece(requirement->type_0, true);
  }
}

void TaskItemData::SetConfig(const Row<TaskDataConfig>& row) {
  config = row;
  if (!row) return;
  row->GetDataConfig();
  _updateReceCond();
  configChapter = ConfigMgr::Inst().Task.taskChapter.GetData(row->chapter);
}

// Brings needConds to the given length while keeping the objects already there. From 1 to 3 it
// adds entries 1 and 2, each copied from the config condition at the same index if there is one;
// from 3 to 1 it drops the last two. A negative count empties the list.
void TaskItemData::execCondCount(int count) {
  while (needConds.Count() < count) {
    const int at = needConds.Count();
    auto condition = New<TaskComplex>();
    if (config && at < config->m_cond.Count()) condition->copy(*config->m_cond[at]);
    condition->data(this);
    needConds.Add(condition);
  }
  while (needConds.Count() > std::max(count, 0)) needConds.RemoveAt(needConds.Count() - 1);
}

void TaskItemData::SetConds(const List<ProtoBuf::CItemInfo>* conds) {
  // None and empty differ: a null list takes the conditions from the config row, while an empty
  // one removes them all.
  if (!conds) {
    SetCondsDef();
    return;
  }
  // Makes sure that needConds[i] exists for every record read below.
  execCondCount(conds->Count());
  for (int i = 0; i < conds->Count(); ++i) {
    const ProtoBuf::CItemInfo& record = (*conds)[i];
    TaskComplex& condition = *needConds[i];
    condition.type_0 = static_cast<int>(record.type());
    condition.id_1 = static_cast<int32_t>(record.id());
    condition.finValue_2 = static_cast<int>(record.finValue());
    condition.param1_3 = static_cast<int>(record.parma1());
    condition.param2_4 = static_cast<int>(record.parma2());
    condition.param3_5 = static_cast<int>(record.parma3());
    condition.logic = TaskStatic::Inst().getCond(condition.type_0, true);
    condition.curValue = static_cast<int>(record.curValue());
    condition.data(this);
    // Called last, when the type, goal, current value and owner are all in place for the kind to
    // work with.
    condition.logic->serverUpdateCond(condition);
  }
}

void TaskItemData::SetCondsDef() {
  const int count = config ? config->m_cond.Count() : 0;
  execCondCount(count);
  for (int i = 0; i < count; ++i) {
    TaskComplex& condition = *needConds[i];
    condition.copy(*config->m_cond[i]);
    condition.data(this);
    condition.logic = TaskStatic::Inst().getCond(condition.type_0, true);
    condition.curValue = 0;
    // The copied goal is replaced by what the kind works out from the condition, so it may differ
    // from the number in the row.
    condition.finValue_2 = condition.logic->getFinValue(condition);
  }
}

// Fills a condition's display texts. A given text serves as both tracker and bar text and leaves
// trackerNumber as it was; without one, the tracker row of the condition's type supplies all
// three.
void TaskItemData::trackerSet(TaskComplex& condition, const std::string* text) {
  std::string filled;
  if (!text) {
    if (const auto row = ConfigMgr::GetTasktrackerTasktrackerCfg(condition.type_0)) {
      condition.tracker = row->tasktarget;
      trackerSet(condition.tracker, condition);
      condition.trackerbar = row->tracker;
      trackerSet(condition.trackerbar, condition);
      condition.trackerNumber = row->willgetmsg;
      trackerSet(condition.trackerNumber, condition);
      return;
    }
    // With no tracker row the bare numbers are shown: type 3, id 1001, goal 5 and first parameter
    // 0 give "3 1001 5 0".
    filled = Format("{0} {1} {2} {3}", condition.type_0, condition.id_1, condition.finValue_2, condition.param1_3);
  } else {
    filled = *text;
  }
  trackerSet(filled, condition);
  condition.tracker = filled;
  condition.trackerbar = filled;
}

void TaskItemData::trackerSet(std::string& text, TaskComplex& condition) {
  if (text.empty()) return;
  // The count marks go before the kind fills in the rest. The bracketed form is removed first, as
  // taking out "n/m" alone would leave "()" behind.
  text = WithoutCounts(text);
  if (condition.logic) text = condition.logic->execTracker(text, condition);
}

void TaskItemData::execCondTracker() {
  // The row's own tracker text replaces that of the first condition only; the others use the row
  // of their type.
  const bool ownFirst = config && !config->tracker.empty() && needConds.Count() > 0;
  for (int i = 0; i < needConds.Count(); ++i) {
    trackerSet(*needConds[i], ownFirst && i == 0 ? &config->tracker : nullptr);
  }
  UpdateMainTracker();
}

void TaskItemData::UpdateMainTracker() {
  MainTrackerData& entry = *mainTracker;
  entry.inittracker();
  // Adds to all three lists, with an empty count, so that they stay equally long and an index
  // means the same line in each.
  const auto oneLine = [&](const std::string& text) {
    entry.trackerbar.Add(text);
    entry.trackerState.Add({});
    entry.tracker.Add(text);
  };
  // The level block is checked first, so a blocked task shows the needed level whatever its status
  // is.
  if (CanNot()) {
    oneLine(TaskStatic::getTaskmsg(kMsgLevelBlocked, {}, ToText(config->lv())));
    return;
  }
  // A complete task without a hand-in NPC goes on to the condition lines below.
  if (_status == enumTaskStatus::Complete && subnpcId() != 0) {
    oneLine(TaskStatic::getstrToNpc(subnpcId()));
    return;
  }
  for (const Ptr<TaskComplex>& condition : needConds) {
    entry.trackerbar.Add(condition->trackerbar);
    entry.trackerState.Add(condition->GetProgress("/", false));
    entry.tracker.Add(condition->tracker);
  }
}

void TaskItemData::UpdateCondTracker() {
  if (CanNot()) return;
  List<std::string>& counts = mainTracker->trackerState;
  // The shorter list sets the limit, because the entry may hold one single line while the task has
  // several conditions.
  for (int i = 0; i < std::min(needConds.Count(), counts.Count()); ++i)
    counts[i] = needConds[i]->GetProgress("/", false);
  MainTrackerMgr::Inst().SetUpdateState(1);
}

void TaskItemData::execMaintracker() {
  // Rebuilds the lines first; the heading fields follow, and UpdateView comes at the end when
  // everything it may show is set.
  execCondTracker();
  MainTrackerData& entry = *mainTracker;
  entry.id = dynamicId;
  entry.typeName =
      Utility::changeEnterString(dynamic ? dynamic->showType : TaskStatic::Get(config ? config->showtype : 0));
  entry.name = GetTaskName();
  if (progressData) {
    if (const std::string progress = progressData->progress(); !progress.empty()) {
      // A task "Patrol" with progress "3/10" is shown as "Patrol (3/10)".
      entry.name += Format(" ({0})", progress);
    }
  }
  entry.typeTitle = configChapter ? configChapter->name : std::string();
  entry.totalTime = config ? config->timeoff : 0;
  entry.map = TaskTypeInfo::getMapName(*this);
  entry.UpdateView(static_cast<uint32_t>(_status));
}

void TaskItemData::LevelUp() { UpdateMainTracker(); }

// Reacts to a new server record. The map objects and the taken chapter are brought up to date in
// any case; `none` suppresses the rest, and `first` selects whether the status must be Complete or
// HasGet for it to run.
void TaskItemData::onChange(bool first, bool none) {
  checkMapCreat();
  TaskCanGet::Inst().getTask(*this);
  if (none) return;
  if (_status != (first ? enumTaskStatus::Complete : enumTaskStatus::HasGet)) return;

  // Finds the condition that most likely moved. In a task under way, values 5/5 and 0/3 give index
  // 0, the one just finished, while 5/5 and 1/3 give index 1. If the first condition is still at 0
  // the index becomes -1 and the method ends below. If all are met, or the task is complete, the
  // last condition is used.
  int index = needConds.Count() - 1;
  if (_status == enumTaskStatus::HasGet) {
    for (int i = 0; i < needConds.Count(); ++i) {
      const TaskComplex& condition = *needConds[i];
      if (condition.curValue == 0) {
        index = i - 1;
        break;
      }
      if (condition.curValue < condition.finValue_2) {
        index = i;
        break;
      }
    }
  }
  if (index < 0 || index >= needConds.Count()) return;

  const TaskComplex& condition = *needConds[index];
  // The bar texts are still those of the previous record, which may have had fewer conditions.
  const List<std::string>& bars = mainTracker->trackerbar;
  if (condition.logic && TaskStatic::canShowTips(*condition.logic) && index < bars.Count()) {
    TaskChangeTipsUI::addText(Format("{0}:{1}/{2}", __s(bars[index]), condition.curValue, condition.finValue_2));
  }
  const FightHelper& fight = FightHelper::Inst();
  // In a mission fight whose monsters do not include this condition's target, tracking moves on to
  // the first condition still open.
  if (fight.InMissionFight() && !fight.InMonsterDict(condition.id_1)) DoTracker(-1);
}

void TaskItemData::onGet(bool first) {
  if (!first || CanNot() || !progressData) return;
  // While isListcb is set the category is not told, yet the tracker entry is built all the same.
  if (!TaskNet::isListcb) progressData->onGet(Share(this));
  execMaintracker();
}

void TaskItemData::onComplete(bool) {
  const int rowId = config ? config->id : 0;
  NewGuideManager::Instance().CheckCompleteTaskTrigger(rowId);
  PlotAnimation::Inst().FilterOutCompleteTask(rowId);
  TaskMgr::execEffect(config, enumTaskStatus::Complete);
  if (config) TaskNet::TryClosePlane(static_cast<uint32_t>(config->complane));
}

void TaskItemData::onFailed(bool, bool isremove) {
  TaskMgr::removeAllEffect(config);
  // The effects are removed on every failure, but the category hears of it only when the task is
  // removed as well.
  if (isremove && progressData) progressData->onFailed(Share(this));
}

void TaskItemData::onSubmit() {
  if (progressData) progressData->onSubmit(Share(this));
  if (config && config->trackplane == 0) TaskNet::OpenPlane(0, 0);
  TaskMgr::execEffect(config, enumTaskStatus::Submit);
  TaskTypeInfo::RewardShowInChatSystemChannel(*this);
  // May open new chapters, if this task was the last one of its chapter.
  TaskCanGet::Inst().submitTask(*this);
}

void TaskItemData::onGiveUp() {
  if (progressData) progressData->onGiveUp(Share(this));
  // Takes back one count of the chapter, unless its savetype keeps it, and works out the offers
  // again.
  TaskCanGet::Inst().giveupTask(*this);
}

bool TaskItemData::relationID(int configId) const {
  if (_status != enumTaskStatus::HasGet) return false;
  for (const Ptr<TaskComplex>& condition : needConds) {
    // A condition already met no longer ties the task to the id, even if its kind would match it.
    if (condition->curValue < condition->finValue_2 && condition->logic &&
        condition->logic->relationID(*condition, configId)) {
      return true;
    }
  }
  return false;
}

bool TaskItemData::MoveUpdate() {
  if (_status == enumTaskStatus::Complete) return false;
  for (const Ptr<TaskComplex>& condition : needConds) {
    // Stops at the first condition that reports true; those after it are not asked in this call.
    if (condition->curValue < condition->finValue_2 && condition->logic && condition->logic->MoveUpdate(*condition)) {
      return true;
    }
  }
  return false;
}

void TaskItemData::checkMapCreat() {
  if (CanNot()) return;
  // m_maps[i] belongs to needConds[i]. When the number changes that link is lost, so all entries
  // start over as null.
  if (m_maps.Count() == 0 || m_maps.Count() != needConds.Count()) {
    m_maps.Clear();
    for (int i = 0; i < needConds.Count(); ++i) m_maps.Add(nullptr);
  }
  if (_status != enumTaskStatus::HasGet) {
    for (int i = 0; i < m_maps.Count(); ++i) m_maps[i] = nullptr;
    return;
  }
  bool made = false;
  for (int i = 0; i < needConds.Count(); ++i) {
    TaskComplex& condition = *needConds[i];
    if (!condition.isOn() || !condition.logic) continue;
    Ref<SceneSprite> old = m_maps[i];
    // A released sprite is treated as none, so the kind is not handed an object that is already
    // gone.
    if (old && old->isRelease()) old = nullptr;
    m_maps[i] = condition.logic->checkMapCreat(condition, old);
    made = made || m_maps[i];
  }
  // The player is touched only if at least one condition has an object on the map.
  if (made) {
    if (const Ref<Player> player = GameData::player()) player->SetMoveUpdate(false, true);
  }
}

std::string TaskItemData::__s(const std::string& text) {
  // Takes the colour marks out of a tracker text so that the tip shows the plain words.
  return ReplaceAll(ReplaceAll(text, TaskType::_color_, ""), TaskType::_color_e, "");
}

void TaskItemData::DoTrackerQueue(const Ptr<MainTrackerData>&) { PlayerAction::Start_task(); }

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

// Reaching or passing the goal counts, so 7 of 5 is finished too.
bool Finished(const TaskComplex& condition) { return condition.curValue >= condition.finValue_2; }

}  // namespace

// The step to do next: the first condition that is on. None for a task that is not under way.
Ptr<TaskComplex> TaskItemData::GetNeedTrackLogic() const {
  if (status() != enumTaskStatus::HasGet) return nullptr;
  for (const auto& condition : needConds) {
    if (condition->isOn()) return condition;
  }
  return nullptr;
}

// Returns the first requirement that is not met, so null is the good answer: the task may be
// accepted. Without a config there is nothing to check, and the result is null as well.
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
  // If there are rewards to choose from, the bag check looks at those and not at the fixed ones.
  // Rewards that are not the player's own items or equipment are left out.
  for (const auto& reward : option ? config->m_subOptional : config->m_sub) {
    if (TaskTypeInfo::IsSelfItemOrEquip(*reward)) items.Add(reward);
  }
  return TaskTypeInfo::CanGetTaskRewards(items, option, showMsg);
}

bool TaskItemData::_canGiveUp() {
  // A category decides alone. Without one the checks run in order, so type 5 is allowed before the
  // chapter's recetype or a choice task could forbid it.
  if (progressData) return progressData->canGiveUp();
  if (taskType() == 5) return true;
  if (taskType() == kMainLine) return false;
  if (configChapter && configChapter->recetype == static_cast<int>(enumTask_recetype::auto_)) return false;
  return !TaskStatic::isChoicTask(*this);
}

bool TaskItemData::TryGet() {
  // CanGet() returning something means a requirement is unmet, hence the refusal.
  if (CanGet() || CanNot()) return false;
  TaskNet::TryGet(Share(this));
  return true;
}

// True means the hand-in was taken up, which may be a request or just a window. Bounty tasks open
// their own window, and rows with subtype 2 open the task panel first.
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
    // The first condition that accepts the id ends the search, so one call changes at most one
    // condition.
    if (condition->isOn() && condition->logic && condition->logic->TryChange(id, *condition)) return condition;
  }
  return nullptr;
}

void TaskItemData::ToPlane() {
  if (config) TaskNet::OpenPlane(static_cast<uint32_t>(config->openplane), 0);
}

// Takes the player towards the task's next step. An index picks one condition; one out of range,
// such as -1, means the first that is still open. What happens depends on the status: go to the
// giver, open the task window, go to the hand-in NPC, or let the condition's kind act.
void TaskItemData::DoTracker(int index) {
  if (TaskNet::id2Server() != 0) return;
  PlayerAction::Stop_mapfind(false, false);
  // Set after the old route is stopped and before a new one starts, so the walk begun below runs
  // under this task.
  PlayerAction::SetAutoTask(Share(this), false);
  TaskNet::toPlaneId = 0;

  if (CanNot()) {
    // noTips is set at the end of a completed run; while it is on, the level block does not send
    // the player off again.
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
        // With no giver to walk to, the task is handled on the spot.
        NpcLogic::Inst().execTaskItem(Share(this), false);
      }
      break;
    case enumTaskStatus::Fail:
      TaskUIMgr::openParm->appointedTask = dynamicId;
      UIMgr::Inst().Open(WinID::Task, TaskUIMgr::openParm);
      MainTrackerMgr::clearSelectData(true);
      break;
    case enumTaskStatus::Complete: {
      // When a plane is opened the method ends here, without starting a walk and without setting
      // noTips.
      if (TaskNet::OpenPlane(static_cast<uint32_t>(config->trackplane), TaskType::mapDuplicateMsgid)) return;
      const int subnpc = subnpcId();
      // Walking is pointless if there is no NPC or if the NPC window is already open.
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
      // The row's own tracking target goes before the conditions, and even before the index asked
      // for, provided that its type has a kind.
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
        // A finished condition is swapped for the first open one. The call with -1 takes the
        // branch above, so it does not nest any further.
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
  // Starts by itself only if a main-line task's next step is of the new-guide type.
  if (!next || next->type_0 != TaskStatic::newGuideId) return;
  PlayerAction::SetAutoTask(Share(this), false);
  PlayerAction::Start_task();
}

void TaskItemData::tryAutoSubmit() {
  // No second attempt while id2Server() names this very task.
  if (status() != enumTaskStatus::Complete || TaskNet::id2Server() == dynamicId) return;
  Ptr<TaskComplex> out;
  TaskStatic::execWithNpc(Share(this), 0, true, out, true, false);
}

void TaskItemData::TryFailed() {}
void TaskItemData::AfterCondDlg(int) {}

// The mark an NPC shows for this task: 1 for its giver, 2 for the hand-in NPC while the task is
// under way, 3 for an NPC a condition concerns or the hand-in NPC once it is complete, and 0 for
// none.
int TaskItemData::getIconSign(int npcId) {
  if (CanNot() || !config) return 0;
  switch (status()) {
    case enumTaskStatus::CanGet:
      return npcId == config->recenpc ? 1 : 0;
    case enumTaskStatus::HasGet:
      for (const auto& condition : needConds) {
        // Asked before the hand-in NPC, so an NPC that is both gets 3 and not 2.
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
  // Keeps the highest mark over several tasks: from 0, results of 1, 3 and 2 leave signLevel at 3.
  // The return value is this task's mark alone.
  if (level > signLevel) signLevel = level;
  return level;
}

}  // namespace kelm
