// What every picture of the world shares: its maps found by name among the places on the picture, and the markers
// of the places not open yet, which follow their places when the picture moves.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Node.h"

namespace kelm {

class WorldMapItem;

namespace WorldMapPlaces {

// Each map that the world picture shows, with the place under btnParent that bears its id; a map without one is
// logged and left out.
List<Ptr<WorldMapItem>> Collect(const Ref<Node>& btnParent);
// The place under btnParent that each marker follows, found by the marker's own name (nothing where there is none).
List<Ref<Node>> Anchors(const Ref<Node>& btnParent, const List<Ref<Node>>& marks);
// Puts each marker on its place's x and y, keeping its own depth.
void Follow(const List<Ref<Node>>& marks, const List<Ref<Node>>& anchors);

}  // namespace WorldMapPlaces
}  // namespace kelm
