#include "features/instances/ArenaMgr.h"

#include "core/Log.h"

namespace kelm {

void ArenaMgr::ArenaInfoRequset() { Log::Info("the arena is not built yet"); }

}  // namespace kelm
