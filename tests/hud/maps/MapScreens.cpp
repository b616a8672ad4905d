#include "tests/hud/maps/MapScreens.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "hud/minimap/MiniMap.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Resources.h"

namespace kelm {

Ref<MiniMap> MapScreens::ShowMiniMap() {
  const List<Ref<MiniMap>> shown = Scene::FindComponents<MiniMap>();
  if (!shown.IsEmpty()) return shown.First();
  const Ref<Node> corner = Scene::FindNode("MapInfo");
  const Ref<Node> minimap = As<Node>(LoadAndWait("UI/Prefab/MiniMap"));
  minimap->SetParent(corner);
  minimap->SetLocalPosition(kZero);
  RunFrames(2);
  return minimap->GetComponent<MiniMap>();
}

Vec3 MapScreens::MiniMapCentre() {
  return ShowMiniMap()->GetNode()->GetComponentInChildren<Camera>()->GetNode()->Position();
}

}  // namespace kelm
