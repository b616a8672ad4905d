// Grids of terrain for the A* search.
#pragma once

#include "base/List.h"

namespace kelm {

class AStar;

namespace Amap {

// `maps` is by row, then column. A size below 1 means the grid's own. Walls become nodes too.
void initMap(AStar& a, int w, int h, const List<List<int>>& maps);
// Fills the shared search with a small maze.
void test();

}  // namespace Amap

struct TerrainInfo {
  int val = 0;
  bool walkable = false;
  int cost = 0;
};

namespace AStarConstants {

inline constexpr int COST_NONE = 0;
inline constexpr int COST_ORTHOGONAL = 10;
inline constexpr int COST_DIAGONAL = 14;
inline constexpr int COST_GRASS = 12;
inline constexpr int COST_HILL = 20;
inline constexpr int COST_SWAMP = 30;
inline constexpr int COST_RIVER = 40;

// An unknown terrain counts as terrain 0.
TerrainInfo getTerrain(int v);

}  // namespace AStarConstants
}  // namespace kelm
