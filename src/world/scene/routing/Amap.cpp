/*
 * Turns a grid of terrain into linked nodes for the A* search, offers a small maze to try it on,
 * and holds a table of terrain properties.
 */
#include "world/scene/routing/Amap.h"

#include "world/scene/routing/AStar.h"

namespace kelm {

void Amap::initMap(AStar& a, int w, int h, const List<List<int>>& maps) {
  if (w < 1) w = maps.GetOr(0).Count();
  if (h < 1) h = maps.Count();
  a.reset();
  for (int x = 0; x < w; ++x) {
    // The grid is indexed by row first, so y comes before x.
    for (int y = 0; y < h; ++y) a.setAnode(x, y, maps[y][x]);
  }
}

void Amap::test() {
  static constexpr std::string_view kMaze[] = {
      "...#...........",  //
      "...#...#####...",  //
      "...#...#...#...",  //
      "...#...#...#...",  //
      "...#...#...#...",  //
      "...#...#.###...",  //
      "...#...#.......",  //
      ".......#.......",  //
      ".......#.......",
  };
  List<List<int>> rows;
  for (const std::string_view line : kMaze) {
    List<int>& row = rows.Add({});
    // A wall becomes 1, the default `bar` of Acalc, and open ground 0.
    for (const char cell : line) row.Add(cell == '#');
  }
  initMap(AStar::inst(), 0, 0, rows);
}

TerrainInfo AStarConstants::getTerrain(int v) {
  static const List<TerrainInfo> terrains = {
      {0, false, COST_NONE}, {1, true, COST_NONE}, {2, false, COST_NONE}, {3, false, COST_NONE}, {4, true, COST_NONE},
      {5, true, COST_GRASS}, {6, true, COST_HILL}, {7, true, COST_SWAMP}, {8, true, COST_RIVER}, {9, true, COST_NONE}};
  // The list is looked up by position, so entry n must have val n.
  return terrains.GetOr(v, terrains[0]);
}

}  // namespace kelm
