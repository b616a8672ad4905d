// The welfare window's page of reservations.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class OrderActivityPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
