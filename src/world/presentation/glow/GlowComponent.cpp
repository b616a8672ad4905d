/*
 * Puts the configured glow on when shown and takes it off when hidden; without a config, nothing
 * is put on.
 */
#include "world/presentation/glow/GlowComponent.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(GlowComponent, Component, FIELDS(config));
COMPONENT(StoneEffTest, Component);

void GlowComponent::OnShown() {
  if (config) EquipGlow::affect(*config, GetComponent<Renderer>());
}

void GlowComponent::OnHidden() { EquipGlow::unAffect(GetNode()); }

}  // namespace kelm
