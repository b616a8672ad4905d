/*
 * Stores the reported state before telling the bound cell, if any.
 */
#include "features/tasks/MainTrackerData.h"

namespace kelm {

void MainTrackerData::UpdateView(uint32_t reported) {
  lastState = reported;
  if (viewUpdate) viewUpdate(Share(this), reported);
}

}  // namespace kelm
