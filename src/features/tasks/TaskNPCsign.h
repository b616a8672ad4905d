// The task signs over the NPCs, and which task NPCs are shown.
#pragma once

namespace kelm {

class TaskNPCsign {
 public:
  bool visiNPC(int npcId) const;
};

}  // namespace kelm
