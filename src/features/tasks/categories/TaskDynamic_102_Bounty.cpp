/*
 * Keeps the bounty board in step with the server and works out what its tasks pay. Taking, handing
 * in, giving up or failing a task asks for the list again through RequestBountyTaskList, and
 * pbPool turns a received list into pools and records the server's order in m_listed. That order
 * ties a task to its slot sign: SetMultiSign fixes the sign when the task is taken, and
 * ReadMultiSign and ReadReceiveLev find it again by slot index. initData has to run first, since
 * the NPC lookups and the refresh price read what it loads.
 */
#include "features/tasks/categories/TaskDynamic_102_Bounty.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Link.h"
#include "config/tables/Map.h"
#include "config/tables/Npc.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktype.h"
#include "features/camp/CampMgr.h"
#include "features/guides/Unlocks.h"
#include "features/settings/SettingData.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/Task102GridInfo.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskUI_102_UIMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Missions.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

TASK_CATEGORY(TaskDynamic_102_Bounty, 102);

namespace {

constexpr int kConstRefreshCost = 130100109;    // BountyTaskRefreshCost
constexpr int kConstBountyNpcs = 130100237;     // BountyTaskNPCs: the link row that lists the board NPCs
constexpr int kConstNpcInMainCity = 130100239;  // BountyTaskNpcInMainCity
constexpr int kMsgSeconds = 100104;
constexpr int kMsgMinutes = 100105;
constexpr int kMsgHours = 100106;
constexpr char kSignsKey[] = "C_task102_ReceiveInfo";

// Without a player object the level is 1, a value that ReadReceiveLev replaces when it next reads
// the slot.
int PlayerLevel() {
  const auto self = GameData::playerProperty();
  return self ? static_cast<int>(self->level()) : 1;
}

// Hands out the settings' own dictionary by reference, so a changed sign is what the next read
// sees; SaveMultiRewardSigns has to follow for the change to be stored.
Dict<int, Ptr<Task102GridInfo>>& Signs() { return SettingData::Inst().bountyTaskReceiveSigns; }

}  // namespace

void TaskDynamic_102_Bounty::initData() {
  diamondCost = ConfigMgrEx::GetConstant(kConstRefreshCost, diamondCost);
  if (const auto first = ConfigMgr::GetTasktypeRenovateCfg(1)) maxRefreshTimes = first->maxNum;
  bountyNpcInMainCity = ConfigMgrEx::GetConstant(kConstNpcInMainCity, bountyNpcInMainCity);

  mapNpcId.Clear();
  // Without the link row mapNpcId stays empty, and getTaskNPC then answers with
  // bountyNpcInMainCity.
  const int linkId = ConfigMgrEx::GetConstant(kConstBountyNpcs, 0);
  if (const auto link = ConfigMgr::GetLinkLinkCfg(linkId)) {
    for (const std::string& piece : Split(link->functionParameter, ',')) {
      // A piece that is not a number is looked up as 0. A piece whose NPC or map has no row is
      // left out without dropping the rest.
      const int npcId = ParseInt(Trim(piece)).value_or(0);
      const auto npc = ConfigMgr::GetNpcNpcCfg(npcId);
      if (!npc) continue;
      const auto map = ConfigMgr::GetMapMapCfg(npc->belongToSceneID);
      if (!map) continue;
      // The key is mapNumber rather than the scene id, because BoardNpc looks the current map up
      // by that number. The order of the link row is kept within a map, and getTaskNPC takes the
      // first match.
      if (!mapNpcId.Contains(map->mapNumber)) mapNpcId.Set(map->mapNumber, {});
      mapNpcId[map->mapNumber].Add(npc->npcID);
    }
  }

  refreshPriceList.Clear();
  // The rows keep their table order, which must ascend by minNum: GetFreshCost stops at the first
  // tier that starts too late.
  for (const auto& row : ConfigMgr::Inst().TasktypeRenovate.configs()) {
    refreshPriceList.Add({.minTimes = row->minNum, .maxTimes = row->maxNum, .cost = row->cost});
  }
}

void TaskDynamic_102_Bounty::DataFresh(int freshType) {
  if (freshType == 1) current = 0;
}

void TaskDynamic_102_Bounty::onGet(const Ptr<TaskItemData>& task) {
  MainTrackerMgr::Inst().clearSelectData(true);
  // Has to come before the base class handles the take and before a new list replaces m_listed:
  // the sign depends on the present value of current and on the slot the task was taken from.
  SetMultiSign(*task);
  RequestBountyTaskList();
  TaskDynamicByType::onGet(task);
}

void TaskDynamic_102_Bounty::onSubmit(const Ptr<TaskItemData>& task) {
  RequestBountyTaskList();
  TaskDynamicByType::onSubmit(task);
}

