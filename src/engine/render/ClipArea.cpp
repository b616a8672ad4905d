/*
 * Keeps the clip areas that are shown in a roster, and lets Hides test a point against those whose
 * subtree holds the node.
 */
#include "engine/render/ClipArea.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(ClipArea, Component, FIELDS(rect), OPTIONAL(subtree));

bool ClipArea::Hides(const Node& node, Vec3 point) {
  for (const ClipArea* area : Roster<ClipArea>::All()) {
    if (!node.IsWithin(area->ClippedRoot())) continue;
    // One miss is enough, which is how nested areas intersect.
    if (!area->rect.Contains(Vec2(area->OwnNode().ToLocal(point)))) return true;
  }
  return false;
}

Ref<Node> ClipArea::ClippedRoot() const { return subtree ? subtree : GetNode(); }

Bounds ClipArea::WorldBounds() const {
  return Bounds{Vec3(rect.Center(), 0), Vec3(rect.Size(), 0)}.Transformed(OwnNode().WorldMatrix());
}

void ClipArea::OnShown() { m_listing.Join(this); }

void ClipArea::OnHidden() { m_listing.Leave(); }

}  // namespace kelm
