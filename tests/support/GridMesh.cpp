/*
 * Turns rows of text into a Detour navigation mesh and encodes it with NavMeshSerializer. MakeTile
 * does the work for all the public functions: it lays out the corners, makes a square polygon of
 * each '.', finds its neighbours and has Detour build the tile's data. GridMesh makes a mesh of a
 * single tile, the TiledGridMesh functions add several to one mesh, and ScatteredMesh draws random
 * rows for GridMesh. The rows are read by the length of the first, so there must be at least one
 * and none may be shorter.
 */
#include "tests/support/GridMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <random>
#include <ranges>

#include "world/scene/navigation/MapDefine.h"
#include "world/scene/navigation/NavMeshSerializer.h"

namespace kelm {

namespace {

// Fills the unused places of a polygon's corner list, and marks an edge with nothing beyond it.
constexpr unsigned short kNone = 0xffff;
// CellCentre in the header counts on this size: column 3 spans 6 to 8, with its centre at 7.
constexpr float kCellSize = 2;
// How the mesh builder marks an edge that leads into the tile before or after along x.
constexpr unsigned short kPortalBefore = 0x8000 | 0;
constexpr unsigned short kPortalAfter = 0x8000 | 2;

// The tile of the columns [first, first + width), the tile `tile` along x, whose first column lies at `origin`. Its
// edges at a side with `portals` lead on into the next tile.
std::pair<unsigned char*, int> MakeTile(const std::vector<std::string>& rows, float slope, int first, int width,
                                        int tile, bool portals, int origin, const std::vector<MeshLink>& links = {}) {
  const int depth = rows.size();
  const int last = rows[0].size() - 1;
  std::vector<unsigned short> verts;
  std::map<std::pair<int, int>, unsigned short> cells;
  // Corners stand one more than the cells each way, and walls get theirs too, so that a corner's
  // index can be worked out from its place.
  for (int z = 0; z <= depth; ++z) {
    for (int x = 0; x <= width; ++x) {
      // Whole steps, which Detour scales by `cs` and `ch`. With a slope of 0.5 a step up is 1
      // unit, so corner 3 lies at x = 6 and height 3. Counting from `first` lets the slope run on
      // from tile to tile.
      verts.insert(verts.end(), {uint16_t(x), uint16_t(slope > 0 ? first + x : 0), uint16_t(z)});
      // Numbers are given in the order of (z, x), which is also the map's order. The loop below
      // therefore writes each polygon at the index that its neighbours use for it.
      if (x < width && z < depth && rows[z][first + x] == '.') cells.emplace(std::pair(z, x), cells.size());
    }
  }
  std::vector<unsigned short> polys;
  for (const auto& [place, _] : cells) {
    const auto [z, x] = place;
    const auto corner = [&](int dx, int dz) { return uint16_t((z + dz) * (width + 1) + x + dx); };
    // Looks at the whole grid, not just this tile, so a portal is made only where the next tile
    // has ground as well. A column outside the tile is caught before the lookup in `cells`, which
    // holds this tile's cells alone.
    const auto beside = [&](int dx, int dz) -> unsigned short {
      const int column = first + x + dx;
      if (column < 0 || column > last || z + dz < 0 || z + dz >= depth || rows[z + dz][column] != '.') return kNone;
      if (portals && x + dx < 0) return kPortalBefore;
      if (portals && x + dx >= width) return kPortalAfter;
      return cells.at({z + dz, x + dx});
    };
    // Detour reads DT_VERTS_PER_POLYGON corners and then as many neighbours, so both lists are
    // padded from four to six. Edge i runs from corner i to the next, and the neighbours must
    // follow that order: the first edge, from (0, 0) to (0, 1), faces the cell before along x.
    polys.insert(polys.end(), {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0), kNone, kNone});
    polys.insert(polys.end(), {beside(-1, 0), beside(0, 1), beside(1, 0), beside(0, -1), kNone, kNone});
  }
  const std::vector<unsigned short> flags(cells.size(), SAMPLE_POLYFLAGS_WALK);
  const std::vector<unsigned char> areas(cells.size(), SAMPLE_POLYAREA_GROUND);
  std::vector<float> linkEnds;
  for (const MeshLink& link : links)
    linkEnds.insert(linkEnds.end(), {link.from.x, link.from.y, link.from.z, link.to.x, link.to.y, link.to.z});
  const std::vector<float> linkRadii(links.size(), 0.5f);
  const std::vector<unsigned short> linkFlags(links.size(), SAMPLE_POLYFLAGS_WALK);
  const std::vector<unsigned char> linkAreas(links.size(), SAMPLE_POLYAREA_GROUND);
  const std::vector<unsigned char> bothWays(links.size(), DT_OFFMESH_CON_BIDIR);
  const std::vector<unsigned int> linkIds(links.size(), 0);
  // Only points into the vectors above, which must outlive the call that builds the data. Detour
  // copies what it needs into a block of its own.
  dtNavMeshCreateParams params{
      .verts = verts.data(),
      .vertCount = int(verts.size() / 3),
      .polys = polys.data(),
      .polyFlags = flags.data(),
      .polyAreas = areas.data(),
      .polyCount = int(cells.size()),
      .nvp = DT_VERTS_PER_POLYGON,
      .offMeshConVerts = linkEnds.data(),
      .offMeshConRad = linkRadii.data(),
      .offMeshConFlags = linkFlags.data(),
      .offMeshConAreas = linkAreas.data(),
      .offMeshConDir = bothWays.data(),
      .offMeshConUserID = linkIds.data(),
      .offMeshConCount = int(links.size()),
      .tileX = tile,
      .bmin = {kCellSize * origin, 0, 0},
      .bmax = {kCellSize * (origin + width), kCellSize * (last + 1) * slope + 1, kCellSize * depth},
      .walkableHeight = 2,
      .walkableClimb = 1,
      .cs = kCellSize,
      .ch = kCellSize * slope,
      .buildBvTree = true};
  unsigned char* data = nullptr;
  int size = 0;
  dtCreateNavMeshData(&params, &data, &size);
  return {data, size};
}

}  // namespace

