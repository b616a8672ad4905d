/*
 * Bakes a navigation mesh from a landscape and finds the nearest walkable points on it. The
 * constructor runs Recast's steps in a fixed order: FindOpenSpace turns triangles into voxels and
 * leaves a margin around obstacles, KeepReachable drops what the start cannot reach, and regions,
 * outlines, polygons and heights follow from what is left. MakeTile hands the result to Detour as
 * a single tile, which Nearest queries and Encode serializes. Any failing step ends the bake
 * through Check.
 */
#include "tools/pack/builders/maps/WalkableArea.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "base/Fault.h"
#include "tools/pack/builders/maps/Landscape.h"
#include "world/scene/navigation/MapDefine.h"
#include "world/scene/navigation/NavMeshSerializer.h"

namespace kelm {
namespace {

constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.1f;
constexpr float kMaxSlope = 40;  // degrees; where the ground turns to cliff
constexpr float kWadingDepth = 0.2f;
// The floor and ceiling of the voxel grid; Recast clips geometry beyond them. WalkableVoxelAt also
// counts span heights from kLowest.
constexpr float kLowest = -20;
constexpr float kHighest = 80;

// In cells.
constexpr int kWalkerHeight = 19;
// Heights count in kCellHeight, so this is 0.4 m and the walker above is 1.9 m tall. Both change
// in metres if the cell does.
constexpr int kWalkerClimb = 4;
// Counts in kCellSize, so 0.5 m.
constexpr int kWalkerRadius = 2;
constexpr int kMaxEdgeLength = 48;
constexpr float kMaxEdgeError = 1.3f;
// Regions below 400 cells, which is 25 square metres, are joined to a neighbour where possible.
constexpr int kMergedRegionArea = 400;

// In metres: how closely the mesh follows the ground's height.
constexpr float kHeightSampleDistance = 1.5f;
constexpr float kMaxHeightError = 0.15f;
constexpr float kSearchHeight = 2;
// A tree's crown, or an awning, that hangs lower above the ground than a walker's head and this much more: whoever
// stood under it would be drawn inside its leaves, so a prop also stops walkers this far below itself.
constexpr float kUnderHanging = 1.5f;

void Check(bool succeeded, std::string_view step) {
  if (!succeeded) Fail("the navigation mesh failed at {}", step);
}

void Rasterize(rcContext& context, const Landscape& landscape, rcHeightfield& field) {
  const auto add = [&](const Vertex& a, const Vertex& b, const Vertex& c, uint8_t area) {
    // When overlapping spans merge and their tops are at most kWalkerClimb apart, Recast keeps the
    // higher area id. So a low stone leaves the ground around it walkable.
    Check(rcRasterizeTriangle(&context, &a.position.x, &b.position.x, &c.position.x, area, field, kWalkerClimb),
          "its voxels");
  };
  // Without water this is -20.2, below the grid, so all ground in it counts as dry. With water at
  // 3, ground down to 2.8 can still be waded.
  const float lowestDry = landscape.waterLevel.value_or(kLowest) - kWadingDepth;
  ForEachTriangle(landscape.ground, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
    const bool isDry = (a.position.y + b.position.y + c.position.y) / 3 > lowestDry;
    // Unwalkable ground is added all the same, since it still has to block and to take up space.
    add(a, b, c, isDry && Angle(a.normal, kUp) < kMaxSlope ? RC_WALKABLE_AREA : RC_NULL_AREA);
  });
  ForEachTriangle(landscape.walls,
                  [&](const Vertex& a, const Vertex& b, const Vertex& c) { add(a, b, c, RC_NULL_AREA); });
  ForEachTriangle(landscape.props, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
    add(a, b, c, RC_NULL_AREA);
    // Takes a copy, so the landscape stays as it is. A crown 3 m up gets a copy at 1.5 m, which
    // leaves less than the walker's 1.9 m and closes the ground below; one at 3.5 m leaves 2 m and
    // stays open.
    const auto lowered = [](Vertex corner) {
      corner.position.y -= kUnderHanging;
      return corner;
    };
    add(lowered(a), lowered(b), lowered(c), RC_NULL_AREA);
  });
  // These filters compare neighbouring spans and the room above them, so they must run after all
  // the geometry is in. They rule out edges with a drop beyond the climb, and floors without
  // headroom.
  rcFilterLedgeSpans(&context, kWalkerHeight, kWalkerClimb, field);
  rcFilterWalkableLowHeightSpans(&context, kWalkerHeight, field);
}

// The span is an index into the whole field, not one within its column.
struct Voxel {
  int x;
  int z;
  int span;
};

Voxel WalkableVoxelAt(const rcCompactHeightfield& field, Vec3 point) {
  const int x = std::clamp(static_cast<int>(point.x / kCellSize), 0, field.width - 1);
  const int z = std::clamp(static_cast<int>(point.z / kCellSize), 0, field.height - 1);
  const rcCompactCell& cell = field.cells[x + z * field.width];
  // A column can hold several floors, stored one after another. The one wanted is walkable and
  // within 1 m of the point: a span at 215 lies at -20 + 21.5 = 1.5.
  for (int span = cell.index; span < static_cast<int>(cell.index + cell.count); ++span) {
    const float height = kLowest + field.spans[span].y * kCellHeight;
    if (field.areas[span] != RC_NULL_AREA && std::abs(height - point.y) < 1) return {x, z, span};
  }
  Fail("nobody can stand at the born point ({}, {})", point.x, point.z);
}

