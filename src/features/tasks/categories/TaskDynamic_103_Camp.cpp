/*
 * Deals the camp cards into pools, computes what a card pays by its quality, and tells the card
 * window about changes through signals and flags. TryOpenWindow sets needOpenWindow and asks the
 * server for the cards; pbPool then rebuilds pools and sets selectedDynamicId from the task the
 * player holds. A hand-in at the camp's own NPC opens the window again, while a give-up or a
 * failure clears the selection and fires UpUIDataCallBack. initData must have filled mapNpcId, or
 * the NPC lookups fall back to the base class and a hand-in opens no window.
 */
#include "features/tasks/categories/TaskDynamic_103_Camp.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Link.h"
#include "config/tables/Npc.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktype.h"
#include "features/camp/CampMgr.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcLogic.h"
#include "protocol/Missions.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

TASK_CATEGORY(TaskDynamic_103_Camp, 103);

namespace {

// Constants of the camp tasks.
constexpr int SuperDiceCost = 130100037;
constexpr int MaxDiceUse = 130100089;
constexpr int MaxCampBoxCollect = 130100090;
constexpr int CampTaskNPCs = 130100238;  // the link row whose parameter lists the camp task NPCs
constexpr int kTaskMsgNoCamp = 1033;
constexpr int kExperience = 106;
constexpr int kRewardOfAttribute = 2;

// Without a player object the level is 0, so the level terms of the reward formula drop out for a
// positive exponent.
int PlayerLevel() {
  const auto self = GameData::playerProperty();
  return self ? static_cast<int>(self->level()) : 0;
}

int PropertyCamp() {
  const auto self = GameData::playerProperty();
  return self ? static_cast<int>(self->campID()) : 0;
}

// Comma-separated numbers; a piece that does not read as one is 0.
List<float> Floats(const std::string& text) {
  List<float> values;
  for (const std::string& piece : Split(text, ',')) values.Add(ParseFloat(Trim(piece)).value_or(0.0f));
  return values;
}

}  // namespace

void TaskDynamic_103_Camp::initData() {
  diamondCost = ConfigMgrEx::GetConstant(SuperDiceCost, diamondCost);
  maxRefreshTimes = ConfigMgrEx::GetConstant(MaxDiceUse, maxRefreshTimes);
  maxBoxes = ConfigMgrEx::GetConstant(MaxCampBoxCollect, maxBoxes);
  mapNpcId.Clear();
  const auto link = ConfigMgr::GetLinkLinkCfg(ConfigMgrEx::GetConstant(CampTaskNPCs, 0));
  // mapNpcId is already empty here, so without the link row no NPC of an earlier load remains.
  if (!link) return;
  const std::vector<std::string> pieces = Split(link->functionParameter, ',');
  for (const std::string& piece : pieces) {
    const auto npc = ConfigMgr::GetNpcNpcCfg(ParseInt(Trim(piece)).value_or(0));
    // One NPC is kept per camp: when the link row names two of the same camp, the later one
    // replaces the earlier.
    if (npc) mapNpcId.Set(npc->npcCamp, npc->npcID);
  }
}

void TaskDynamic_103_Camp::reset() {
  current = 0;
  selectedDynamicId = -1;
  closeDataUpdate = false;
  hasBackToLogin = true;
}

void TaskDynamic_103_Camp::DataFresh(int freshType) {
  // Clears just the count; the selection and the window flags are left to reset.
  if (freshType == 1) current = 0;
}

int TaskDynamic_103_Camp::getSubNPC(const TaskItemData& task) {
  const int camp = PropertyCamp();
  return mapNpcId.Contains(camp) ? mapNpcId[camp] : TaskDynamicByType::getSubNPC(task);
}

bool TaskDynamic_103_Camp::canShowButton(int npcid) {
  const auto npc = ConfigMgr::GetNpcNpcCfg(npcid);
  return !(npc && npc->npcCamp > 0 && npc->npcCamp != CampMgr::Inst().CampID());
}

bool TaskDynamic_103_Camp::selectNPC() {
  TryOpenWindow();
  return false;
}

void TaskDynamic_103_Camp::TryOpenWindow() {
  const int camp = CampMgr::Inst().CampID();
  // Camps 0 and 3 both count as having no camp and get the message instead of a request.
  if (camp != 0 && camp != 3) {
    // Set before the request goes out, so that the flag is in place whenever the answer comes.
    needOpenWindow = true;
    TaskNet::GetCampTaskListFromServer();
  } else {
    AlertMgr::Inst().Show(AlertType::MSG, TaskStatic::getTaskmsg(kTaskMsgNoCamp, ""));
  }
}

void TaskDynamic_103_Camp::ResetUIData() { resetUIdataCallBack(); }

// Returns the first match in the container's order, which rests on the player holding at most one
// camp task.
Ptr<TaskItemData> TaskDynamic_103_Camp::hasGetCampTask() const {
  for (const Ptr<TaskItemData>& task : TaskMgr::Inst().dynamic.getList()) {
    if (task->taskType() == static_cast<int>(enumTaskDynamic::Camp)) return task;
  }
  return nullptr;
}

