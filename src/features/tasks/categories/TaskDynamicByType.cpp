/*
 * Holds what the categories of dynamic tasks share: the count of the period, the row for the
 * player's level, the pool on offer and the rewards. baseInit collects the table rows of the kind,
 * and LevelUp picks from them, so it has to run after baseInit. The chosen row lands in dynamic
 * and its limit in max, which the checks and requests then read. onGet raises current, onGiveUp
 * may lower it and reset clears it.
 */
#include "features/tasks/categories/TaskDynamicByType.h"

#include <cmath>
#include <unordered_set>

#include "base/Checked.h"
#include "base/Text.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktype.h"
#include "core/Log.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/categories/TaskDynamic_102_Bounty.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "protocol/Missions.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

namespace {

constexpr int kBounty = 102;
constexpr int kExperience = 106;
constexpr int kCoins = 108;

int PlayerLevel() {
  const auto player = GameData::playerProperty();
  return player ? static_cast<int>(player->level()) : 0;
}

// Comma-separated numbers with a decimal point; what does not read as one is 0.
List<float> Floats(const std::string& text) {
  List<float> values;
  // An unreadable piece becomes 0 instead of being left out, so the numbers after it keep their
  // positions, by which GetReward reads them.
  for (const std::string& piece : Split(text, ',')) values.Add(ParseFloat(Trim(piece)).value_or(0.0f));
  return values;
}

}  // namespace

List<TaskDynamicByType::Declared>& TaskDynamicByType::DeclaredCategories() {
  // A static inside the function is built on first use, so categories can be declared during
  // static initialization, whatever the order of the source files.
  static List<Declared> declared;
  return declared;
}

bool TaskDynamicByType::DeclareCategory(int key, MakeCategory make) {
  DeclaredCategories().Add({key, make});
  return true;
}

bool TaskDynamicByType::CanDoTracker() { return true; }
void TaskDynamicByType::SortRewards(const Ptr<TaskItemData>&) {}
void TaskDynamicByType::DataFresh(int) {}
void TaskDynamicByType::initData() {}
void TaskDynamicByType::onGet(const Ptr<TaskItemData>&) { ++current; }
void TaskDynamicByType::onFailed(const Ptr<TaskItemData>&) {}
void TaskDynamicByType::reset() { current = 0; }
bool TaskDynamicByType::selectNPC() { return true; }
std::string TaskDynamicByType::progress() { return {}; }
int TaskDynamicByType::getSubNPC(const TaskItemData&) { return dynamic ? dynamic->tasknpc : 0; }

void TaskDynamicByType::onSubmit(const Ptr<TaskItemData>&) {
  // Equality makes this fire when the count stands exactly at the limit; a back NPC of 0 means
  // there is nobody to walk to.
  if (dynamic && dynamic->backnpc != 0 && current == dynamic->completeCount) {
    MapFindCross::Inst().StartNpcPos(dynamic->backnpc, 1);
  }
}

void TaskDynamicByType::onGiveUp(const Ptr<TaskItemData>&) {
  // The take is counted back only for kinds whose GiveReturn is 1, and never below 0.
  if (tasktypeConfig && tasktypeConfig->GiveReturn == 1 && current > 0) --current;
}

void TaskDynamicByType::baseInit() {
  // Collected rows mark the work as done, so repeated calls do not add them twice.
  if (_types.Count() > 0) return;
  tasktypeConfig = ConfigMgr::GetTasktypeTasktypeCfg(taskType);
  if (!tasktypeConfig) {
    Log::Error("No task kind {0}", taskType);
    tasktypeConfig = nullptr;
  }
  for (const auto& row : ConfigMgr::Inst().TaskdynamicTask.configs()) {
    if (row->taskType == taskType) _types.Add(row);
  }
}

void TaskDynamicByType::LevelUp() {
  // A kind without rows has no limit of its own: 999 takes its place, and the null row makes
  // CanGetTask and canShowButton refuse.
  if (_types.Count() == 0) {
    dynamic = nullptr;
    max = 999;
    return;
  }
  const int level = PlayerLevel();
  for (const Row<TaskdynamicTaskConfig>& row : _types) {
    // Both ends of the range count. The loop goes on after a match, so with overlapping ranges the
    // last row wins.
    if (row->minlv <= level && level <= row->maxlv) {
      dynamic = row;
      max = row->completeCount;
    }
  }
}

bool TaskDynamicByType::CanGetTask(int thisCount) const {
  return dynamic && tasktypeConfig && thisCount < tasktypeConfig->receiveCount;
}

// A giveup of 0 is the value that allows it.
bool TaskDynamicByType::canGiveUp() const { return tasktypeConfig && tasktypeConfig->giveup == 0; }

