// One instance group: its entries for the day, its instances and, for the tower, the floors reached.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

class InstanceItem;
class InstanceLibrary;
struct DuplicateGroupConfig;

class InstanceGroupItem : public Object {
 public:
  InstanceGroupItem();

  Row<DuplicateGroupConfig> config() const;
  bool isNextRefresh() const;
  // -1 for no limit. Reading it performs a due refresh.
  int leftTimes();
  int leftItemCount() const;
  bool isUnlock() const;
  // Within the hours of the daily activity that uses it; true when none does.
  bool isTimeOpen() const;
  bool hasMaxFloor() const { return maxFloor != 0; }
  bool hasSrvMaxFloor() const { return srvMaxFloor != 0; }
  // The group's instances in table order, rebuilt on each read into the same library.
  Ptr<InstanceLibrary> instanceLib();
  // The tower window, highest first: three floors, or an empty slot above the top floor.
  const List<Ptr<InstanceItem>>& TowerList();

  void InitNetData(const DuplicateGroupProto& data);
  void InitToNew(int groupId);
  void ClearAllToCache();

  int id = 0;
  int enterNum = 0;
  int useNum = 0;
  uint64_t lastRefreshTime = 0;
  int maxFloor = 0;
  int srvMaxFloor = 0;
  std::string srvPlayer;
  int towerInstanceId = 0;
  bool isAllAttack = false;

 private:
  Ptr<InstanceLibrary> instanceList;
  Ptr<InstanceLibrary> instanceLibCache;
  List<Ptr<InstanceItem>> mTowerList;
  List<Ptr<InstanceItem>> cacheList;
  std::optional<std::tuple<int, uint64_t, int>> instancesBuiltAt;
};

}  // namespace kelm
