// The welfare window's page of seven-day sign-in.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class SevenDaySignInPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
