// The mall's mount page: the mount offers in shop order, a preview of the player riding, and buying.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class MallRideUI : public SBasePanel {
 public:
  // The item whose offer is chosen when the page shows; 0 for none.
  void SetRideItemID(int itemId);
};

}  // namespace kelm
