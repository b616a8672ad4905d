/*
 * Logs requests for the arena and for duels without sending anything, and silently drops the
 * result of a duplicate.
 */
#include "features/instances/ArenaMgr.h"

#include "core/Log.h"

namespace kelm {

void ArenaMgr::ArenaInfoRequset() { Log::Info("the arena is not built yet"); }
void ArenaMgr::CompeteReq(const Ptr<ChatItem>&) { Log::Info("duels are not built yet"); }
void ArenaMgr::CompeteReplyReq(uint64_t) { Log::Info("duels are not built yet"); }
void ArenaMgr::EnterDuplicateResult(const DupArenaProto*) {}

}  // namespace kelm
