/*
 * Pairs configured maps and markers with the nodes of a world picture by node name, and keeps the
 * markers on their places.
 */
#include "hud/maps/WorldMapPlaces.h"

#include <string>

#include "config/ConfigMgr.h"
#include "config/tables/Map.h"
#include "core/Log.h"
#include "core/utility/Nodes.h"
#include "engine/toolkit/controls/Button.h"
#include "hud/maps/WorldMapUI.h"

namespace kelm::WorldMapPlaces {

List<Ptr<WorldMapItem>> Collect(const Ref<Node>& btnParent) {
  List<Ptr<WorldMapItem>> maps;
  for (const auto& row : ConfigMgr::Inst().MapMap.configs()) {
    // A priority below 1 keeps a map off the world picture, so a missing node is no error for it.
    if (row->displayPriority < 1) continue;
    const Ref<Node> place = Utility::FindSub(btnParent, std::to_string(row->mapId));
    if (!place) {
      Log::Error("has No map node on UI{0}", row->mapId);
      continue;
    }
    const auto item = New<WorldMapItem>();
    item->mapConfig = row;
    item->mapClickBtn = place->GetComponent<Button>();
    maps.Add(item);
  }
  return maps;
}

List<Ref<Node>> Anchors(const Ref<Node>& btnParent, const List<Ref<Node>>& marks) {
  List<Ref<Node>> anchors;
  // A marker without a place still adds an empty entry, because Follow pairs the two lists by
  // index.
  for (const Ref<Node>& mark : marks) anchors.Add(Utility::FindSub(btnParent, mark->Name()));
  return anchors;
}

void Follow(const List<Ref<Node>>& marks, const List<Ref<Node>>& anchors) {
  for (int i = 0; i < marks.Count(); ++i) {
    const Ref<Node> place = anchors.GetOr(i);
    if (!place) continue;
    const Vec3 at = place->Position();
    // World positions are copied, so a marker may have another parent than its place.
    marks[i]->SetPosition({at.x, at.y, marks[i]->Position().z});
  }
}

}  // namespace kelm::WorldMapPlaces
