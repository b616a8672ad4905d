// Answers the role's casts.
#include "sandbox/server/SandboxCombat.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Every cast is allowed, and ends any walk; the role's costs its mana. What it does is settled hit by hit.
ANSWER(UseSkillReq) {
  SandboxWorld& world = SandboxWorld::Of(server);
  if (request.cid() != world.PlayerId()) return;
  world.PlayerReports(ToVec3(request.currentPos()));
  SandboxCombat::Of(server).RoleCasts(static_cast<int>(request.skillId()));
}

ANSWER(SyncSkillTargetList) {
  SandboxCombat::Of(server).RoleHits(static_cast<int>(request.skillId()), request.targetCids());
}

}  // namespace
}  // namespace kelm
