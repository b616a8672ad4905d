/*
 * Its update does nothing, so calling it repeatedly has no effect.
 */
#include "features/tasks/MainTrackDuplicate.h"

#include "features/tasks/MainTrackerData.h"

namespace kelm {

void MainTrackDuplicate::Update() {}

}  // namespace kelm
