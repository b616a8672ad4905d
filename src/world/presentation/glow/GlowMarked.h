// Marks a renderer that glows or has glowed, so that it keeps to a glow layer when its tree moves to another layer.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Material;

class GlowMarked : public Component {
 public:
  GlowMarked();

  // The layer that `node` takes when its tree is moved to `layer`.
  static int LayerFor(const Ref<Node>& node, int layer);

  bool bglow = false;
  List<Ptr<Material>> mats;  // The renderer's own, while others stand in for them.
};

}  // namespace kelm
