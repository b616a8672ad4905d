// A scene's bloom. It stands on the scene camera with its values, and the glow camera runs it.
#pragma once

#include "engine/render/ImageEffect.h"

namespace kelm {

class Material;

class BloomFast : public Component {
 public:
  enum class BlurType { Standard, Sgx };

  void doAffect(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination);

  static inline bool msEnable = true;

  float SceneGlow = 0;
  float threshold = 0.2f;
  float blurSize = 2;
  int blurIterations = 3;
  BlurType blurType = BlurType::Standard;
  Ptr<Material> fastBloomMaterial;
};

class BloomFastProxy : public ImageEffect {
 public:
  Ref<BloomFastProxy> init(const Ref<BloomFast>& bloom);
  void OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) override;

 private:
  Ref<BloomFast> bf;
};

}  // namespace kelm