// Experience is pulled out of the id order: 200 sorts before 106 although it is greater, while 101
// and 103 compare as plain numbers.
int Task103_RewardsCompare::operator()(const Ptr<TaskComplex>& a, const Ptr<TaskComplex>& b) const {
  if (a->id_1 != kExperience && b->id_1 != kExperience) return a->id_1 < b->id_1 ? -1 : (a->id_1 > b->id_1 ? 1 : 0);
  return a->id_1 == kExperience ? 1 : -1;
}

// A reward is ratio * (level^a0 * a1 + level * a2 + a3) * a4, rounded down. At level 10 with info
// "2,1,5,50,1" and ratio 1.5 this is 100 + 50 + 50 = 200, times 1.5 = 300. Without a type row the
// list comes back unchanged.
List<Ptr<TaskComplex>>& TaskDynamic_103_Camp::GetTaskRewardByQuality(List<Ptr<TaskComplex>>& list, int quality) {
  List<Ptr<TaskComplex>> rewards;
  if (tasktypeConfig) {
    const float level = static_cast<float>(PlayerLevel());
    for (const TasktypeTasktypeRewardConfig& row : tasktypeConfig->reward) {
      const List<float> info = Floats(row.info);
      // A missing piece reads as 0. For the fifth one, which multiplies the whole sum, that makes
      // the reward 0.
      const auto a = [&](int k) { return k < info.Count() ? info[k] : 0.0f; };
      const List<float> ratios = Floats(row.ratio);
      // Quality counts from 1, so quality 2 takes the second ratio; a quality outside the list
      // pays the plain amount.
      const float r = quality >= 1 && quality <= ratios.Count() ? ratios[quality - 1] : 1.0f;
      // The same order of float operations as the other categories' rewards.
      const float p = std::pow(level, a(0));
      float s = p * a(1) + level * a(2);
      s = s + a(3);
      s = r * s;
      s = s * a(4);
      auto reward = New<TaskComplex>();
      reward->type_0 = kRewardOfAttribute;
      reward->id_1 = row.type;
      // Rounding down is why the order of the float steps matters: a sum that lands just under 300
      // pays 299.
      reward->finValue_2 = FloorToInt(s);
      rewards.Add(reward);
    }
  }
  // Sorted before it is appended, so entries that the caller already had in the list keep their
  // places in front.
  rewards.Sort(r_compare);
  list.AddAll(rewards);
  return list;
}

void TaskDynamic_103_Camp::pbPool(const List<ProtoBuf::CMissionTrack>& list) {
  pools.Clear();
  const Ptr<TaskItemData> held = hasGetCampTask();
  // The held task decides the selection on every list, so a drawn card that is not held is
  // deselected here.
  selectedDynamicId = held ? held->dynamicId : -1;
  List<int> listed;
  for (const ProtoBuf::CMissionTrack& track : list) {
    const auto card = TaskDynamic::GetTaskItemData(
        static_cast<int>(track.missionId()), static_cast<int>(track.dynamicid()), static_cast<int>(track.textid()),
        &track.itemInfo(), static_cast<enumTaskStatus>(track.status()), nullptr, nullptr);
    card->execMaintracker();
    card->quality = static_cast<int>(track.quality());
    pools.Add(card);
    listed.Add(card->dynamicId);
  }
  // A held task missing from the server's list is put in front of the cards; the check against
  // listed keeps one that is dealt as a card from showing twice.
  for (const Ptr<TaskItemData>& task : TaskMgr::Inst().dynamic.getList()) {
    if (task->progressData.Get() == this && !listed.Contains(task->dynamicId)) pools.Insert(0, task);
  }
}

void TaskDynamic_103_Camp::SortRewards(const Ptr<TaskItemData>& task) {
  // Sorts the task's own reward list in place; a task without a config is left alone.
  if (task && task->config) task->config->m_sub.Sort(r_compare);
}

void TaskDynamic_103_Camp::onSubmit(const Ptr<TaskItemData>& task) {
  TaskDynamicByType::onSubmit(task);
  const int camp = PropertyCamp();
  // The window opens only when the hand-in took place at the NPC of the player's camp. Without an
  // entry for the camp the test ends here, before the lookup.
  if (!mapNpcId.Contains(camp) || mapNpcId[camp] != NpcLogic::Inst().configId()) return;
  if (UIMgr::Inst().GetWinShow(WinID::TaskUI_103)) return;
  // Both flags are set before the window opens, so that it finds them when it starts: new card
  // lists wait, and the hand-in animation is not skipped.
  closeDataUpdate = true;
  hasBackToLogin = false;
  UIMgr::Inst().Open(WinID::TaskUI_103);
}

void TaskDynamic_103_Camp::onGiveUp(const Ptr<TaskItemData>& task) {
  TaskDynamicByType::onGiveUp(task);
  // Cleared before the signal, so that its listeners already see that no card is selected.
  selectedDynamicId = -1;
  UpUIDataCallBack();
}

// Does the same as a give-up but leaves the base class out.
void TaskDynamic_103_Camp::onFailed(const Ptr<TaskItemData>&) {
  selectedDynamicId = -1;
  UpUIDataCallBack();
}

std::string TaskDynamic_103_Camp::progress() {
  // Reads "3/10" with 3 taken and a completeCount of 10; without a level row the second number is
  // 0.
  return Format("{0}/{1}", current, dynamic ? dynamic->completeCount : 0);
}

}  // namespace kelm
