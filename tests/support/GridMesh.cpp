#include "tests/support/GridMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <random>

#include "world/scene/navigation/MapDefine.h"
#include "world/scene/navigation/NavMeshSerializer.h"

namespace kelm {

std::string GridMesh(const std::vector<std::string>& rows, float slope) {
  constexpr unsigned short kNone = 0xffff;
  constexpr float kCellSize = 2;
  const int width = rows[0].size();
  const int depth = rows.size();
  std::vector<unsigned short> verts;
  std::map<std::pair<int, int>, unsigned short> cells;
  for (int z = 0; z <= depth; ++z) {
    for (int x = 0; x <= width; ++x) {
      verts.insert(verts.end(), {uint16_t(x), uint16_t(slope > 0 ? x : 0), uint16_t(z)});
      if (x < width && z < depth && rows[z][x] == '.') cells.emplace(std::pair(z, x), cells.size());
    }
  }
  std::vector<unsigned short> polys;
  for (const auto& [place, _] : cells) {
    const auto [z, x] = place;
    const auto corner = [&](int dx, int dz) { return uint16_t((z + dz) * (width + 1) + x + dx); };
    const auto beside = [&](int dx, int dz) {
      return cells.contains({z + dz, x + dx}) ? cells[{z + dz, x + dx}] : kNone;
    };
    polys.insert(polys.end(), {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0), kNone, kNone});
    polys.insert(polys.end(), {beside(-1, 0), beside(0, 1), beside(1, 0), beside(0, -1), kNone, kNone});
  }
  const std::vector<unsigned short> flags(cells.size(), SAMPLE_POLYFLAGS_WALK);
  const std::vector<unsigned char> areas(cells.size(), SAMPLE_POLYAREA_GROUND);
  dtNavMeshCreateParams params{.verts = verts.data(),
                               .vertCount = int(verts.size() / 3),
                               .polys = polys.data(),
                               .polyFlags = flags.data(),
                               .polyAreas = areas.data(),
                               .polyCount = int(cells.size()),
                               .nvp = DT_VERTS_PER_POLYGON,
                               .bmax = {kCellSize * width, kCellSize * width * slope + 1, kCellSize * depth},
                               .walkableHeight = 2,
                               .walkableClimb = 1,
                               .cs = kCellSize,
                               .ch = kCellSize * slope,
                               .buildBvTree = true};
  unsigned char* data = nullptr;
  int size = 0;
  dtCreateNavMeshData(&params, &data, &size);
  dtNavMesh mesh;
  mesh.init(data, size, DT_TILE_FREE_DATA);
  return std::string(AsText(NavMeshSerializer(mesh).Encode()));
}

std::string ScatteredMesh(unsigned seed) {
  constexpr int kSide = 40;
  std::mt19937 random(seed);
  std::vector rows(kSide, std::string(kSide, '.'));
  for (std::string& row : rows) std::ranges::generate(row, [&] { return random() % 10 < 3 ? '#' : '.'; });
  return GridMesh(rows);
}

}  // namespace kelm
