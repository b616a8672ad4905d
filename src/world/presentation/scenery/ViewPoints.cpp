/*
 * Places a camera so that the given points fit its view while its rotation stays as it is. It
 * first centres the points at the wanted distance, then measures them against the sides of the
 * view from that new position, and backs away if one falls outside.
 */
#include "world/presentation/scenery/ViewPoints.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

constexpr int kSidePlanes = 4;
constexpr int kBottomPlane = 2;

struct Outlier {
  float distance = kInfinity;  // From a side of the view; negative outside it.
  Vec3 point{0};
  bool sideways = false;
};

// Centres the points in the view, with the nearest of them `nearest` away.
void adj_cam_by_neearnest(const List<Vec3>& points, Node& eye, float nearest) {
  // The callers' check for an empty list matters here, as the mean divides by the count.
  Vec3 center = kZero;
  for (const Vec3& point : points) center += point / static_cast<float>(points.Count());
  float lead = kInfinity;
  for (const Vec3& point : points) lead = std::min(lead, Dot(point - center, eye.Forward()));
  // With points 3 before and 3 behind the centre and nearest 2, lead is -3 and the eye goes 5
  // back, leaving the closer point 2 ahead.
  eye.SetPosition(center + eye.Forward() * (lead - nearest));
}

Outlier get_mindist_to_frustum_plane(const List<Vec3>& points, const Camera& camera) {
  const auto planes = camera.FrustumPlanes();
  Outlier worst;
  for (const Vec3& point : points) {
    for (int side = 0; side < kSidePlanes; ++side) {
      // The side planes all pass through the eye, so the normal alone gives the distance.
      const float distance = Dot(point - camera.GetNode()->Position(), planes[side].normal);
      if (distance < worst.distance) worst = {distance, point, side < kBottomPlane};
    }
  }
  return worst;
}

}  // namespace

COMPONENT(ViewPoints, Component, FIELDS(nearest), OPTIONAL(first, second, cam));

void ViewPoints::lookpoints(const Ref<Camera>& camera, const List<Vec3>& points, float nearest) {
  if (points.IsEmpty()) return;
  Node& eye = *camera->GetNode();
  adj_cam_by_neearnest(points, eye, nearest);
  const Outlier worst = get_mindist_to_frustum_plane(points, *camera);
  if (worst.distance > 0) return;

  // Backs away until that point lies on the edge.
  const Vec3 offset = ProjectOnPlane(worst.point - eye.Position(), eye.Forward());
  // The field of view is vertical, so a sideways offset is first divided by the aspect. At 90
  // degrees and aspect 2, a point 8 to the side gives a rise of 4 and a depth of 4.
  const float rise = worst.sideways ? Dot(offset, eye.Right()) / camera->Aspect() : Dot(offset, eye.Up());
  const float depth = std::abs(rise) / std::tan(camera->fieldOfView * kDegToRad / 2);
  eye.SetPosition(worst.point - offset - eye.Forward() * depth);
}

void ViewPoints::LateUpdate() {
  if (first && second && cam) lookpoints(cam, {first->Position(), second->Position()}, nearest);
}

}  // namespace kelm
