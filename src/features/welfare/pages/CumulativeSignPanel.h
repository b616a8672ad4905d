// The events window's page of cumulative sign-in.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class CumulativeSignPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
