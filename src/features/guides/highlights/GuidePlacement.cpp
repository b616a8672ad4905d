/*
 * Turns a guide row's coordinate text into numbers and settles the centre, layer and depth at
 * which the highlights stand; a smaller z is nearer the viewer, so a limit on nearness is a lower
 * bound on z.
 */
#include "features/guides/highlights/GuidePlacement.h"

#include <algorithm>

#include "base/Geometry.h"
#include "base/Text.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "features/guides/NewGuideManager.h"
#include "ui/framework/models/UIModelToTextureMgr.h"

namespace kelm {

std::optional<Vec2> GuidePlacement::Pair(const std::string& text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  const auto x = ParseFloat(Trim(parts[0]));
  const auto y = ParseFloat(Trim(parts[1]));
  if (!x || !y) return std::nullopt;
  return Vec2(*x, *y);
}

Vec2 GuidePlacement::MiddleOf(const Ref<Node>& target) {
  const auto bounds = NewGuideManager::GetGuideBounds(target);
  // A target without bounds counts as centred on its origin.
  return bounds ? Vec2(bounds->center.x, bounds->center.y) : Vec2(0, 0);
}

int GuidePlacement::LayerFor(int targetLayer) {
  return UIModelToTextureMgr::Inst().HasModelShow() ? Layer::kUITop : targetLayer;
}

void GuidePlacement::SetWorldZ(const Ref<Node>& node, float z) {
  const Vec3 at = node->Position();
  node->SetPosition({at.x, at.y, z});
}

void GuidePlacement::KeepInFrontOfMask(const Ref<Node>& node) {
  // A highlight on a pop-up, which lies nearer than that, comes just in front of what it is hung on.
  const Ref<Node> target = node->Parent();
  const float nearest = target ? std::min(kNearest, target->Position().z + kInFront) : kNearest;
  // Only a node past the limit is pushed back: under a target at z -1000 the limit is -1040, so
  // -1100 becomes -1040 and -700 stays.
  if (node->Position().z < nearest) SetWorldZ(node, nearest);
}

}  // namespace kelm
