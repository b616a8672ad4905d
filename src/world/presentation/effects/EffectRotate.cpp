/*
 * Multiplies a small turn onto the node's local rotation each frame.
 */
#include "world/presentation/effects/EffectRotate.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(EffectRotate, Component, FIELDS(SpeedX, SpeedY, SpeedZ));

void EffectRotate::Update() {
  const Quat turn = FromEuler(Vec3(SpeedX, SpeedY, SpeedZ) * Clock::UnscaledDeltaTime());
  // Putting the turn on the right makes it act about the node's own axes, and normalizing keeps
  // rounding errors from piling up.
  GetNode()->SetLocalRotation(Normalized(GetNode()->LocalRotation() * turn));
}

}  // namespace kelm
