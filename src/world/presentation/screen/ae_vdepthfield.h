// Blurs the top and the bottom of the picture.
#pragma once

#include "world/presentation/screen/CameraEffect.h"

namespace kelm {

class ae_vdepthfield : public FadingEffect {
 public:
  static void enter(float lerpTime = 0.6f);
  static void exit(float lerpTime = 0.6f);

  void OnRenderImage(const Target& source, const Target& destination) override;

  static inline bool enable = true;
};

}  // namespace kelm
