// The welfare window's page of points lottery.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class LotteryPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
