// Shows how far a monster can see.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class VisionField : public Component {
 public:
  void UnInit();
};

}  // namespace kelm
