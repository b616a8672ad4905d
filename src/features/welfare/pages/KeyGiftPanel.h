// The welfare window's page of gift code.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class KeyGiftPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
