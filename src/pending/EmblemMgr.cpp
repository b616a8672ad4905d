/*
 * Logs each request for emblem information and opens nothing.
 */
#include "features/emblems/EmblemMgr.h"

#include "core/Log.h"

namespace kelm {

void EmblemMgr::OpenEmblemInfo(EModuleType) { Log::Info("the emblems are not built yet"); }

}  // namespace kelm
