/*
 * Measures what a subtree draws and places nodes. The renderer boxes are left to SubtreeBounds,
 * while the sprite boxes are built here by taking each sprite's corners through world space into
 * the space of the chosen root. Nothing is cached, so a box holds only until a node moves.
 */
#include "ui/widgets/utility/Layout.h"

#include <glm/common.hpp>

#include "engine/physics/Collider.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {
namespace {

Inactive InactiveIf(bool considerInactive) { return considerInactive ? Inactive::Include : Inactive::Skip; }

}  // namespace

Bounds UIUtility::GetRendererBoundsInChildren(const Ref<Node>& node, bool considerInactive) {
  return SubtreeBounds(*node, InactiveIf(considerInactive));
}

Bounds UIUtility::GetRendererBoundsInChildren(const Ref<Node>& root, const Ref<Node>& node, bool includeAllChildren,
                                              bool considerInactive) {
  // The last argument names the children to leave out; with includeAllChildren it refuses none.
  return SubtreeBounds(*node, *root, InactiveIf(considerInactive),
                       [&](const Node& child) { return !includeAllChildren && child.GetComponent<Collider>(); });
}

Bounds UIUtility::CalculateRelativeSpriteBounds(const Ref<Node>& node, bool considerInactive) {
  return CalculateRelativeSpriteBounds(node, node, considerInactive);
}

Bounds UIUtility::CalculateRelativeSpriteBounds(const Ref<Node>& root, const Ref<Node>& child, bool considerInactive) {
  if (!child) return {kZero, kZero};
  std::optional<Bounds> total;
  for (const auto& sprite : child->GetComponentsInChildren<Sprite>(InactiveIf(considerInactive))) {
    // A sprite can be switched off by itself while its node is active, so it is checked here as
    // well.
    if (!considerInactive && !sprite->IsEnabled()) continue;
    const Rect rect = sprite->LocalRect();
    // All four corners are converted, because under a turned node two opposite corners would not
    // give the full extent.
    for (const Vec3& corner : GetWorldCorners(sprite->GetNode(), {{rect.Center(), 0}, {rect.Size(), 0}})) {
      const Vec3 point = root->ToLocal(corner);
      // The box starts at the first corner and not at the origin: a sprite from x 100 to 150 gives
      // 100 to 150, not 0 to 150.
      if (!total) total = Bounds{point, kZero};
      total->Encapsulate(point);
    }
  }
  return total.value_or(Bounds{kZero, kZero});
}

Bounds UIUtility::MergeBounds(const Bounds& first, const Bounds& second) {
  // An empty box still counts as a point: merging one at the origin with a box from 10 to 20 gives
  // 0 to 20.
  const Vec2 min = glm::min(first.Min(), second.Min());
  const Vec2 max = glm::max(first.Max(), second.Max());
  return Bounds::FromMinMax({min, 0}, {max, 0});
}

std::array<Vec3, 4> UIUtility::GetWorldCorners(const Ref<Node>& node, const Bounds& box) {
  const Vec3 min = box.Min();
  const Vec3 max = box.Max();
  return {node->ToWorld({min.x, min.y, 0}), node->ToWorld({min.x, max.y, 0}), node->ToWorld({max.x, max.y, 0}),
          node->ToWorld({max.x, min.y, 0})};
}

void UIUtility::ResetTramsform(const Ref<Node>& node) { node->ResetLocal(); }

void UIUtility::SetLocalParent(const Ref<Node>& node, const Ref<Node>& parent) { node->SetParent(parent, Keep::Local); }

void UIUtility::SetLocalXYZ(const Ref<Node>& node, float x, float y, float z) {
  const Vec3 now = node->LocalPosition();
  node->SetLocalPosition({x != 0 ? x : now.x, y != 0 ? y : now.y, z != 0 ? z : now.z});
}

void UIUtility::DestroyChild(const Ref<Node>& parent) {
  // The children stay in place until the frame ends, so code that counts or searches them before
  // then still finds them.
  for (const Ref<Node>& child : parent->Children()) child->DestroyAtFrameEnd();
}

float UIUtility::Angle_360(Vec3 from, Vec3 to) {
  const float angle = Angle(from, to);
  // Angle gives 0 to 180 without a direction, and the sign of the cross product's z supplies it.
  // From (1, 0, 0) to (0, -1, 0) z is -1, so 90 becomes 270. Equal directions have z 0 and give
  // 360.
  return Cross(from, to).z > 0 ? angle : 360 - angle;
}

}  // namespace kelm
