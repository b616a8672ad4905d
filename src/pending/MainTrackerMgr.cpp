#include "features/tasks/MainTrackerMgr.h"

#include "features/tasks/MainTrackerData.h"

namespace kelm {

void MainTrackerMgr::clearSelectData(bool) {}
void MainTrackerMgr::SetSelectData(const Ptr<MainTrackerData>& entry) { selectId = entry->id; }

int MainTrackerMgr::indexOf(const List<Ptr<MainTrackerData>>& entries, uint64_t id) {
  for (int i = 0; i < entries.Count(); ++i) {
    if (entries[i]->id == id) return i;
  }
  return -1;
}

}  // namespace kelm
