/*
 * Measures what a node draws and works out the move that brings one box, or two taken together,
 * back within the design screen. Nothing is moved here; the caller applies the result.
 */
#include "features/equipment/tips/TipsPlacement.h"

#include "core/GlobalSettings.h"
#include "engine/scene/Node.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

namespace {

constexpr float kScreenMargin = 20;

}  // namespace

Bounds PlacedBounds(const Ref<Node>& node) {
  Bounds box = UIUtility::GetRendererBoundsInChildren(node);
  box.center += node->Position();
  return box;
}

Vec3 BackOntoScreen(const Bounds& box) { return BackOntoScreen(box, box); }

Vec3 BackOntoScreen(const Bounds& first, const Bounds& second) {
  const float left = std::min(first.Min().x, second.Min().x);
  const float right = std::max(first.Max().x, second.Max().x);
  const float bottom = std::min(first.Min().y, second.Min().y);
  const float top = std::max(first.Max().y, second.Max().y);
  // The screen is centred on the origin, so its edges lie at plus and minus half its size.
  constexpr float halfW = GlobalSettings::GameWidth / 2;
  constexpr float halfH = GlobalSettings::GameHeight / 2;
  Vec3 move{0};
  // A left edge 30 outside gives a move of 50 to the right. An edge that is inside, even by less
  // than the margin, gives none.
  if (left + halfW < 0) move.x += -(left + halfW) + kScreenMargin;
  if (right - halfW > 0) move.x -= right - halfW + kScreenMargin;
  if (top - halfH > 0) move.y -= top - halfH + kScreenMargin;
  if (bottom + halfH < 0) move.y += -(bottom + halfH) + kScreenMargin;
  return move;
}

}  // namespace kelm
