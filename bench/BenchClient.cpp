#include "bench/BenchClient.h"

#include "sandbox/server/SandboxWorld.h"
#include "world/actors/ActorMgr.h"

namespace kelm {

// The sandbox's own people and NPCs leave the town first. Many benchmarks clear it for themselves, and it stays
// clear after them, so that each other benchmark finds the same town whether it runs alone or after those.
BenchClient::BenchClient() {
  SandboxWorld::Of(server).Clear();
  server.Settle();
  Await("an empty town", [] { return ActorMgr::Inst().GetCounts() == 0; });
}

}  // namespace kelm
