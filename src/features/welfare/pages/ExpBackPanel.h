// The welfare window's page of experience back.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class ExpBackPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
