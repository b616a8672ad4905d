/*
 * A tween sets the goal and enables the component; Update then turns towards it until t has passed
 * 1, when SetNow lands exactly on the goal and disables it.
 */
#include "world/presentation/effects/RotScript.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(RotScript, Component, FIELDS(isGlobal));

void RotScript::OnCreated() {
  // No tween is under way, so the present angles become the goal. Otherwise the first Update would
  // snap the node to zero.
  if (t > 1) to = Angles();
}

void RotScript::tween(Vec3 degrees, float seconds) {
  constexpr float kShortest = 0.001f;
  time = seconds;
  // This also keeps Update from dividing by a time of zero.
  if (seconds < kShortest) return SetNow(degrees);
  t = 0;
  to = degrees;
  SetEnabled(true);
}

void RotScript::SetNow(Vec3 degrees) {
  to = degrees;
  t = kArrived;
  SetEnabled(false);
  SetAngles(degrees);
}

void RotScript::Reset() { SetNow(kZero); }

void RotScript::Update() {
  if (t > 1) return SetNow(to);
  t += Clock::DeltaTime() / time;
  // Each step starts from the present angles, not the first ones. With frames of a quarter of the
  // time, t is 0.25, 0.5 and 0.75, which leaves 75%, 37.5% and about 9% of the way.
  SetAngles(Slerp(Angles(), to, t));
}

Vec3 RotScript::Angles() const { return isGlobal ? GetNode()->Euler() : GetNode()->LocalEuler(); }

void RotScript::SetAngles(Vec3 degrees) {
  if (isGlobal) {
    GetNode()->SetEuler(degrees);
  } else {
    GetNode()->SetLocalEuler(degrees);
  }
}

}  // namespace kelm
