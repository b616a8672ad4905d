// Takes away its node's sideways offset from the parent.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class CameraPixelAdpter : public Component {
 private:
  void OnStarted() override;
};

}  // namespace kelm