void TaskDynamic_102_Bounty::onGiveUp(const Ptr<TaskItemData>& task) {
  TaskDynamicByType::onGiveUp(task);
  RequestBountyTaskList();
}

// A failure does not go through the base class, unlike a hand-in or a give-up.
void TaskDynamic_102_Bounty::onFailed(const Ptr<TaskItemData>&) { RequestBountyTaskList(); }

bool TaskDynamic_102_Bounty::selectNPC() {
  UIMgr::Inst().Open(WinID::TaskUI_102);
  return false;
}

bool TaskDynamic_102_Bounty::canShowButton(int npcid) {
  if (!Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_GOLD_CHALLENGE, false)) {
    return false;
  }
  // An NPC without a row, or with npcCamp 0, passes for every camp; one that belongs to another
  // camp hides the button.
  const auto npc = ConfigMgr::GetNpcNpcCfg(npcid);
  return !(npc && npc->npcCamp > 0 && npc->npcCamp != CampMgr::Inst().CampID());
}

void TaskDynamic_102_Bounty::pbPool(const List<ProtoBuf::CMissionTrack>& list) {
  pools.Clear();
  m_listed.Clear();
  // The index i is the slot: it goes to the reward preview and equals the id's place in m_listed.
  // Skipping a track in one of the two would shift the signs onto other tasks.
  for (int i = 0; i < list.Count(); ++i) {
    const ProtoBuf::CMissionTrack& track = list[i];
    const int dynamicId = static_cast<int>(track.dynamicid());
    const int status = static_cast<int>(track.status());
    // The server's rewards are replaced by the held task's, or by the preview of what it would give now.
    List<Ptr<TaskComplex>> rewards;
    if (const auto held = TaskMgr::Inst().GetTask(dynamicId, false)) {
      rewards = held->config->m_sub;
    } else {
      rewards = CalculateRewardsBeforeGet(track.quality(), dynamicId, i, status);
    }
    // GetTaskItemData takes rewards as a protocol message, so the chosen ones are converted back,
    // id_1 as the attribute and finValue_2 as its amount.
    ProtoBuf::MissionAllAttrProto award;
    for (const Ptr<TaskComplex>& reward : rewards) {
      ProtoBuf::MissionAttrProto attr;
      attr.set_attrid(reward->id_1);
      attr.set_attrval(reward->finValue_2);
      award.attr().Add(attr);
    }
    const auto record =
        TaskDynamic::GetTaskItemData(static_cast<int>(track.missionId()), dynamicId, static_cast<int>(track.textid()),
                                     &track.itemInfo(), static_cast<enumTaskStatus>(status), &award, nullptr);
    record->execMaintracker();
    record->quality = track.quality();
    pools.Add(record);
    m_listed.Add(dynamicId);
  }
  // A held task that the server does not list still belongs on the board. Each one is inserted at
  // the front, so of two the later ends up first, and a position in pools is then no longer the
  // slot.
  for (const Ptr<TaskItemData>& held : TaskMgr::Inst().dynamic.getList()) {
    if (held->progressData.Get() == this && !m_listed.Contains(held->dynamicId)) pools.Insert(0, held);
  }
}

int TaskDynamic_102_Bounty::getTaskNPC(int mapgroup, int camp) const {
  if (!mapNpcId.Contains(mapgroup)) return bountyNpcInMainCity;
  for (const int npcId : mapNpcId[mapgroup]) {
    const auto npc = ConfigMgr::GetNpcNpcCfg(npcId);
    // Camp 0 on the NPC serves every camp, so the order of the link row decides between such an
    // NPC and one of the player's own camp.
    if (npc && (npc->npcCamp == camp || npc->npcCamp == 0)) return npcId;
  }
  return bountyNpcInMainCity;
}

int TaskDynamic_102_Bounty::getSubNPC(const TaskItemData& task) {
  return SceneMgr::Inst().mapConfig ? BoardNpc() : TaskDynamicByType::getSubNPC(task);
}

int TaskDynamic_102_Bounty::BoardNpc() const {
  const auto& map = SceneMgr::Inst().mapConfig;
  if (!map) return dynamic ? dynamic->tasknpc : 0;
  const auto self = GameData::playerProperty();
  return getTaskNPC(map->mapNumber, self ? static_cast<int>(self->campID()) : 0);
}

std::string TaskDynamic_102_Bounty::progress() { return {}; }

// Prices refresh number refreshTimes + 1. A cost of 0 gives way to the next tier's, so while
// refreshes are free the result is the first paid price. With tiers from 1 at 0 and from 4 at 20,
// refreshTimes 0 looks at refresh 1, passes the free tier, takes 20 from the second and stops
// there. An empty list gives 0.
int TaskDynamic_102_Bounty::GetFreshCost() const {
  const int next = refreshTimes + 1;
  int cost = 0;
  for (const BountyTaskRefreshPrice& tier : refreshPriceList) {
    if (cost == 0) cost = tier.cost;
    if (tier.minTimes > next) break;
    cost = tier.cost;
  }
  return cost;
}

