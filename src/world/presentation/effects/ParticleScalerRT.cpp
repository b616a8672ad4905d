/*
 * Compares the node's world scale along x with the last one it handled, and multiplies sizes and
 * speeds by the ratio. The changes build on whatever values the systems hold, so prevScale must
 * stand for the scale that was applied last.
 */
#include "world/presentation/effects/ParticleScalerRT.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(ParticleScalerRT, Component);

void ParticleScalerRT::OnCreated() {
  // A scale of zero is not taken over, because prevScale is a divisor later on.
  if (const float scale = GetNode()->WorldScale().x; scale > 0) prevScale = scale;
}

void ParticleScalerRT::Update() {
  const float scale = GetNode()->WorldScale().x;
  if (scale == prevScale || !(scale > 0)) return;
  // Going from 2 to 3 gives 1.5. Scales of zero or less were skipped above, so the next positive
  // one is measured against the last positive one.
  const float factor = scale / std::exchange(prevScale, scale);
  ScaleModularSystems(factor);
  ScaleTrailRenderers(factor);
}

void ParticleScalerRT::ScaleModularSystems(float factor) {
  for (const Ref<ParticleSystem>& system : GetNode()->GetComponentsInChildren<ParticleSystem>()) {
    // Such a system follows the scale by itself.
    if (system->scalingMode == ParticleScaling::Hierarchy) continue;
    system->startSpeed *= factor;
    system->startSize *= factor;
    system->gravityModifier *= factor;
  }
}

void ParticleScalerRT::ScaleTrailRenderers(float factor) {
  for (const Ref<TrailRenderer>& trail : GetNode()->GetComponentsInChildren<TrailRenderer>()) {
    trail->startWidth *= factor;
    trail->endWidth *= factor;
  }
}

}  // namespace kelm