std::string GridMesh(const std::vector<std::string>& rows, float slope, const std::vector<MeshLink>& links) {
  // One tile of all the columns, so no edge needs a portal.
  const auto [data, size] = MakeTile(rows, slope, 0, rows[0].size(), 0, false, 0, links);
  dtNavMesh mesh;
  // DT_TILE_FREE_DATA hands the block to the mesh, which frees it at its end.
  mesh.init(data, size, DT_TILE_FREE_DATA);
  return std::string(AsText(NavMeshSerializer(mesh).Encode()));
}

std::string TiledGridMesh(const std::vector<std::string>& rows, int tileWidth) {
  // Rounded up: 10 columns in tiles of 4 make 3 tiles, the last of them 2 columns wide.
  const int tiles = (rows[0].size() + tileWidth - 1) / tileWidth;
  const dtNavMeshParams params{.tileWidth = kCellSize * tileWidth,
                               .tileHeight = kCellSize * rows.size(),
                               .maxTiles = tiles,
                               .maxPolys = 1 << 12};
  dtNavMesh mesh;
  mesh.init(&params);
  for (int tile = 0; tile < tiles; ++tile) {
    const int first = tile * tileWidth;
    const auto [data, size] =
        MakeTile(rows, 0, first, std::min<int>(tileWidth, rows[0].size() - first), tile, true, first);
    // Adding a tile joins its portals to those of the neighbours already in the mesh, so each pair
    // is linked when its second tile comes.
    mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
  }
  return std::string(AsText(NavMeshSerializer(mesh).Encode()));
}

// Detour has one tile size for a whole mesh, so the largest width and depth serve for all. Grids 3
// and 5 columns wide give tiles of 5: the second starts at column 5, x = 10, and columns 3 and 4
// stay empty.
std::string TiledGridMesh(const std::vector<std::vector<std::string>>& tiles) {
  // `cells` starts at 1, so that grids without any '.' still ask for room for a polygon.
  int width = 0, depth = 0, cells = 1;
  for (const auto& rows : tiles) {
    width = std::max<int>(width, rows[0].size());
    depth = std::max<int>(depth, rows.size());
    cells = std::max<int>(cells, std::ranges::count(std::views::join(rows), '.'));
  }
  const dtNavMeshParams params{.tileWidth = kCellSize * width,
                               .tileHeight = kCellSize * depth,
                               .maxTiles = int(tiles.size()),
                               .maxPolys = cells};
  dtNavMesh mesh;
  mesh.init(&params);
  for (int tile = 0; tile < int(tiles.size()); ++tile) {
    // Each grid counts its own columns from 0, and only the origin moves it to its place. Without
    // portals, the outer edges lead nowhere.
    const auto [data, size] = MakeTile(tiles[tile], 0, 0, tiles[tile][0].size(), tile, false, tile * width);
    mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
  }
  return std::string(AsText(NavMeshSerializer(mesh).Encode()));
}

std::string ScatteredMesh(unsigned seed) {
  constexpr int kSide = 40;
  // The standard fixes the numbers that std::mt19937 gives for a seed, so a seed means the same
  // walls everywhere. Three cells in ten become walls.
  std::mt19937 random(seed);
  std::vector rows(kSide, std::string(kSide, '.'));
  for (std::string& row : rows) std::ranges::generate(row, [&] { return random() % 10 < 3 ? '#' : '.'; });
  return GridMesh(rows);
}

}  // namespace kelm
