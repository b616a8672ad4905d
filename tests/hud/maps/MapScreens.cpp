/*
 * Drives the map windows by taps for other tests, each helper opening what it needs and the larger
 * ones built from the smaller.
 */
#include "tests/hud/maps/MapScreens.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "hud/maps/MapUI.h"
#include "hud/maps/OneMapUI.h"
#include "hud/minimap/MiniMap.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Resources.h"
#include "tests/support/TestPlayer.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

Ref<MiniMap> MapScreens::ShowMiniMap() {
  const List<Ref<MiniMap>> shown = Scene::FindComponents<MiniMap>();
  if (!shown.IsEmpty()) return shown.First();
  const Ref<Node> corner = Scene::FindNode("MapInfo");
  const Ref<Node> minimap = As<Node>(LoadAndWait("UI/Prefab/MiniMap"));
  minimap->SetParent(corner);
  // Set after the parent, because a local position counts from it: zero puts the minimap exactly
  // on the corner.
  minimap->SetLocalPosition(kZero);
  RunFrames(2);
  return minimap->GetComponent<MiniMap>();
}

Vec3 MapScreens::MiniMapCentre() {
  return ShowMiniMap()->GetNode()->GetComponentInChildren<Camera>()->GetNode()->Position();
}

void MapScreens::TapBigMapAt(Vec3 scenePos) {
  TestPlayer player;
  // A window already open is left as it is, so the map that TapWorldMap picked is still the one
  // tapped in TravelByWorldMap.
  if (!player.Shows(WinID::MapUI)) player.Open(WinID::MapUI);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  player.TapAt(Vec2(view->convertCrood(scenePos)));
}

void MapScreens::TapWorldMap(int mapId) {
  TestPlayer player;
  if (!player.Shows(WinID::MapUI)) player.Open(WinID::MapUI);
  player.Tap("World");
  // The places on the world page are found by map id, as text.
  player.Tap(std::to_string(mapId));
}

void MapScreens::TravelByWorldMap(int mapId, Vec3 scenePos) {
  TapWorldMap(mapId);
  TapBigMapAt(scenePos);
  TestPlayer().Tap("OK");
}

}  // namespace kelm
