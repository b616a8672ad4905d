// The bases of the full-screen effects. Each effect is added to the camera on first use, and then only switched.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "world/presentation/screen/Fade.h"

namespace kelm {

class Material;

class CameraEffect : public ImageEffect {
 public:
  // The glow camera, which draws last. Without one, the scene camera will do for some effects.
  static Ref<Camera> getcam(bool needsGlowCamera);

  template <class T>
  static Ref<T> get() {
    const Ref<Camera> camera = getcam(T::kNeedsGlowCamera);
    return camera ? camera->GetComponent<T>() : nullptr;
  }

  static constexpr bool kNeedsGlowCamera = false;

 protected:
  // Nothing if the effect is not allowed or has no camera.
  template <class T>
  static Ref<T> get_or_create() {
    const Ref<Camera> camera = T::enable ? getcam(T::kNeedsGlowCamera) : nullptr;
    return camera ? camera->GetNode()->GetOrAddComponent<T>() : nullptr;
  }
};

class FadingEffect : public CameraEffect {
 public:
  void _enter(float lerpTime);
  void _exit(float lerpTime);
  void clone2(FadingEffect& other) const;
  float Strength() const { return m_fade.Strength(); }

  void Update() override;

 protected:
  using Target = Ptr<RenderTarget>;

  // Draws through a material of its own, made from `shader`.
  void Tint(const Target& source, const Target& destination, const Ptr<Shader>& shader);
  // Mixes a blurred copy into the picture.
  void Defocus(const Target& source, const Target& destination, const Ptr<Material>& material, float amount) const;

 private:
  Fade m_fade;
  Ptr<Material> pmat;
};

}  // namespace kelm