void TaskDynamic_102_Bounty::SetMultiSign(const TaskItemData& task) {
  // The slot is the task's place in the server's list, as the preview reads it; held tasks put in front of the board
  // take no slot.
  for (int k = 0; k < m_listed.Count(); ++k) {
    if (m_listed[k] != task.dynamicId || !Signs().Contains(k)) continue;
    const Ptr<Task102GridInfo>& sign = Signs()[k];
    // With Counttimes 5, a task taken at current 4 is marked as multiplied and one taken at
    // current 5 is not. Without a type row the mark is 0.
    sign->isMultiReward = tasktypeConfig && current < tasktypeConfig->Counttimes ? 1 : 0;
    sign->receivedLev = PlayerLevel();
    SaveMultiRewardSigns();
    return;
  }
}

bool TaskDynamic_102_Bounty::ReadMultiSign(int index, int taskState) {
  if (!Signs().Contains(index)) return false;
  const Ptr<Task102GridInfo>& sign = Signs()[index];
  // While the task can still be taken the mark follows the current count and is stored again on
  // each read; in any other state the stored mark stands.
  if (taskState == static_cast<int>(enumTaskStatus::CanGet)) {
    sign->isMultiReward = tasktypeConfig && current < tasktypeConfig->Counttimes ? 1 : 0;
    SaveMultiRewardSigns();
  }
  return sign->isMultiReward == 1;
}

int TaskDynamic_102_Bounty::ReadReceiveLev(int index, int taskState) {
  if (!Signs().Contains(index)) return PlayerLevel();
  const Ptr<Task102GridInfo>& sign = Signs()[index];
  // A stored 1 counts as not yet known and is replaced even for a taken task. The new level stays
  // in memory until the next SaveMultiRewardSigns.
  if (taskState == static_cast<int>(enumTaskStatus::CanGet) || sign->receivedLev == 1)
    sign->receivedLev = PlayerLevel();
  return sign->receivedLev;
}

// Writes slot=mark=level entries joined by commas: slot 0 multiplied at level 35 and slot 1 plain
// at level 40 give "0=1=35,1=0=40".
void TaskDynamic_102_Bounty::SaveMultiRewardSigns() {
  List<std::string> entries;
  for (const auto& [slot, sign] : Signs()) {
    entries.Add(std::to_string(slot) + "=" + std::to_string(sign->isMultiReward) + "=" +
                std::to_string(sign->receivedLev));
  }
  SettingData::Inst().save(kSignsKey, Join(entries, ","), true);
}

void TaskDynamic_102_Bounty::UpdateUI(const Ptr<TaskItemData>&) { RequestBountyTaskList(); }

void TaskDynamic_102_Bounty::UpdateUIByServer() { TaskUI_102_UIMgr::UpdateUI(); }

void TaskDynamic_102_Bounty::RequestBountyTaskList() {
  const int npcId = GetCurrentMapBountyTaskNpcId();
  if (npcId == 0) return;
  ProtoBuf::CGGetBountyMissionInfoReq request;
  request.set_npcId(static_cast<uint32_t>(npcId));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void TaskDynamic_102_Bounty::RequestSystemRefresh() {
  // The board NPC just decides whether to send at all; the request carries the id that NpcLogic
  // holds.
  if (GetCurrentMapBountyTaskNpcId() == 0) return;
  ProtoBuf::CGRefreshBountyMissionReq request;
  request.set_npcId(static_cast<uint32_t>(NpcLogic::Inst().configId()));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// The requests are static, so the category is fetched from the container. The 0 for a missing
// category or level row makes them send nothing.
int TaskDynamic_102_Bounty::GetCurrentMapBountyTaskNpcId() {
  const auto bounty = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_102_Bounty>(enumTaskDynamic::Bounty);
  return bounty ? bounty->BoardNpc() : 0;
}

namespace {

// The texts of the table put their number where "xxx" stands, or where "{0}" does.
std::string TimeText(int id, int number) { return Format(Utility::getMsgContentFromId(id, number), number); }

}  // namespace

// 3725 seconds split into 1 hour, 2 minutes and 5 seconds. Once there are hours the minutes are
// written even at 0, as for 3605, and a negative time reads as 0 seconds.
std::string TaskDynamic_102_Bounty::GetLeftTimeHMS(int time) {
  const int t = std::max(time, 0);
  const int h = t / 3600;
  const int m = (t - 3600 * h) / 60;
  const int s = t - 3600 * h - 60 * m;
  std::string text;
  if (h > 0) text += TimeText(kMsgHours, h);
  if (h > 0 || m > 0) text += TimeText(kMsgMinutes, m);
  return text + TimeText(kMsgSeconds, s);
}

}  // namespace kelm
