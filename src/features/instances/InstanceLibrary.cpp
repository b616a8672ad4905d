/*
 * Counts the changes made to a library of instances, so that lists derived from it can be kept
 * while the count stands still. Lookups by id walk the items in order and give the first match.
 * gutInstance keeps such a derived list itself, checked against the manager's library and not
 * against this object's own count.
 */
#include "features/instances/InstanceLibrary.h"

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "features/instances/InstanceMgr.h"

namespace kelm {

Ptr<InstanceItem> InstanceLibrary::NewItemToEnd() {
  // Counted before the base call and without asking whether anything really changes: a needless
  // rebuild costs time, a missed one would leave stale lists.
  ++changes;
  return BaseCacheLibrary::NewItemToEnd();
}

void InstanceLibrary::AddItem(Ptr<InstanceItem> item) {
  ++changes;
  BaseCacheLibrary::AddItem(std::move(item));
}

void InstanceLibrary::ClearAll() {
  ++changes;
  BaseCacheLibrary::ClearAll();
}

void InstanceLibrary::RemoveToCache(Ptr<InstanceItem> item) {
  ++changes;
  BaseCacheLibrary::RemoveToCache(std::move(item));
}

void InstanceLibrary::ClearAllToCache() {
  ++changes;
  BaseCacheLibrary::ClearAllToCache();
}

Ptr<InstanceItem> InstanceLibrary::GetItemById(int id) const {
  return mList.Find([id](const Ptr<InstanceItem>& item) { return item->id == id; });
}

int InstanceLibrary::GetInstanceIndex(const List<Ptr<InstanceItem>>& list, int instanceId) {
  const int index =
      list.FindIndex([instanceId](const Ptr<InstanceItem>& item) { return item && item->id == instanceId; });
  return index < 0 ? 0 : index;
}

int InstanceLibrary::GetInstanceIndex(int instanceId) const { return GetInstanceIndex(mList, instanceId); }

int InstanceLibrary::openLastIndex() const {
  // Open, open, closed, open gives 1: the search ends at the first closed item. If the first is
  // closed the answer is 0, the same as for an empty library.
  for (int index = 0; index < mList.Count(); ++index) {
    if (!mList[index]->isOpen()) return index > 0 ? index - 1 : 0;
  }
  return mList.IsEmpty() ? 0 : mList.Count() - 1;
}

const List<Ptr<InstanceItem>>& InstanceLibrary::gutInstance() {
  const auto& known = *InstanceMgr::Inst().InstanceLibrary();
  const std::pair built{known.Changes(), ConfigMgr::Inst().DuplicateDuplicate.RowCount()};
  if (gutBuiltAt == built) return list;
  gutBuiltAt = built;
  list.Clear();
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (row->duplicateType != static_cast<int>(InstanceMgr::DuplicateType::Gut)) continue;
    auto item = known.GetItemById(row->duplicateID);
    if (!item) {
      // Made outside the manager's library, so building this list does not raise the count it was
      // just stamped with.
      item = New<InstanceItem>();
      item->id = row->duplicateID;
    }
    list.Add(item);
  }
  return list;
}

}  // namespace kelm
