/*
 * Making a mark installs LayerFor as the hook for layer moves. The hook swaps an actor layer for
 * its glow layer if the node glows now, and sets a keyword on the materials that the mark keeps.
 */
#include "world/presentation/glow/GlowMarked.h"

#include "core/utility/Nodes.h"
#include "engine/render/Material.h"
#include "engine/scene/Registration.h"
#include "world/presentation/LayerStatic.h"

namespace kelm {

COMPONENT(GlowMarked, Component, FIELDS(bglow));

// Until something has glowed, moving a tree to a layer need not ask each node.
GlowMarked::GlowMarked() { Utility::layerModifier = &GlowMarked::LayerFor; }

int GlowMarked::LayerFor(const Ref<Node>& node, int layer) {
  const Ref<GlowMarked> mark = node->GetComponent<GlowMarked>();
  if (!mark) return layer;
  if (mark->bglow && layer == LayerStatic::layerActor) layer = LayerStatic::EquipGlow;
  if (mark->bglow && layer == LayerStatic::layerActorUI) layer = LayerStatic::EquipGlowUI;
  // Looks at the layer after the swap, so the glowing window layer counts as a window as well.
  const bool inWindow = layer == LayerStatic::layerActorUI || layer == LayerStatic::EquipGlowUI;
  for (const Ptr<Material>& material : mark->mats) {
    if (material) material->SetKeyword("ACTOR_UI", inWindow);
  }
  return layer;
}

}  // namespace kelm
