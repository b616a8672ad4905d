// Turns the picture sepia.
#pragma once

#include "world/presentation/screen/CameraEffect.h"

namespace kelm {

// Inherits _enter and _exit, to which the static calls pass their fade times; only the drawing
// step is its own.
class ae_speia : public FadingEffect {
 public:
  static void enter(float lerpTime = 1);
  static void exit(float lerpTime = 1);

  void OnRenderImage(const Target& source, const Target& destination) override;

  static inline bool enable = true;
};

}  // namespace kelm
