/*
 * Samples the ground in front of, behind, right and left of the node when the component starts,
 * and turns the node so that it lies on the plane those hits span. The rotation is set once and
 * not followed later, so the node must already stand in its place and face its way by then.
 */
#include "features/guides/VerifyGuideRot.h"

#include "base/Geometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(VerifyGuideRot, Component);

namespace {

// A ray starts 2.5 above the node and is 5 long, so it finds ground up to 2.5 below it.
constexpr float kRayAbove = 2.5f;
constexpr float kRayLength = 5;
constexpr float kShare = 0.3f;

}  // namespace

void VerifyGuideRot::OnStarted() {
  const Ref<Node> node = GetNode();
  if (auto_calc_size) {
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) {
      // The samples sit 0.3 of the box size from its centre: a box of length 2 centred on 0 gives
      // 0.6 and -0.6. Without a box the preset distances stay.
      z_front = box->center.z + kShare * box->size.z;
      z_back = box->center.z - kShare * box->size.z;
      x_right = box->center.x + kShare * box->size.x;
      x_left = box->center.x - kShare * box->size.x;
    }
  }
  const Vec3 at = node->Position();
  preFramePosX = at.x;
  preFramePosz = at.z;
  const Vec3 right = node->Right();
  const Vec3 forward = node->Forward();
  Vec3 hits[4];
  // Taken along the node's own axes, so the cross of samples turns with its heading.
  const Vec3 samples[4] = {right * x_right, right * x_left, forward * z_front, forward * z_back};
  for (int i = 0; i < 4; ++i) {
    const auto hit =
        Physics::Raycast(Ray(at + samples[i] + Vec3(0, kRayAbove, 0), -kUp), kRayLength, Layer::Mask(Layer::kGround));
    // One miss, as at the edge of the ground, leaves the rotation as it was.
    if (!hit) return;
    hits[i] = hit->point;
  }
  const Vec3 along = hits[2] - hits[3];
  const Vec3 across = hits[0] - hits[1];
  // The order matters: forward (0,0,1) crossed with right (1,0,0) gives up (0,1,0), and swapped
  // operands would turn the arrow upside down.
  const Vec3 up = glm::cross(along, across);
  // Hits that fall together or in one line span no plane, and a zero vector cannot be normalized.
  if (glm::length(along) <= 0 || glm::length(up) <= 0) return;
  const Quat rotation = LookRotation(Normalized(along), Normalized(up));
  node->SetRotation(rotation);
  preRotY = rotation.y;
  preRotW = rotation.w;
}

}  // namespace kelm
