/*
 * Gates the camps' daily intelligence activity, keeps the rewards the server sends and searches
 * the bag for a carried item. An entry must pass three tests in turn: the camp feature is
 * unlocked, the NPC's camp suits the player, and the activity is open now. Those tests are free
 * functions that take the activity's id, so other categories can share them. initData clears the
 * quality, the rewards and the effect flag, but leaves _items as the last search set it.
 */
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"

#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Npc.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/guides/Unlocks.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {

TASK_CATEGORY(TaskDynamic_110_qingbao, 110);

namespace {

constexpr int emergencyInformation = 530200020;  // the daily activity
constexpr int kQualities = 5;
constexpr int kMsgCarriesOne = 101030;

}  // namespace

bool CampActivityEntry(int npcid, int activityId) {
  if (!Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_CAMP, false)) return false;
  const auto npc = ConfigMgr::GetNpcNpcCfg(npcid);
  // An NPC without a row or with camp 0 is neutral and passes here for a player of any camp.
  if (npc && npc->npcCamp > 0 && npc->npcCamp != CampMgr::Inst().CampID()) return false;
  return ActivityInTime(activityId);
}

bool ActivityInTime(int activityId) {
  const auto activity = ConfigMgr::GetActivityDailyCfg(activityId);
  return activity && ConfigMgrEx::isInTime(activity);
}

void TaskDynamic_110_qingbao::initData() {
  curQuality = 0;
  items.Clear();
  needFreshEffect = false;
}

bool TaskDynamic_110_qingbao::canShowButton(int npcid) { return CampActivityEntry(npcid, emergencyInformation); }

bool TaskDynamic_110_qingbao::isInTime() const { return ActivityInTime(emergencyInformation); }

void TaskDynamic_110_qingbao::pbPool(const List<ProtoBuf::IntellReward>& list) {
  if (list.IsEmpty()) return;
  items.Clear();
  for (const ProtoBuf::IntellReward& reward : list) items.Add(reward);
}

bool TaskDynamic_110_qingbao::HasEmergencyInfoItem(bool transmitMsg) {
  // With the default start the ids run from 180121208 to 180121212. The search stops at the lowest
  // quality found, so _items then holds that quality's items; after a failed search it holds the
  // empty or null result of the last id.
  for (int id = initInfoItemId; id < initInfoItemId + kQualities; ++id) {
    _items = BagMgr::Inst().GetAllBagItemByID(id, ItemBindType::All);
    if (_items && !_items->IsEmpty()) {
      if (transmitMsg) AlertMgr::Inst().ShowMsg(kMsgCarriesOne);
      return true;
    }
  }
  return false;
}

}  // namespace kelm
