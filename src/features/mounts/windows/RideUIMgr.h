// The mount page of the surface window: the player's mounts, the chosen one's state, riding and unlocking.
#pragma once

namespace kelm {

class RideUIMgr {
 public:
  // Shows the mounts again when the page is open.
  static void UpdateUI();
};

}  // namespace kelm
