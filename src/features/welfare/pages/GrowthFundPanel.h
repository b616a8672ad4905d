// The welfare window's page of growth fund.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class GrowthFundPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
