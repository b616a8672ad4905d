// The welfare window's page of daily sign-in.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class EveryDaySignInPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
