// Where one can walk on a map: its navigation mesh, baked with Recast.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace kelm {

class Landscape;

class WalkableArea {
 public:
  // Covers what can be reached from `start` within the square from the origin to `side`, so that no click ever picks
  // the floor of a house or the top of a cliff.
  WalkableArea(const Landscape& landscape, float side, Vec3 start);
  ~WalkableArea();

  // The nearest place to stand, if there is one within `reach`.
  std::optional<Vec3> Nearest(Vec3 point, float reach) const;
  std::vector<uint8_t> Encode() const;

 private:
  std::unique_ptr<dtNavMesh> m_mesh;
  std::unique_ptr<dtNavMeshQuery> m_query;
};

}  // namespace kelm
