// The services that an NPC's dialog offers.
#pragma once

namespace kelm {

class NpcMultiFunction {
 public:
  static int getFuncCount(int npcId);
  // Opens the window of a function link, if the function is unlocked and the place allows it.
  static void openUI(int linkId);
};

}  // namespace kelm
