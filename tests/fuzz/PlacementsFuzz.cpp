/*
 * Parses the input as a scene's placements, runs them against a few planted table rows, then draws
 * a random point in each area and tests it.
 */
#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Thing.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/scene/AreaUtils.h"
#include "world/scene/SceneJsonMgr.h"

using namespace kelm;

FUZZ_TARGET(Placements) {
  Ptr<SceneJsonItem> scene;
  Guarded("Parse", [&] { scene = SceneJsonItem::Parse(input); });
  // The scene stays null when parsing yields nothing, and the input ends here.
  if (!scene) return;
  const auto circle = ConfigMgr::Inst().AreaArea.Put({.id = 1, .belongToSceneID = 1});
  const auto cornered = ConfigMgr::Inst().AreaArea.Put({.id = 2, .belongToSceneID = 1, .shapeType = 1});
  ConfigMgr::Inst().ThingCollect.Put({.id = 1, .mapId = 1, .makeCount = 3});
  SceneJsonMgr::Inst().execSceneJsonDataItem(*scene);
  for (const Ptr<Jarea>& record : scene->area) {
    // A record with id 1 is paired with the first row and any other id with the second, so the
    // input picks the shape.
    const auto area = New<PlacedArea>(record->id == 1 ? circle : cornered, record);
    AreaUtils::isInArea(area, AreaUtils::randInArea(area));
    AreaUtils::sortJarea(*record);
  }
}
