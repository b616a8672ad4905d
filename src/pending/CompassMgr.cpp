/*
 * Logs a request for a window and ignores all else, so TryTransport moves no one and no compass
 * data is requested.
 */
#include "features/mounts/compass/CompassMgr.h"

#include "core/Log.h"

namespace kelm {

void CompassMgr::RemoveEffect() {}
void CompassMgr::ShowTransEffect(const Ref<Actor>&) {}
void CompassMgr::RequestCompassData() {}
void CompassMgr::TryTransport(int) {}
void CompassMgr::ShowRebornTip() {}
void CompassMgr::Stop() {}

void CompassMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

}  // namespace kelm
