// What the sandbox keeps of a role's emblems: whether its first pouch was given, and each slot's state by slot id.
// The emblem scripts change it; the role's fight power counts the emblems inlaid in it.
#pragma once

#include <cstdint>
#include <map>

namespace kelm {

struct SandboxEmblems {
  struct Slot {
    bool opened = false;  // with its key; a slot of a level is open from that level
    uint32_t itemId = 0;
    int bind = 0;
  };

  bool stocked = false;
  std::map<uint32_t, Slot> slots;
};

}  // namespace kelm
