// Films the layers of its mask, looking along its node's forward axis, onto the screen or into a render target.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "base/Signal.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Roster.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace kelm {

enum class ClearFlags { Sky, Color, Depth, Nothing };

struct CameraSettings {
  float depth = 0;  // lower is drawn first
  uint32_t cullingMask = ~0u;
  ClearFlags clearFlags = ClearFlags::Sky;
  Color backgroundColor{0, 0, 0, 1};
  Rect viewport{0, 0, 1, 1};
  bool orthographic = false;
  float orthographicSize = 5;  // half the height
  float fieldOfView = 60;      // vertical, in degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  std::array<float, Layer::kCount> layerCullDistances{};  // 0 means the far clip
  Vec3 viewOffset{0, 0, 0};                               // moves the picture but not the node, in the camera's space
  Ptr<RenderTarget> targetTexture;
  bool makesDepthTexture = false;  // publishes "_CameraDepthTexture"
  Ptr<Shader> replacementShader;   // draws everything, with each material's values
};

// Screen points are pixels from the lower left of the target, with z the distance in front of the camera.
// Viewport points run from 0 to 1 across the camera's own rectangle. None of this needs a screen.
class Camera : public Component, public CameraSettings {
 public:
  // The enabled cameras, in drawing order.
  static List<Ref<Camera>> All();
  // The first enabled camera that draws `layer`, or nothing.
  static Ref<Camera> ForLayer(int layer);

  bool DrawsLayer(int layer) const;
  // Takes over every setting of `other`, and its place.
  void CopyFrom(const Camera& other);

  Rect PixelRect() const;
  float Aspect() const;
  // The aspect and the projection follow the target and the settings, except between Set and Reset.
  void SetAspect(float aspect);
  void ResetAspect();
  Mat4 Projection() const;
  void SetProjection(const Mat4& projection);
  void ResetProjection();
  // From the world to the camera's space (x right, y up, z forward); the node's scale has no part in it.
  Mat4 View() const;
  // Left, right, bottom, top, near, far; the normals point inwards.
  std::array<Plane, 6> FrustumPlanes() const;

  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  // Draws now, even when disabled. Does nothing without a screen.
  void Render();

  Signal<> beforeRender;  // the target is current, and not yet cleared
  Signal<> afterRender;   // before the image effects

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  std::optional<float> m_aspect;
  std::optional<Mat4> m_projection;
  Roster<Camera> m_listing;
};

}  // namespace kelm
