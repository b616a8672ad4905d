// The instance groups the server listed, pooled, with the groups offered under each way of entering.
#pragma once

#include "base/Dict.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/instances/InstanceGroupItem.h"

namespace kelm {

class InstanceGroupLibrary : public BaseCacheLibrary<InstanceGroupItem> {
 public:
  // By the rows' `unlockLevel`, then by id.
  struct InstanceGroupCmp {
    int Compare(const Ptr<InstanceGroupItem>& x, const Ptr<InstanceGroupItem>& y) const;
    int operator()(const Ptr<InstanceGroupItem>& x, const Ptr<InstanceGroupItem>& y) const { return Compare(x, y); }
  };

  // These count the changes, so that the lists by way of entering are built again only after one.
  Ptr<InstanceGroupItem> NewItemToEnd();
  void ClearAllToCache();

  bool isOpen(int groupId) const;
  Ptr<InstanceGroupItem> getGroupItemByID(int groupId) const;
  // The groups of one `uiEnterType`, sorted; the same library object on every call.
  Ptr<InstanceGroupLibrary> getInstanceGroupList(int type);
  // The dungeons, the one list that every window of them reads: for the Dungeons window's list to enter alone (type 2)
  // the groups walked into at a door of their own (1) with those entered from the window (2); for its list to go down
  // together (3) those groups; for 0 every dungeon. Any other type is that type's groups. Sorted as above.
  List<Ptr<InstanceGroupItem>> getDungeonList(int type);
  void ClearAllByType(int type);
  int GetGroupIndexByInstanceID(int instanceId) const;
  int GetGroupIndexByGroupID(int groupId) const;

  InstanceGroupCmp cmp;

 private:
  Dict<int, Ptr<InstanceGroupLibrary>> instanceGroupLibDictCache;
  Dict<int, Ptr<InstanceGroupLibrary>> instanceGroupLibDict;
  Dict<int, std::pair<uint64_t, int>> builtAt;  // by type: the changes and the table's rows of the last list
  uint64_t changes = 0;
};

}  // namespace kelm
