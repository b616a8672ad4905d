// The limits of path queries, and what the flags and areas of a navigation mesh's polygons mean.
#pragma once

#include <cstdint>

namespace kelm {

// Names a polygon of the mesh that is loaded.
using PolyRef = uint32_t;

namespace MapDefine {
inline constexpr int MAX_NAV_POLYS = 512;  // Also the most points of a path.
inline constexpr int MAX_NAV_POINT_VALUE = 3 * MAX_NAV_POLYS;
inline constexpr PolyRef INVALID_NAVMESH_POLYREF = 0;
}  // namespace MapDefine

enum SamplePolyFlags : uint16_t {
  SAMPLE_POLYFLAGS_WALK = 1,
  SAMPLE_POLYFLAGS_SWIM = 2,
  SAMPLE_POLYFLAGS_FORBIT_ACROSS = 4,
  SAMPLE_POLYFLAGS_DISABLED = 8,
  SAMPLE_POLYFLAGS_OFFMESHLINK = 22,
  SAMPLE_POLYFLAGS_ALL = 0xffff,
};

enum SamplePolyAreas : uint8_t {
  SAMPLE_POLYAREA_GROUND,
  SAMPLE_POLYAREA_WATER,
  SAMPLE_POLYAREA_ROAD,
  SAMPLE_POLYAREA_DOOR,
  SAMPLE_POLYAREA_GRASS,
  SAMPLE_POLYAREA_OFFMESHLINK,
};

}  // namespace kelm
