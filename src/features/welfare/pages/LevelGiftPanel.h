// The welfare window's page of level gifts.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class LevelGiftPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
