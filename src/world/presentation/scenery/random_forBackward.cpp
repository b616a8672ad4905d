/*
 * Moves nodes between random targets on either side of where they began, and can spin them as
 * well. OnStarted makes a drifter of each listed node with its first pose, a spin and a side, so
 * later changes to the list have no effect. From then on Update lets Drift steer each one, and
 * PickTarget sets a new target on arrival.
 */
#include "world/presentation/scenery/random_forBackward.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

constexpr float kArrival = 0.5f;
constexpr float kTargetGuideRadius = 0.2f;

Vec3 RandomBetween(Vec3 low, Vec3 high) {
  return {Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
}

}  // namespace

COMPONENT(random_forBackward, Component,
          FIELDS(transforms, RandomRoattion, DeltaMinRotation, DeltaMaxRotation, RandomTranslate, Vect, randomVect,
                 LerpvVal));

void random_forBackward::OnStarted() {
  for (const Ref<Node>& node : transforms) {
    if (!node) continue;
    // The target is written into the stored drifter, from the pose just recorded.
    PickTarget(m_drifters.Add({.node = node,
                               .OriPosi = node->Position(),
                               .Oriquater = node->Rotation(),
                               .RotateSpeed = RandomBetween(DeltaMinRotation, DeltaMaxRotation),
                               .forward = Random::Range(0, 2) == 1}));
  }
}

Vec3 random_forBackward::dire(const Drifter& drifter) const {
  const float distance = Length(Vect);
  const float reach = Random::Range(0.0f, distance);
  // A random direction has no negative part, so the side comes only from the sign in PickTarget.
  // Otherwise Vect is turned by the starting rotation, and a later spin does not bend the way.
  return (randomVect ? RandomBetween(kZero, Vec3(distance)) : drifter.Oriquater * Normalized(Vect)) * reach;
}

void random_forBackward::PickTarget(Drifter& drifter) const {
  drifter.TargetPos = drifter.OriPosi + (drifter.forward ? dire(drifter) : -dire(drifter));
}

void random_forBackward::Update() {
  for (Drifter& drifter : m_drifters) {
    const Ref<Node>& node = drifter.node;
    if (!node) continue;
    if (RandomTranslate) Drift(drifter);
    if (RandomRoattion)
      node->SetLocalRotation(node->LocalRotation() * FromEuler(drifter.RotateSpeed * Clock::DeltaTime()));
  }
}

void random_forBackward::Drift(Drifter& drifter) const {
  const Vec3 before = drifter.TargetPos - drifter.node->Position();
  // The speed is a step for one frame and eases towards the wanted one: a frame of 0.02 seconds
  // closes a fiftieth of the gap.
  drifter.currentspeed = Lerp(drifter.currentspeed, Normalized(before) * LerpvVal, Clock::DeltaTime());
  drifter.node->SetPosition(drifter.node->Position() + drifter.currentspeed);
  // Multiplies the way left before the step by the way left after it. That is near the squared
  // distance, so arrival comes at about 0.7 units, and a step past the target turns it negative
  // and counts too.
  if (Dot(before, before - drifter.currentspeed) > kArrival) return;
  PickTarget(drifter);
  // Flips after the pick, so the other side is used at the next arrival.
  drifter.forward = !drifter.forward;
}

Guides random_forBackward::GetGuides() const {
  Guides guides;
  for (const Drifter& drifter : m_drifters) {
    if (!drifter.node) continue;
    guides.lines.Add({drifter.node->Position(), drifter.TargetPos, kGreen});
    guides.balls.Add({.center = drifter.OriPosi, .radius = Length(Vect), .color = kBlue, .wire = true});
    guides.balls.Add({drifter.TargetPos, kTargetGuideRadius, kRed});
  }
  return guides;
}

}  // namespace kelm
