// The camp war's side of a fight on its field: a fighter of the other camp struck down by the role counts for her and
// her camp, as the schedule's kills count for the people.
#pragma once

#include <cstdint>

namespace kelm {

class SandboxServer;

namespace SandboxCampWar {

// The role has struck down the player `victim`; nothing unless she is on the field.
void RoleKilled(SandboxServer& server, uint64_t victim);

}  // namespace SandboxCampWar
}  // namespace kelm
