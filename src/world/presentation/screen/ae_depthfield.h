// Blurs what lies far from the camera.
#pragma once

#include "world/presentation/screen/CameraEffect.h"

namespace kelm {

// Mixes a blurred copy into the glow camera's picture while its fade lasts. Without a glow camera,
// entering does nothing. The focus distance acts as a factor on the fade's strength.
class ae_depthfield : public FadingEffect {
 public:
  static void enter(float lerpTime = 0.6f, float focusDist = 0.08f);
  static void exit(float lerpTime = 0.6f);

  void OnRenderImage(const Target& source, const Target& destination) override;

  static constexpr bool kNeedsGlowCamera = true;
  static inline bool enable = true;

 private:
  void OnHidden() override;

  float m_focusDist = 0;
};

}  // namespace kelm
