/*
 * Empties an entry's target lists, reads its data as a task, and passes a reported state on to the
 * cell that shows it.
 */
#include "features/tasks/tracker/MainTrackerData.h"

#include "features/tasks/TaskItemData.h"

namespace kelm {

Ptr<TaskItemData> MainTrackerData::_task() const { return As<TaskItemData>(data); }

void MainTrackerData::inittracker() {
  tracker.Clear();
  trackerbar.Clear();
  trackerState.Clear();
}

void MainTrackerData::UpdateView(uint32_t reported) {
  lastState = reported;
  if (viewUpdate) viewUpdate(Share(this), reported);
}

}  // namespace kelm
