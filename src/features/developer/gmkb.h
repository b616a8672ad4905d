// The tap code: under the developer flag, tapping the screen's four corners clockwise from the upper left opens the
// game master's console.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class gmkb : public Component {
 private:
  void Update() override;

  int m_cornersTapped = 0;
};

}  // namespace kelm
