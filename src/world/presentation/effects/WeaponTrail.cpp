/*
 * Asks EffectControl whenever quads are wanted, so a changed switch shows at the next drawing; a
 * closed trail adds none.
 */
#include "world/presentation/effects/WeaponTrail.h"

#include "engine/scene/Registration.h"
#include "world/presentation/effects/EffectControl.h"

namespace kelm {

COMPONENT(WeaponTrail, TrailRenderer);

void WeaponTrail::AddQuads(const Camera& camera, std::vector<Vertex>& corners) const {
  if (EffectControl::isOpen(GetNode())) TrailRenderer::AddQuads(camera, corners);
}

}  // namespace kelm
