// A navigation mesh in its stored form, "Config/scene_navgrid/<map>_c": a record for the mesh's parameters and one for
// each tile. Stored polygon references are 64 bits wide and ours 32, so links are not read but made again.
#pragma once

#include <memory>

#include "base/Nrbf.h"

class dtNavMesh;

namespace kelm {

class NavMeshSerializer {
 public:
  NavMeshSerializer() = default;
  explicit NavMeshSerializer(const dtNavMesh& navMesh);

  // These two throw on a damaged stream.
  static NavMeshSerializer Decode(ByteSpan stream);
  static NavMeshSerializer FromRecord(Nrbf::Value root);
  std::vector<uint8_t> Encode() const;
  Nrbf::Value ToRecord() const;

  void Decompose(const dtNavMesh& navMesh);
  // Leaves out a tile of another magic number or version. Throws on anything that the library could not use safely.
  std::shared_ptr<dtNavMesh> Reconstitute() const;

  Nrbf::Value Param;
  Nrbf::Value NavMeshBuilders;  // One for each tile slot; null where that is empty.
};

}  // namespace kelm
