// The welfare window's page of world master's rewards.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class WorldMasterPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
