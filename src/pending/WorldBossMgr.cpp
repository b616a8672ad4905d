/*
 * Logs the id of the window asked for; the window's parameter is ignored.
 */
#include "features/instances/bosses/WorldBossMgr.h"

#include "core/Log.h"

namespace kelm {

void WorldBossMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

}  // namespace kelm
