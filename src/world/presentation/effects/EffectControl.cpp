/*
 * Joins the switch shared by all trails with the node's own flag, so either one can hide a trail.
 */
#include "world/presentation/effects/EffectControl.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(EffectControl, Component, FIELDS(bOpen));

bool EffectControl::isOpen(const Ref<Node>& node) {
  const Ref<EffectControl> control = node->GetComponent<EffectControl>();
  return opened && (!control || control->bOpen);
}

}  // namespace kelm
