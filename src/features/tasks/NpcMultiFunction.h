// The services that an NPC's dialog offers.
#pragma once

namespace kelm {

class NpcMultiFunction {
 public:
  static int getFuncCount(int npcId);
};

}  // namespace kelm
