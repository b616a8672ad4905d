// The ice on a frozen actor.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class SEIce : public Component {
 public:
  static void Init();
};

}  // namespace kelm
