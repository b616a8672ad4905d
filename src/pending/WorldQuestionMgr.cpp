/*
 * Logs each try to open the world question and opens nothing.
 */
#include "features/activities/WorldQuestionMgr.h"

#include "core/Log.h"

namespace kelm {

void WorldQuestionMgr::TryOpen() { Log::Info("the world question is not built yet"); }

}  // namespace kelm
