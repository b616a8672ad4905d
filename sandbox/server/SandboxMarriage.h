// What the sandbox keeps of a role's marriage, in the role's state: other features ask whether the role is married.
#pragma once

#include <cstdint>

namespace kelm {

struct SandboxMarriage {
  uint64_t spouse = 0;
  uint32_t marryTime = 0;
  uint64_t proposer = 0;  // a bot whose proposal waits for the player's answer
};

}  // namespace kelm
