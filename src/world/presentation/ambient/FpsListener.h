// Switches the other ambient logics off while the device is slow, and on again once it runs without a hitch.
#pragma once

#include "base/Signal.h"
#include "world/presentation/ambient/AL.h"

namespace kelm {

class FpsListener : public ALlogic {
 public:
  int count = 30;       // The samples that are judged together.
  Signal<float> onFPS;  // How many of them were smooth.

 protected:
  void exec(double now) override;

 private:
  int _ni = 0;
  int _fps20 = 0;
};

}  // namespace kelm
