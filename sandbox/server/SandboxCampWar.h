// The camp war's side of a fight on its field: a fighter of the other camp struck down by the role counts for her and
// her camp, as the schedule's kills count for the people.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Math.h"

namespace kelm {

class SandboxServer;

namespace SandboxCampWar {

// The role has struck down the player `victim`; nothing unless she is on the field.
void RoleKilled(SandboxServer& server, uint64_t victim);
// Where the role gets up after a free relive on the field: her own camp's side. Nothing off the field.
std::optional<Vec3> RelivePoint(SandboxServer& server);

}  // namespace SandboxCampWar
}  // namespace kelm
