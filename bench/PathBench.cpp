// Path/Ours: the planner, for a thousand pairs of points. Path/Detour: the library's bare queries for the same pairs.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/scene/Asset.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GridMesh.h"
#include "world/scene/navigation/Map.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

constexpr int kMostPoints = MapDefine::MAX_NAV_POLYS;

// Sets up what both benchmarks share: a map with a navigation mesh, made the current one for as
// long as the Course lives, and 1000 pairs of points on it. It is built before the timed loop, so
// its cost is not counted.
struct Course {
  Course() {
    SimulateEngine();
    MapMgr::Inst().SetCurMap(map);
    map->InitRecastNavigation(New<TextAsset>(ScatteredMesh(1)));
    // The points are drawn from the map, so its mesh has to be read first.
    for (auto& [from, to] : pairs) std::tie(from, to) = std::pair{map->GetRandomPoint(), map->GetRandomPoint()};
  }
  // The map of the world that a benchmark before this one entered is the current one again.
  ~Course() {
    if (before) MapMgr::Inst().SetCurMap(before);
    map->GetNode()->Destroy();
  }

  // Initialised before the constructor's body runs, and so before SetCurMap replaces the map it
  // remembers.
  Ref<IMap> before = MapMgr::Inst().GetCurrentMap();
  Ref<Map> map = Node::Create("map")->AddComponent<Map>();
  std::array<std::pair<Vec3, Vec3>, 1000> pairs;
};

void Ours(benchmark::State& state) {
  const Course course;
  auto path = List<Vec3>::Filled(kMostPoints);
  auto flags = List<int>::Filled(kMostPoints);
  int count = 0;
  for (auto _ : state) {
    // One iteration plans all 1000 pairs, so a figure of 5 ms means 5 µs a path.
    for (const auto& [from, to] : course.pairs) MapMgr::Inst().GetNavPath(from, to, path, flags, count);
  }
}
BENCHMARK(Ours)->Name("Path/Ours")->Unit(benchmark::kMillisecond);

void Detour(benchmark::State& state) {
  const Course course;
  const dtNavMeshQuery& query = *course.map->GetNavMeshQuery();
  const dtQueryFilter filter;
  // Half sizes of the search box: 0.5 to each side but 2000 up and down, so height hardly limits
  // the search.
  const float extents[] = {0.5f, 2000, 0.5f};
  float start[3], end[3], points[3 * kMostPoints];
  dtPolyRef startPoly, endPoly, corridor[kMostPoints];
  int polys, corners;
  for (auto _ : state) {
    for (const auto& [from, to] : course.pairs) {
      // Detour reads three floats from this pointer, so Vec3 must keep x, y and z adjacent, in
      // that order.
      query.findNearestPoly(&from.x, extents, &filter, &startPoly, start);
      query.findNearestPoly(&to.x, extents, &filter, &endPoly, end);
      query.findPath(startPoly, endPoly, start, end, &filter, corridor, &polys, kMostPoints);
      query.findStraightPath(start, end, corridor, polys, points, nullptr, nullptr, &corners, kMostPoints);
    }
  }
}
BENCHMARK(Detour)->Name("Path/Detour")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
