/*
 * Remembers which tracker entry is selected, as an id in _selectId, and the highest update level
 * asked for. The calls that add, update or remove trackers have no effect, and lookups return
 * null.
 */
#include "features/tasks/MainTrackerMgr.h"

#include "features/tasks/MainTrackerData.h"

namespace kelm {

bool MainTrackerMgr::Reset() { return true; }
int MainTrackerMgr::selectId() { return _selectId; }
void MainTrackerMgr::selectId(int id) { _selectId = id; }
// Stores 0 for "nothing selected"; the flag makes no difference.
void MainTrackerMgr::clearSelectData(bool) { _selectId = 0; }
// The entry must not be null, as its id is read without a check.
void MainTrackerMgr::SetSelectData(const Ptr<MainTrackerData>& entry) { _selectId = entry->id; }
int MainTrackerMgr::indexOf(const List<Ptr<MainTrackerData>>& entries, int64_t id) {
  // Searching from the end makes the last duplicate win: with ids 5, 7, 5, looking for 5 gives 2.
  // An empty list starts at -1, skips the loop and returns -1.
  for (int k = entries.Count() - 1; k >= 0; --k) {
    if (entries[k]->id == id) return k;
  }
  return -1;
}
// Only raises the level: with 2 stored, 1 leaves it at 2 and 3 makes it 3.
void MainTrackerMgr::SetUpdateState(int level) { updateState = std::max(updateState, level); }
// Does not touch updateState, so a raised level stays raised.
bool MainTrackerMgr::_Update() { return false; }
void MainTrackerMgr::UpdateData() {}
void MainTrackerMgr::InitTracker(int, int, const List<int>*, const List<int>*, const List<int>*, Delegate<void()>,
                                 TrackState, int, uint32_t) {}
void MainTrackerMgr::UpdateTracker(int, int, int, int, int, TrackState) {}
void MainTrackerMgr::RemoveTracker(int) {}
int MainTrackerMgr::GetCurStage(int) const { return -1; }
Ptr<MainTrackerData> MainTrackerMgr::GetTaskTrackerID(int) { return nullptr; }
Ptr<MainTrackerData> MainTrackerMgr::getThird(int) { return nullptr; }
void MainTrackerMgr::RemoveThird(int) {}
void MainTrackerMgr::RemoveData(const Ptr<MainTrackerData>&) {}
void MainTrackerMgr::Clear() {}
void MainTrackerMgr::ClearTracker() {}
std::string MainTrackerMgr::GetStringFromState(TrackState) { return {}; }
void MainTrackerMgr::updateAllTracker() {}

}  // namespace kelm