// Floods outwards from the start over connected spans, then clears the area of all the others. It
// must run after the margins are cut, or it could slip through gaps too narrow for a walker, and
// before the regions are built from the areas.
void KeepReachable(rcCompactHeightfield& field, Vec3 start) {
  std::vector<uint8_t> reached(field.spanCount, RC_NULL_AREA);
  std::vector<Voxel> open = {WalkableVoxelAt(field, start)};
  while (!open.empty()) {
    const Voxel voxel = open.back();
    open.pop_back();
    // Covers two cases at once: a span already visited, and an unwalkable one, whose area equals
    // the initial RC_NULL_AREA.
    if (reached[voxel.span] == field.areas[voxel.span]) continue;
    reached[voxel.span] = field.areas[voxel.span];
    for (int side = 0; side < 4; ++side) {
      const int link = rcGetCon(field.spans[voxel.span], side);
      if (link == RC_NOT_CONNECTED) continue;
      const int x = voxel.x + rcGetDirOffsetX(side);
      const int z = voxel.z + rcGetDirOffsetY(side);
      // A link counts from the start of the neighbouring column, so that column's index is added
      // to it.
      open.push_back({x, z, static_cast<int>(field.cells[x + z * field.width].index) + link});
    }
  }
  std::ranges::copy(reached, field.areas);
}

void FindOpenSpace(rcContext& context, const Landscape& landscape, float side, rcCompactHeightfield& open) {
  const float low[] = {0, kLowest, 0};
  const float high[] = {side, kHighest, side};
  const int cells = static_cast<int>(side / kCellSize);
  rcHeightfield solid;
  Check(rcCreateHeightfield(&context, solid, cells, cells, low, high, kCellSize, kCellHeight), "its grid");
  Rasterize(context, landscape, solid);
  Check(rcBuildCompactHeightfield(&context, kWalkerHeight, kWalkerClimb, solid, open), "its open space");
  // Pulls the area back by the walker's radius, so that a path for the walker's middle keeps the
  // body clear of walls.
  Check(rcErodeWalkableArea(&context, kWalkerRadius, open), "its margins");
}

void MakeTile(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights, dtNavMesh& mesh) {
  // Detour's default filter passes only polygons with some flag set, so Nearest would find nothing
  // without these.
  const std::vector<uint16_t> flags(polygons.npolys, SAMPLE_POLYFLAGS_WALK);
  const std::vector<uint8_t> areas(polygons.npolys, SAMPLE_POLYAREA_GROUND);
  dtNavMeshCreateParams tile{.verts = polygons.verts,
                             .vertCount = polygons.nverts,
                             .polys = polygons.polys,
                             .polyFlags = flags.data(),
                             .polyAreas = areas.data(),
                             .polyCount = polygons.npolys,
                             .nvp = polygons.nvp,
                             .detailMeshes = heights.meshes,
                             .detailVerts = heights.verts,
                             .detailVertsCount = heights.nverts,
                             .detailTris = heights.tris,
                             .detailTriCount = heights.ntris,
                             .walkableHeight = kWalkerHeight * kCellHeight,
                             .walkableRadius = kWalkerRadius * kCellSize,
                             .walkableClimb = kWalkerClimb * kCellHeight,
                             .cs = kCellSize,
                             .ch = kCellHeight,
                             .buildBvTree = true};
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  unsigned char* data = nullptr;
  int size = 0;
  // The tile is initialized only if its data was created. DT_TILE_FREE_DATA makes the mesh the
  // owner of that data, so it is not freed here.
  Check(dtCreateNavMeshData(&tile, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)),
        "its tile");
}

}  // namespace

WalkableArea::WalkableArea(const Landscape& landscape, float side, Vec3 start)
    : m_mesh(std::make_unique<dtNavMesh>()), m_query(std::make_unique<dtNavMeshQuery>()) {
  rcContext context(false);
  rcCompactHeightfield open;
  FindOpenSpace(context, landscape, side, open);
  KeepReachable(open, start);
  // Regions grow along the distance field, which must therefore come first. A minimum of 0 drops
  // no region for being small, as unreachable ground is gone already.
  Check(rcBuildDistanceField(&context, open) && rcBuildRegions(&context, open, 0, 0, kMergedRegionArea), "its regions");

  rcContourSet contours;
  Check(rcBuildContours(&context, open, kMaxEdgeError, kMaxEdgeLength, contours), "its outlines");
  rcPolyMesh polygons;
  Check(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons), "its polygons");
  const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> heights(rcAllocPolyMeshDetail(),
                                                                               &rcFreePolyMeshDetail);
  // Takes the heights from the voxels again, since the polygons alone would cut across hollows and
  // humps.
  Check(rcBuildPolyMeshDetail(&context, polygons, open, kHeightSampleDistance, kMaxHeightError, *heights),
        "its heights");
  MakeTile(polygons, *heights, *m_mesh);
  // The query only points at the mesh. Declared after it in the class, it is destroyed before it.
  Check(dtStatusSucceed(m_query->init(m_mesh.get(), MapDefine::MAX_NAV_POLYS)), "its query");
}

// Defined here because the header only declares the Detour types, and unique_ptr needs them
// complete to delete them.
WalkableArea::~WalkableArea() = default;

std::optional<Vec3> WalkableArea::Nearest(Vec3 point, float reach) const {
  const float extents[] = {reach, kSearchHeight, reach};
  const dtQueryFilter anywhere;
  dtPolyRef polygon = 0;
  Vec3 nearest;
  m_query->findNearestPoly(&point.x, extents, &anywhere, &polygon, &nearest.x);
  // The search box is square and polygons may stick out of it, so the distance is checked again.
  // With a reach of 2.5, a point 2 away along both x and z is 2.83 off and refused. The height
  // does not count.
  if (!polygon || std::hypot(nearest.x - point.x, nearest.z - point.z) > reach) return std::nullopt;
  return nearest;
}

std::vector<uint8_t> WalkableArea::Encode() const { return NavMeshSerializer(*m_mesh).Encode(); }

}  // namespace kelm
