// Smears movement, by mixing each picture into those before it.
#pragma once

#include "world/presentation/screen/CameraEffect.h"

namespace kelm {

class ae_motionblur : public CameraEffect {
 public:
  static void enter();
  static void exit();

  void OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) override;

  static constexpr bool kNeedsGlowCamera = true;
  static inline bool enable = true;

  float blurAmount = 0.8f;
  bool extraBlur = false;

 private:
  void OnHidden() override;

  Ptr<RenderTarget> accumTexture;
  Ptr<Material> material;
};

}  // namespace kelm
