// Runs a glow camera: wipes the picture, has the glowing parts drawn alone, blurs them and puts the scene back under
// them.
#pragma once

#include "engine/render/ImageEffect.h"

namespace kelm {

class BloomFastProxy;
class Camera;

// A fixed, mild bloom, for when the scene's own is switched off.
class vhdr : public ImageEffect {
 public:
  void OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) override;
};

class EquipGlowPost : public ImageEffect {
 public:
  void init(const Ref<Camera>& leader, int glowLayer);
  void OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) override;

 private:
  void LateUpdate() override;
  void FollowLeader();
  void Wipe();

  Ref<Camera> m_camera;
  Ref<Camera> m_leader;
  int m_glowLayer = 0;
  Ref<BloomFastProxy> bfp;
  Ref<vhdr> pvhdr;
};

}  // namespace kelm
