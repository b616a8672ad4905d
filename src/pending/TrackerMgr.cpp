/*
 * Receives the tracker's events and requests, and neither stores nor sends anything.
 */
#include "features/tasks/TrackerMgr.h"

namespace kelm {

void TrackerMgr::RequestAllOperate() {}
void TrackerMgr::SetLastTracker(int) {}
void TrackerMgr::LoadSceneFinished() {}
void TrackerMgr::LevelUp() {}

}  // namespace kelm
