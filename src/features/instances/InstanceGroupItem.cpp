/*
 * Keeps one group's entry count, builds its list of instances and lays out the tower's floor
 * window. The counts come from the server, and leftTimes resets them by itself once a refresh is
 * due. instanceLib joins the duplicate table with the manager's library, borrowing the records
 * found there and making locked ones for the other rows. TowerList likewise borrows the current
 * floor's record and recycles others for the floors around it.
 */
#include "features/instances/InstanceGroupItem.h"

#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/lookups/RefreshTime.h"
#include "config/tables/Activity.h"
#include "config/tables/Duplicate.h"
#include "core/pools/CachePool.h"
#include "core/time/ServerClock.h"
#include "features/activities/ActivityMgr.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Instances.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

// instanceList is the list handed out and may hold borrowed records; instanceLibCache holds just
// the ones made here.
InstanceGroupItem::InstanceGroupItem()
    : instanceList(New<InstanceLibrary>()), instanceLibCache(New<InstanceLibrary>()) {}

Row<DuplicateGroupConfig> InstanceGroupItem::config() const { return ConfigMgr::GetDuplicateGroupCfg(id); }

bool InstanceGroupItem::isNextRefresh() const {
  return Utility::IsNewRefreshTime(static_cast<uint32_t>(lastRefreshTime));
}

int InstanceGroupItem::leftTimes() {
  const auto row = config();
  if (!row || row->groupTimes < 0) return -1;
  // The reset does not wait for the server. With groupTimes 3 and enterNum 2 the answer is 1, and
  // once a refresh is due it is 3 again. Storing the time keeps the next read from resetting anew.
  if (isNextRefresh()) {
    lastRefreshTime = ServerClock::CurTime();
    enterNum = 0;
    return row->groupTimes;
  }
  return row->groupTimes - enterNum;
}

int InstanceGroupItem::leftItemCount() const {
  const auto row = config();
  return row ? BagMgr::Inst().GetBagItemCount(row->enterItemID, ItemBindType::All) : 0;
}

bool InstanceGroupItem::isUnlock() const {
  const auto row = config();
  const auto self = GameData::playerProperty();
  return row && self && static_cast<int64_t>(self->level()) >= row->unlockLevel;
}

bool InstanceGroupItem::isTimeOpen() const {
  const int activity = ActivityMgr::Inst().GetActivityIDFromInstanceGroup(id);
  if (activity == 0) return true;
  const auto row = ConfigMgr::GetActivityDailyCfg(activity);
  return row && ConfigMgrEx::isInTime(row);
}

Ptr<InstanceLibrary> InstanceGroupItem::instanceLib() {
  const auto& known = *InstanceMgr::Inst().InstanceLibrary();
  // The same group, library and table give the same list; windows read it for every row they bind.
  const std::tuple built{id, known.Changes(), ConfigMgr::Inst().DuplicateDuplicate.RowCount()};
  if (instancesBuiltAt == built) return instanceList;
  instancesBuiltAt = built;
  instanceList->ClearAll();
  // Only the records made here go back to a pool. instanceList is emptied with ClearAll instead,
  // because pooling the manager's records from here would let them be handed out while still in
  // use.
  instanceLibCache->ClearAllToCache();
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (row->groupID != id) continue;
    auto item = known.GetItemById(row->duplicateID);
    if (!item) {
      item = instanceLibCache->NewItemToEnd();
      item->InitToNew(row->duplicateID, false);
    }
    instanceList->AddItem(item);
  }
  return instanceList;
}

void InstanceGroupItem::InitNetData(const DuplicateGroupProto& data) {
  id = data.group_id();
  enterNum = data.enter_num();
  useNum = data.use_item_num();
  lastRefreshTime = data.last_fresh();
}

void InstanceGroupItem::InitToNew(int groupId) {
  id = groupId;
  enterNum = 0;
  lastRefreshTime = 0;
}

void InstanceGroupItem::ClearAllToCache() { instanceLibCache->ClearAllToCache(); }

// With floors 11, 12, 13, 14 and 12 current, the positions 0 to 2 are taken and reversed to 13,
// 12, 11. With 14 current the result is an empty slot, 14, 13, so readers must expect a null
// entry.
const List<Ptr<InstanceItem>>& InstanceGroupItem::TowerList() {
  InstanceMgr& instances = InstanceMgr::Inst();
  const List<int>& floors = instances.TowerList();
  const int count = floors.Count();
  const int n = floors.IndexOf(towerInstanceId);
  const auto current = instances.InstanceLibrary()->GetItemById(towerInstanceId);
  // floorAt overwrites what it takes from cacheList, so the record that is current now must stay
  // out of it.
  for (const auto& item : mTowerList) {
    if (item && item != current) cacheList.Add(item);
  }
  mTowerList.Clear();
  if (count < 2) return mTowerList;
  const bool onTop = n == count - 1;
  const auto floorAt = [&](int position) -> Ptr<InstanceItem> {
    if (position == n && current) return current;
    Ptr<InstanceItem> item = cacheList.IsEmpty() ? New<InstanceItem>() : cacheList.RemoveLast();
    item->InitToNew(floors[position], position > n || !onTop);
    return item;
  };
  // IndexOf gives -1 for a current floor outside the list; that case and the lowest floor both
  // show the first two floors, which the count test above guarantees to exist.
  if (n < 1) {
    mTowerList.Add(floorAt(0));
    mTowerList.Add(floorAt(1));
  } else if (!onTop) {
    for (int position = n - 1; position <= n + 1; ++position) mTowerList.Add(floorAt(position));
  } else {
    mTowerList.Add(floorAt(n - 1));
    mTowerList.Add(floorAt(n));
    mTowerList.Add(nullptr);
  }
  mTowerList.Reverse();
  return mTowerList;
}

}  // namespace kelm
