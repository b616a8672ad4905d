/*
 * Finds groups by id and serves sorted lists of them by way of entering. The library itself holds
 * the groups the server listed; for each type asked for it keeps two more libraries, one for the
 * groups made from table rows the server did not list and one for the finished list. A list is
 * rebuilt when the change count or the table's row count differs from its last build, so groups
 * must be added and cleared through the counting methods here.
 */
#include "features/instances/InstanceGroupLibrary.h"

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"

namespace kelm {

int InstanceGroupLibrary::InstanceGroupCmp::Compare(const Ptr<InstanceGroupItem>& x,
                                                    const Ptr<InstanceGroupItem>& y) const {
  if (x->id == y->id) return 0;
  // A group without a table row sorts as level 0. Equal levels fall back to the id, so two
  // different groups do not tie.
  const auto a = x->config();
  const auto b = y->config();
  const int levelA = a ? a->unlockLevel : 0;
  const int levelB = b ? b->unlockLevel : 0;
  if (levelA != levelB) return levelA < levelB ? -1 : 1;
  return x->id < y->id ? -1 : 1;
}

Ptr<InstanceGroupItem> InstanceGroupLibrary::NewItemToEnd() {
  ++changes;
  return BaseCacheLibrary::NewItemToEnd();
}

void InstanceGroupLibrary::ClearAllToCache() {
  ++changes;
  BaseCacheLibrary::ClearAllToCache();
}

bool InstanceGroupLibrary::isOpen(int groupId) const { return getGroupItemByID(groupId) != nullptr; }

Ptr<InstanceGroupItem> InstanceGroupLibrary::getGroupItemByID(int groupId) const {
  return mList.Find([groupId](const Ptr<InstanceGroupItem>& item) { return item->id == groupId; });
}

Ptr<InstanceGroupLibrary> InstanceGroupLibrary::getInstanceGroupList(int type) {
  // The two dictionaries are filled together, so the lookups below find both once either has the
  // type.
  if (!instanceGroupLibDict.Contains(type)) {
    instanceGroupLibDictCache.Add(type, New<InstanceGroupLibrary>());
    instanceGroupLibDict.Add(type, New<InstanceGroupLibrary>());
  }
  const auto pool = instanceGroupLibDictCache[type];
  const auto result = instanceGroupLibDict[type];
  const std::pair built{changes, ConfigMgr::Inst().DuplicateGroup.RowCount()};
  if (builtAt.Contains(type) && builtAt[type] == built) return result;
  builtAt.GetOrAdd(type) = built;
  pool->ClearAllToCache();
  result->ClearAll();
  for (const auto& row : ConfigMgr::Inst().DuplicateGroup.configs()) {
    if (row->uiEnterType != type) continue;
    // A listed group is the same object as in this library, so its entry counts stay current
    // without a rebuild.
    auto item = getGroupItemByID(row->id);
    if (!item) {
      item = pool->NewItemToEnd();
      item->InitToNew(row->id);
    }
    result->AddItem(item);
  }
  result->mList.Sort(cmp);
  return result;
}

List<Ptr<InstanceGroupItem>> InstanceGroupLibrary::getDungeonList(int type) {
  constexpr int kWalkedInto = 1;
  constexpr int kAlone = 2;
  constexpr int kTogether = 3;
  List<int> types;
  if (type == 0) {
    types = {kWalkedInto, kAlone, kTogether};
  } else if (type == kAlone) {
    types = {kWalkedInto, kAlone};
  } else {
    types = {type};
  }
  List<Ptr<InstanceGroupItem>> groups;
  for (const int each : types) {
    for (const auto& group : getInstanceGroupList(each)->mList) groups.Add(group);
  }
  // Each part arrives sorted, but joined they are not: levels 10, 30 followed by 20 need this to
  // become 10, 20, 30.
  groups.Sort(cmp);
  return groups;
}

void InstanceGroupLibrary::ClearAllByType(int type) {
  if (const auto pool = instanceGroupLibDictCache.GetOr(type)) pool->ClearAllToCache();
}

int InstanceGroupLibrary::GetGroupIndexByInstanceID(int instanceId) const {
  // -1 stands both for an instance without a row and for a group that is not in the list.
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instanceId);
  return row ? GetGroupIndexByGroupID(row->groupID) : -1;
}

int InstanceGroupLibrary::GetGroupIndexByGroupID(int groupId) const {
  return mList.FindIndex([groupId](const Ptr<InstanceGroupItem>& item) { return item->id == groupId; });
}

}  // namespace kelm
