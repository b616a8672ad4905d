// Sets how far the scene camera sees each layer.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class layerCullDistances : public Component {
 public:
  static void showcam(bool show);
};

}  // namespace kelm
