// Drives the automatic route and the automatic quest.
#pragma once

namespace kelm {

class PlayerAction {
 public:
  // Ends whatever the main player does by itself.
  static void Reset(bool stopMove);
};

}  // namespace kelm
