/*
 * Decides from the table row, the server's record and the player's state whether an instance can
 * be entered and how often. InitNetData takes a server record and marks the instance unlocked and
 * won, while InitToNew starts one without entries or a win. isOpen joins three tests: the level, a
 * win in the instance required before, and the unlock flag where the row names a task. OpenLevel
 * feeds both the level test and the text that explains what level is needed.
 */
#include "features/instances/InstanceItem.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/RefreshTime.h"
#include "config/lookups/Texts.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Duplicate.h"
#include "core/Log.h"
#include "core/time/ServerClock.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgOpensAtTaskLevel = 100271;  // "opens at level xxx"
constexpr int kMsgOpensAtLevel = 100581;

uint32_t PlayerLevel() {
  const auto self = GameData::playerProperty();
  return self ? self->level() : 0;
}

}  // namespace

Row<DuplicateDuplicateConfig> InstanceItem::config() const { return ConfigMgr::GetDuplicateDuplicateCfg(id); }

Row<DuplicateGroupConfig> InstanceItem::groupConfig() const {
  const auto row = config();
  return row ? ConfigMgr::GetDuplicateGroupCfg(row->groupID) : nullptr;
}

bool InstanceItem::isNextRefresh() const { return Utility::IsNewRefreshTime(static_cast<uint32_t>(lastRefreshTime)); }

int InstanceItem::leftTimes() {
  const auto row = config();
  if (!row || row->dupTimes < 0) return -1;
  // With dupTimes 5 and enterNum 5 the answer is 0 until a refresh is due, and then 5. The stored
  // time marks the refresh as done, so the next read subtracts again.
  if (isNextRefresh()) {
    lastRefreshTime = ServerClock::CurTime();
    enterNum = 0;
    return row->dupTimes;
  }
  return row->dupTimes - enterNum;
}

int InstanceItem::leftItemCount() const {
  const auto row = config();
  return row ? BagMgr::Inst().GetBagItemCount(row->dupEnterItemID, ItemBindType::All) : 0;
}

int InstanceItem::OpenLevel() const {
  const auto row = config();
  if (!row) return 0;
  const auto tasks = Split(row->unlockTask, ',');
  // A single task is not taken as a list by race and gives no level here, yet isOpen still asks
  // for the unlock flag because the text is not empty.
  if (tasks.size() < 2) return 0;
  const auto self = GameData::playerProperty();
  // One task per race, counted from race 1; a race outside the list has no opening task.
  const int race = self ? static_cast<int>(self->GetAttr(ProtoBuf::PlayerAttr::P_RACE)) : 0;
  if (race < 1 || race > static_cast<int>(tasks.size())) return 0;
  // For "101, 102, 103" and race 2 this reads the second piece, trims the blank and looks up task
  // 102.
  const auto taskId = ParseInt(Trim(tasks[race - 1]));
  const auto task = taskId ? ConfigMgr::Inst().Task.GetData(*taskId) : nullptr;
  if (!task) {
    Log::Error("No unlocking task {0}", row->unlockTask);
    return 0;
  }
  return task->lv();
}

bool InstanceItem::levelCondition() const {
  const auto row = config();
  if (!row) return false;
  // Widened to a signed type, so that the unsigned level compares properly with signed table
  // values.
  const int64_t level = PlayerLevel();
  return level >= row->levelLimit && level >= OpenLevel();
}

bool InstanceItem::isPreInstanceWin() const {
  const auto row = config();
  if (!row || row->linkDuplicateRequest == 0) return true;
  // An instance missing from the manager's library counts as not won. GetItemById is used because
  // it gives null there instead of making an item.
  const auto previous = InstanceMgr::Inst().InstanceLibrary()->GetItemById(row->linkDuplicateRequest);
  return previous && previous->isWin();
}

bool InstanceItem::isOpen() const {
  const auto row = config();
  return levelCondition() && isPreInstanceWin() && (!row || row->unlockTask.empty() || isUnlock);
}

std::string InstanceItem::OpenDesc() const {
  const int level = OpenLevel();
  // Level 0 means no opening task was found, and then the text names the row's own limit.
  if (level != 0) return Utility::getMsgContentFromId(kMsgOpensAtTaskLevel, level);
  const auto row = config();
  return Utility::getMsgContentFromId(kMsgOpensAtLevel, row ? row->levelLimit : 0);
}

List<Ptr<BagItem>>& InstanceItem::dropList() {
  if (!mDropList) mDropList.emplace();
  mDropList->Clear();
  return *mDropList;
}

void InstanceItem::InitNetData(const DuplicateSingleProto& data) {
  id = data.dupliate_id();
  // A full record implies a win. Instances that are merely open arrive as bare ids and go through
  // InitToNew instead.
  isUnlock = true;
  mIsWin = true;
  enterNum = data.enter_num();
  useNum = data.use_item_num();
  lastRefreshTime = data.last_fresh();
}

void InstanceItem::InitToNew(int instanceId, bool unlock) {
  lastRefreshTime = 0;
  id = instanceId;
  mIsWin = false;
  enterNum = 0;
  isUnlock = unlock;
}

}  // namespace kelm
