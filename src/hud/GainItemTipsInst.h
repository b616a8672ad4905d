// Shows the items that the player has just gained.
#pragma once

namespace kelm {

class GainItemTipsInst {
 public:
  static void TryClose();
};

}  // namespace kelm
