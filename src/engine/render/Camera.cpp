/*
 * Works out what a camera sees and converts points between world, viewport and screen. PixelRect
 * turns the viewport into pixels of the target; Aspect, Projection and the screen conversions
 * build on it. Nothing is cached, so a changed setting or target counts at once unless SetAspect
 * or SetProjection has fixed a value. Being shown or hidden joins or leaves the roster from which
 * All and ForLayer choose.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(Camera, Component,
          FIELDS(depth, cullingMask, clearFlags, backgroundColor, viewport, orthographic, orthographicSize, fieldOfView,
                 nearClip, farClip, makesDepthTexture));

List<Ref<Camera>> Camera::All() {
  List<Ref<Camera>> cameras;
  for (Camera* camera : Roster<Camera>::All()) cameras.Add(camera);
  // The instance id settles equal depths, so that the order does not change between calls.
  cameras.Sort([](const Ref<Camera>& a, const Ref<Camera>& b) {
    return std::pair(a->depth, a->InstanceId()) < std::pair(b->depth, b->InstanceId());
  });
  return cameras;
}

Ref<Camera> Camera::ForLayer(int layer) {
  for (const Ref<Camera>& camera : All()) {
    if (camera->DrawsLayer(layer)) return camera;
  }
  return nullptr;
}

// The range is tested first because shifting by a negative count is undefined. A mask of 5 draws
// layers 0 and 2.
bool Camera::DrawsLayer(int layer) const { return layer >= 0 && layer < Layer::kCount && (cullingMask >> layer & 1); }

void Camera::CopyFrom(const Camera& other) {
  static_cast<CameraSettings&>(*this) = other;
  m_aspect = other.m_aspect;
  m_projection = other.m_projection;
  OwnNode().SetPosition(other.OwnNode().Position());
  OwnNode().SetRotation(other.OwnNode().Rotation());
}

Rect Camera::PixelRect() const {
  const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Vec2(Screen::Size());
  const Rect shown = viewport.Intersection({0, 0, 1, 1});
  // Rounding the edges rather than the size lets neighbours meet: at 1000 pixels, a viewport
  // ending at 1/3 and one starting there share the edge 333.
  return Rect::FromMinMax(glm::round(shown.Min() * size), glm::round(shown.Max() * size));
}

float Camera::Aspect() const {
  if (m_aspect) return *m_aspect;
  const Rect pixels = PixelRect();
  return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

void Camera::SetAspect(float aspect) { m_aspect = aspect; }

void Camera::ResetAspect() { m_aspect.reset(); }

Mat4 Camera::Projection() const {
  if (m_projection) return *m_projection;
  return Lens{orthographic, orthographicSize, fieldOfView, Aspect(), nearClip, farClip}.Projection();
}

void Camera::SetProjection(const Mat4& projection) { m_projection = projection; }

void Camera::ResetProjection() { m_projection.reset(); }

Mat4 Camera::View() const {
  const Quat rotation = OwnNode().Rotation();
  return Viewpoint::ViewFrom(OwnNode().Position() + rotation * viewOffset, rotation);
}

std::array<Plane, 6> Camera::FrustumPlanes() const { return Viewpoint(*this).planes; }

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 seen = TransformPoint(View(), point);
  const Vec4 clip = Projection() * Vec4(seen, 1);
  // A w of 0 cannot be divided by and gives the centre, 0.5 and 0.5.
  const Vec2 device = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
  return {device / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  const Vec3 fraction = WorldToViewportPoint(point);
  return {pixels.Min() + Vec2(fraction) * pixels.Size(), fraction.z};
}

// Solves the projection for x and y at the given depth. Going through device depth would cost most of the precision.
Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Mat4 projection = Projection();
  const Vec4 onAxis = projection * Vec4(0, 0, point.z, 1);
  const Vec2 device = Vec2(point) * 2.0f - 1.0f;
  // Clip x and y are the 2x2 part times the sideways offset, plus onAxis, and they equal device
  // times w. This needs a w that depends on depth alone. With an identity part, a w of 10 and
  // onAxis x of 0, a viewport x of 0.75 is 0.5 in device space and 5 sideways.
  const Vec2 sideways = glm::inverse(glm::mat2(projection)) * (device * onAxis.w - Vec2(onAxis));
  return OwnNode().Position() + OwnNode().Rotation() * (viewOffset + Vec3(sideways, point.z));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  // The floor of 1 avoids dividing by zero for an empty rectangle.
  return ViewportToWorldPoint({(Vec2(point) - pixels.Min()) / glm::max(pixels.Size(), 1.0f), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearClip});
  // The far end lies at least 1 beyond the near plane, so the direction is not zero even if
  // farClip is below nearClip.
  return {origin, ScreenToWorldPoint({point, std::max(farClip, nearClip + 1)}) - origin};
}

void Camera::Render() { Graphics::DrawCamera(*this); }

void Camera::OnShown() { m_listing.Join(this); }

void Camera::OnHidden() { m_listing.Leave(); }

}  // namespace kelm