bool TaskDynamicByType::canShowButton(int) {
  if (!dynamic || current >= dynamic->completeCount) return false;
  if (!tasktypeConfig) return false;
  if (TaskMgr::Inst().dynamic.GetTaskCount(taskType) >= tasktypeConfig->receiveCount) return false;
  return PlayerLevel() >= tasktypeConfig->minlv;
}

void TaskDynamicByType::pbPool(const List<ProtoBuf::CMissionTrack>& list) {
  pools.Clear();
  std::unordered_set<int> listed;
  for (const ProtoBuf::CMissionTrack& track : list) {
    const Ptr<TaskItemData> task = TaskDynamic::GetTaskItemData(
        static_cast<int>(track.missionId()), static_cast<int>(track.dynamicid()), static_cast<int>(track.textid()),
        &track.itemInfo(), static_cast<enumTaskStatus>(track.status()),
        track.has_attr_reward() ? &track.attr_reward() : nullptr, nullptr);
    task->execMaintracker();
    task->quality = track.quality();
    pools.Add(task);
    listed.insert(task->dynamicId);
  }
  // Held tasks of this category that the server's list lacks are added too. Each goes to the
  // front, so they precede the offers, the last one found first; the set of ids prevents
  // duplicates.
  for (const Ptr<TaskItemData>& held : TaskMgr::Inst().dynamic.getList()) {
    if (!listed.contains(held->dynamicId) && held->progressData.Get() == this) pools.Insert(0, held);
  }
}

List<Ptr<TaskComplex>> TaskDynamicByType::CalculateRewardsBeforeGet(int quality, int dynamicId, int index, int state) {
  List<Ptr<TaskComplex>> rewards;
  if (!tasktypeConfig) return rewards;
  for (const TasktypeTasktypeRewardConfig& row : tasktypeConfig->reward) {
    // Reward types without a known award name are left out.
    if (TaskTypeInfo::GetAwardType(row.type).empty()) continue;
    GetReward(rewards, row.type, row.info, row.ratio, quality, dynamicId, index, state);
  }
  return rewards;
}

void TaskDynamicByType::GetReward(List<Ptr<TaskComplex>>& list, int rewardType, const std::string& rewardInfo,
                                  const std::string& rewardRatio, int quality, int dynamicId, int index, int state) {
  auto reward = New<TaskComplex>();
  reward->type_0 = 2;
  reward->id_1 = rewardType;

  const List<float> info = Floats(rewardInfo);
  // Missing coefficients read as 0. The last one, a(4), is a factor, so a list shorter than five
  // numbers gives a reward of 0.
  const auto a = [&](int k) { return k < info.Count() ? info[k] : 0.0f; };
  const List<float> ratios = Floats(rewardRatio);
  // Qualities count from 1 and the list from 0; a quality outside the list leaves the reward
  // unscaled.
  const float r = quality >= 1 && quality <= ratios.Count() ? ratios[quality - 1] : 1.0f;

  const TasktypeTasktypeConfig& type = *tasktypeConfig;
  float times = 1;
  if (rewardType == kExperience && type.Exptimes >= 2) {
    times = static_cast<float>(type.Exptimes);
  } else if (rewardType == kCoins && type.Goldtimes >= 2) {
    times = static_cast<float>(type.Goldtimes);
  }
  float level = static_cast<float>(PlayerLevel());
  auto* bounty = type.tasktypeID == kBounty ? dynamic_cast<TaskDynamic_102_Bounty*>(this) : nullptr;
  if (bounty) {
    // For the bounty board the multiplier depends on the grid's own sign, and the level is the one
    // recorded for the grid, not the player's present one.
    if (!bounty->ReadMultiSign(index, state)) times = 1;
    level = static_cast<float>(bounty->ReadReceiveLev(index, state));
  } else if (type.Counttimes < 1 || current >= type.Counttimes || TaskMgr::Inst().GetTask(dynamicId, false)) {
    times = 1;
  }

  // With level 20, info "2,0.5,3,10,1", ratio 1.5 and times 2: 400 * 0.5 + 20 * 3 = 260, plus 10
  // is 270, times 1.5 is 405, times 1 stays 405, and doubled it is 810. Fractions are dropped only
  // at the end.
  const float p = std::pow(level, a(0));
  float s = p * a(1) + level * a(2);
  s = s + a(3);
  s = r * s;
  s = s * a(4);
  s = times * s;
  reward->finValue_2 = FloorToInt(s);
  list.Add(reward);
}

void TaskDynamicByType::updateUI(int state) {
  if (updateUICallBack) updateUICallBack(state);
}

void TaskDynamicByType::requestFirst(int npcid) {
  // Asks only while no task of this kind is held. In the next check a tasknpc of 0 accepts any
  // NPC.
  if (!dynamic || TaskMgr::Inst().dynamic.GetTaskCount(taskType) > 0) return;
  if (dynamic->tasknpc != 0 && dynamic->tasknpc != npcid) return;
  TaskNet::TryGetDynamic(taskType, 0, 0, 0);
}

}  // namespace kelm
