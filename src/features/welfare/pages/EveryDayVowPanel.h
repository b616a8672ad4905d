// The welfare window's page of daily vow.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class EveryDayVowPanel : public SBasePanel {
 protected:
  void InitComponent() override;
};

}  // namespace kelm
