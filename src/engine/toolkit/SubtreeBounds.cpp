/*
 * Walks a subtree depth first and grows one box around its non-empty meshes, carrying along the
 * matrix that leads from the current node to the target space. That matrix starts as the chain of
 * local transforms from the node up to the space, and each child multiplies its own onto it on the
 * way down.
 */
#include "engine/toolkit/SubtreeBounds.h"

#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/Graphic.h"

namespace kelm {
namespace {

const Mesh* MeshOf(const Component* component) {
  if (const auto* graphic = dynamic_cast<const Graphic*>(component)) return graphic->GetMesh().Get();
  if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component)) return renderer->GetMesh().Get();
  return nullptr;
}

struct Measurement {
  // Local transforms are chained, rather than world ones undone: a window that is still growing from nothing has none
  // that can be undone.
  void Add(const Node& node, const Mat4& toSpace) {
    if (inactive == Inactive::Skip && !node.IsActiveSelf()) return;
    for (const auto& component : node.RawComponents()) {
      const Mesh* mesh = MeshOf(component.get());
      if (!mesh || mesh->IsEmpty()) continue;
      const Bounds box = mesh->LocalBounds().Transformed(toSpace);
      // Starting from the first mesh instead of a zero box keeps the origin out of the result.
      if (!total) total = box;
      total->Encapsulate(box);
    }
    for (const auto& child : node.RawChildren()) {
      // Asked of children only, so the starting node is measured even if the predicate would
      // reject it.
      if (!skipChild || !skipChild(*child)) Add(*child, toSpace * ToParent(*child));
    }
  }

  static Mat4 ToParent(const Node& node) {
    return Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
  }

  Inactive inactive;
  // A reference, so a measurement must not outlive the call that passed the function.
  const std::function<bool(const Node&)>& skipChild;
  std::optional<Bounds> total;
};

Mat4 Between(const Node& node, const Node& space) {
  Mat4 toSpace(1);
  for (const Node* step = &node; step; step = step->RawParent()) {
    if (step == &space) return toSpace;
    // The parent's transform goes on the left because it applies after those below it.
    toSpace = Measurement::ToParent(*step) * toSpace;
  }
  // The walk passed the root without meeting `space`, so `toSpace` leads to the world by now.
  return space.WorldToLocalMatrix() * toSpace;
}

}  // namespace

Bounds SubtreeBounds(const Node& node, const Node& space, Inactive inactive,
                     const std::function<bool(const Node&)>& skipChild) {
  Measurement measurement{inactive, skipChild};
  measurement.Add(node, Between(node, space));
  return measurement.total.value_or(Bounds{kZero, kZero});
}

Bounds SubtreeBounds(const Node& node, Inactive inactive) { return SubtreeBounds(node, node, inactive); }

}  // namespace kelm
