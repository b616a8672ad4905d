// A navigation mesh drawn as text, for tests and benchmarks: a square of two units for each '.', rows along z.
#pragma once

#include <string>
#include <vector>

#include "base/Math.h"

namespace kelm {

// A link that leads across the mesh from one point to another and back, as a jump over a gap does.
struct MeshLink {
  Vec3 from, to;
};

// In the stored form. The ground rises by `slope` for each unit of x.
std::string GridMesh(const std::vector<std::string>& rows, float slope = 0, const std::vector<MeshLink>& links = {});

// Flat, in tiles of `tileWidth` columns side by side along x, which link where they meet.
std::string TiledGridMesh(const std::vector<std::string>& rows, int tileWidth);

// Each grid a tile of its own, side by side along x and not linked, as wide and deep as the largest.
std::string TiledGridMesh(const std::vector<std::vector<std::string>>& tiles);

// A large one, with walls scattered by the seed.
std::string ScatteredMesh(unsigned seed);

inline Vec3 CellCentre(int column, int row) { return {2 * column + 1, 0, 2 * row + 1}; }

}  // namespace kelm
