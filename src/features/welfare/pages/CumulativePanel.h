// The welfare window's page of spending rewards.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class CumulativePanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
