// The base of the flat signs that go with whatever stands in a scene.
#pragma once

#include "world/presentation/SpriteL.h"

namespace kelm {

class sp2dActor : public SpriteL {
 protected:
  // A sign is drawn in pixels, a hundred to the metre.
  static constexpr Vec3 kPixelScale{0.01f, 0.01f, 0.01f};
};

}  // namespace kelm
