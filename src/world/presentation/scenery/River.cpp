/*
 * Readies the water for drawing and collision when it starts, and offers guides that trace its
 * course from child to child for whoever edits the map.
 */
#include "world/presentation/scenery/River.h"

#include "base/Text.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"
#include "world/presentation/LayerStatic.h"

namespace kelm {

COMPONENT(River, Component,
          FIELDS(Width, SegmentInterval, Rows, AlphaLeft, AlphaRight, AlphaUp, AlphaDown, UvProj, NeedUpdate));
COMPONENT(RiverNavPoint, Component, FIELDS(widthScale));

void River::OnStarted() {
  if (const auto surface = GetComponent<Renderer>()) {
    surface->castShadows = false;
    surface->receiveShadows = false;
  }
  GetNode()->SetLayer(LayerStatic::waterLayer);
  GetNode()->GetOrAddComponent<MeshCollider>();
}

Guides River::GetGuides() const {
  List<Ref<Node>> course = GetNode()->Children();
  // Compares the names as numbers, since as text "10" would come before "9".
  course.Sort([](const Ref<Node>& a, const Ref<Node>& b) { return ParseInt(a->Name()) < ParseInt(b->Name()); });
  Guides guides;
  // Starts at the second point, so a river with fewer than two children gives no lines.
  for (int i = 1; i < course.Count(); ++i) guides.lines.Add({course[i - 1]->Position(), course[i]->Position(), kGreen});
  return guides;
}

Guides RiverNavPoint::GetGuides(Vec3 eye) const {
  constexpr float kApparentRadius = 0.015f;
  const Vec3 place = GetNode()->Position();
  // The radius grows with distance: 0.15 at 10 units from the eye, 1.5 at 100.
  return {.balls = {{place, kApparentRadius * Distance(place, eye), kGreen}}};
}

}  // namespace kelm
