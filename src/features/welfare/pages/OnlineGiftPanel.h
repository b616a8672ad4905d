// The welfare window's page of online gifts.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class OnlineGiftPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
