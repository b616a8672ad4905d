/*
 * Freezes a view and a projection into one matrix, an eye, a forward direction and six planes, all
 * worked out in the constructor, so a camera that moves afterwards needs a new Viewpoint. Culling,
 * sorting and pixel cover read those fields, and Volume gets its corners by running the matrix
 * backwards through Unproject. Lens builds projections that look along +z with depth from -1 to 1,
 * the range that the plane and corner code counts on.
 */
#include "engine/render/Viewpoint.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>

#include "engine/render/Camera.h"

namespace kelm {
namespace {

constexpr float kTiny = 1e-5f;

// Scales to a unit normal, so that distances compare with Reach: (0, 0, 2, -6) becomes normal (0,
// 0, 1) and -3. A zero normal gives a plane that cuts nothing away.
Plane PlaneOf(Vec4 coefficients) {
  const float length = std::sqrt(SqrLength(Vec3(coefficients)));
  return length > 0 ? Plane{Vec3(coefficients) / length, coefficients.w / length} : Plane{kZero, 0};
}

// How far a box reaches from its centre along a direction.
float Reach(const Bounds& bounds, Vec3 direction) {
  const Vec3& size = bounds.size;
  return (std::abs(direction.x * size.x) + std::abs(direction.y * size.y) + std::abs(direction.z * size.z)) / 2;
}

// Bits 0, 1 and 2 pick the signs of x, y and z: corner 5 gives (1, -1, 1).
Vec3 CornerSigns(int corner) { return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1}; }

}  // namespace

// Settings that leave no volume are nudged, so that the matrix can always be inverted.
Mat4 Lens::Projection() const {
  const float widthPerHeight = std::max(aspect, kTiny);
  if (orthographic) {
    const float up = std::max(orthographicSize, kTiny);
    const float right = up * widthPerHeight;
    return glm::orthoLH_NO(-right, right, -up, up, nearClip, std::max(farClip, nearClip + 0.01f));
  }
  // Perspective needs a near distance above zero, or depth collapses; the orthographic branch
  // takes nearClip as it is, even negative.
  const float nearest = std::max(nearClip, 0.001f);
  const float angle = Clamp(fieldOfView, 0.01f, 179) * kDegToRad;
  return glm::perspectiveLH_NO(angle, widthPerHeight, nearest, std::max(farClip, nearest + 0.01f));
}

Viewpoint::Viewpoint(const Camera& camera)
    : Viewpoint(camera.View(), camera.Projection(), camera.PixelRect(), camera.cullingMask) {
  layerReach = camera.layerCullDistances;
}

// The w of column 2 is what depth adds to the divisor: 0 for an orthographic projection, 1 for the
// perspective one from Lens.
Viewpoint::Viewpoint(const Mat4& view, const Mat4& projection, const Rect& pixels, uint32_t layers)
    : viewProjection(projection * view), orthographic(projection[2].w == 0), pixels(pixels), layers(layers) {
  const Mat4 toWorld = glm::inverse(view);
  eye = Vec3(toWorld[3]);
  forward = Vec3(toWorld[2]);
  // A point is in view while -w <= x <= w, and likewise for y and z. So w + row and w - row are
  // both at least 0 inside, and the planes face inwards.
  const Vec4 w = glm::row(viewProjection, 3);
  for (int axis = 0; axis < 3; ++axis) {
    planes[axis * 2] = PlaneOf(w + glm::row(viewProjection, axis));
    planes[axis * 2 + 1] = PlaneOf(w - glm::row(viewProjection, axis));
  }
}

Mat4 Viewpoint::ViewFrom(Vec3 position, Quat rotation) {
  const Quat undo = Inverse(rotation);
  return Compose(undo * -position, undo, kOne);
}

bool Viewpoint::Sees(const Bounds& bounds, int layer) const {
  if (!HasLayer(layer)) return false;
  for (const Plane& plane : planes) {
    // Written so that a box of NaN is out of sight.
    if (!(plane.DistanceTo(bounds.center) + Reach(bounds, plane.normal) >= 0)) return false;
  }
  // Measured along forward to the box's nearest side: with a reach of 50, a box centred 55 ahead
  // that reaches 8 still shows, at 47.
  const float reach = layerReach[layer];
  return reach <= 0 || Dot(bounds.center - eye, forward) - Reach(bounds, forward) <= reach;
}

// Without the eye's own depth, which would round away the small steps between the widgets of one window.
float Viewpoint::DistanceTo(Vec3 point) const { return orthographic ? Dot(point, forward) : SqrLength(point - eye); }

Rect Viewpoint::Cover(const Bounds& bounds) const {
  Vec2 min(kInfinity);
  Vec2 max(-kInfinity);
  if (orthographic) {
    const Bounds box = bounds.Transformed(viewProjection);
    min = Vec2(box.Min());
    max = Vec2(box.Max());
  } else {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec4 point = viewProjection * Vec4(bounds.center + bounds.Extents() * CornerSigns(corner), 1);
      // A corner beside or behind the eye has no usable division by w, so the whole viewport is
      // the answer.
      if (point.w < kTiny) return pixels;
      min = glm::min(min, Vec2(point) / point.w);
      max = glm::max(max, Vec2(point) / point.w);
    }
  }
  const Vec2 half = pixels.Size() / 2.0f;
  return Rect::FromMinMax(pixels.Center() + min * half, pixels.Center() + max * half);
}

Bounds Viewpoint::Volume() const {
  // Starting from the middle of the view keeps the world's origin out of the box.
  Bounds volume{Unproject(kZero), kZero};
  for (int corner = 0; corner < 8; ++corner) volume.Encapsulate(Unproject(CornerSigns(corner)));
  return volume;
}

Vec3 Viewpoint::Unproject(Vec3 deviceCoordinates) const {
  const Vec4 point = glm::inverse(viewProjection) * Vec4(deviceCoordinates, 1);
  return Vec3(point) / point.w;
}

}  // namespace kelm
