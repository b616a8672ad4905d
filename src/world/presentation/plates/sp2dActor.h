// The base of the flat signs that go with whatever stands in a scene.
#pragma once

#include "world/presentation/SpriteL.h"

namespace kelm {

// A sign is drawn in pixels, a hundred to the metre.
inline constexpr Vec3 kSignScale{0.01f, 0.01f, 0.01f};
inline constexpr Vec3 kLyingFlat{90, 0, 0};

class sp2dActor : public SpriteL {
 public:
  // A sign keeps its template, size and place while its owner waits in a pool.
  void ReSet() override {}
};

}  // namespace kelm
