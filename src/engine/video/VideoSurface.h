// While it is enabled, shows the picture of its node's VideoPlayer on its node's Renderer.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class VideoSurface : public Component {
 protected:
  void LateUpdate() override;
};

}  // namespace kelm
