// The colliders that rays can hit, sorted by layer when a ray asks: a ray at the ground never looks at a widget.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/Layer.h"

namespace kelm {

class Collider;

class ShownColliders {
 public:
  static ShownColliders& Inst();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  std::span<Collider* const> OnLayer(int layer);

 private:
  void SortByLayer();

  std::vector<Collider*> m_all;
  std::array<std::vector<Collider*>, Layer::kCount> m_byLayer;
  bool m_sorted = true;
  unsigned m_layerChanges = 0;
};

}  // namespace kelm
