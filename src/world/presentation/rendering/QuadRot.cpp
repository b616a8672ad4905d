/*
 * Probes the ground at four points around the node, right, left, front and back, and turns the
 * node to the plane they span. It works only in frames where the node has moved, since each
 * alignment costs up to four raycasts.
 */
#include "world/presentation/rendering/QuadRot.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registration.h"
#include "world/presentation/LayerStatic.h"

namespace kelm {

COMPONENT(QuadRot, Component, FIELDS(z_front, z_back, x_right, x_left, auto_calc_size));

namespace {

constexpr float kProbeSpread = 0.3f;  // Of the collider's size.
constexpr float kProbeReach = 2.5f;   // Up and down.
constexpr float kLeastStep = 0.001f;
constexpr float kLeastTurn = 0.0001f;

std::optional<RayHit> GroundAt(Vec3 point) {
  // The ray starts 2.5 above the point and runs 5 down, so ground up to 2.5 higher or lower is
  // found.
  return Physics::Raycast({point + kUp * kProbeReach, kDown}, 2 * kProbeReach, Layer::Mask(LayerStatic::collider));
}

}  // namespace

void QuadRot::OnStarted() {
  const Ref<BoxCollider> box = GetComponent<BoxCollider>();
  if (!auto_calc_size || !box) return;
  // A box 2 deep and centred at z 0 gives probes at 0.6 and -0.6.
  const Vec3 spread = box->size * kProbeSpread;
  z_front = box->center.z + spread.z;
  z_back = box->center.z - spread.z;
  x_right = box->center.x + spread.x;
  x_left = box->center.x - spread.x;
}

void QuadRot::LateUpdate() {
  if (!HasMoved()) return;
  Align();
  m_lastPlace = GetNode()->Position();
  // Read after Align, so that the tilt just made does not count as a movement in the next frame.
  m_lastRotation = GetNode()->Rotation();
}

bool QuadRot::HasMoved() const {
  if (!m_lastPlace) return true;
  // A change of height alone is not counted.
  const Vec3 step = GetNode()->Position() - *m_lastPlace;
  const Quat rotation = GetNode()->Rotation();
  return std::abs(step.x) >= kLeastStep || std::abs(step.z) >= kLeastStep ||
         std::abs(rotation.y - m_lastRotation.y) >= kLeastTurn || std::abs(rotation.w - m_lastRotation.w) >= kLeastTurn;
}

void QuadRot::Align() {
  const Ref<Node> node = GetNode();
  List<Vec3> ground;
  for (const Vec3& offset :
       {node->Right() * x_right, node->Right() * x_left, node->Forward() * z_front, node->Forward() * z_back}) {
    const std::optional<RayHit> hit = GroundAt(node->Position() + offset);
    // One missed probe leaves the rotation as it was.
    if (!hit) return;
    ground.Add(hit->point);
  }
  const Vec3 across = ground[0] - ground[1];
  const Vec3 along = ground[2] - ground[3];
  // On level ground along is forward and across is right, and their cross product in this order
  // points up; swapped, it would point down.
  node->SetRotation(LookRotation(along, Normalized(Cross(along, across))));
}

}  // namespace kelm
