// Shows the experience that the player has just gained.
#pragma once

namespace kelm {

class GainExpTipsInst {
 public:
  static void TryClose();
};

}  // namespace kelm
