/*
 * Tries the same bytes first as waypoints, then as a navigation mesh, and asks for paths, a ray
 * cast and a move on what loaded.
 */
#include "engine/scene/Asset.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/scene/navigation/Map.h"
#include "world/scene/navigation/Waypoints.h"

using namespace kelm;

// Whatever loads must also be safe to walk on.
FUZZ_TARGET(NavMesh) {
  Waypoints::load_datas(AsBytes(input));
  Waypoints::find_path({1, 0, 1}, {40, 0, 40});

  // One map serves all inputs, so each load runs over what the previous one left.
  static const Ref<Map> map = Node::Create("map")->AddComponent<Map>();
  if (!map->InitRecastNavigation(New<TextAsset>(std::string(input)))) return;
  auto path = List<Vec3>::Filled(MapDefine::MAX_NAV_POLYS);
  auto flags = List<int>::Filled(MapDefine::MAX_NAV_POLYS);
  int count = 0;
  Vec3 from = map->GetRandomPoint();
  map->GetNavPath(from, {5, 0, 3}, path, flags, count, 0);
  map->RayCastNearestEndPos({1, 0, 1}, {5, 0, 3});
  map->MoveAlongSurface(from, 45, 3, from);
}
