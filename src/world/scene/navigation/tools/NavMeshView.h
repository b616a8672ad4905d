// For authors: a navigation mesh as geometry to look at, and the flags of its polygons to edit.
#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "world/scene/navigation/MapDefine.h"
#include "world/scene/navigation/tools/DebugLine.h"

class dtNavMesh;

namespace kelm {

// One polygon. Edits change only this copy of its flags.
class PolyTool {
 public:
  void Init(PolyRef refId, Ptr<Mesh> mesh, const dtNavMesh& navMesh);

  // Ground that must not be crossed is still ground to walk on, so those two flags go together.
  void AddFlag(SamplePolyFlags flag);
  void DelFlag(SamplePolyFlags flag);
  void ChangeFlag(SamplePolyFlags flag, bool isSet);
  bool CheckFlag(SamplePolyFlags flag) const;
  // The path of the material that shows the flags; empty for none.
  std::string FlushFlags() const;

  std::string name;
  SamplePolyAreas m_areas = SAMPLE_POLYAREA_GROUND;
  uint16_t m_flags = SAMPLE_POLYFLAGS_WALK;
  int m_tileIndex = 0;
  PolyRef m_polyRef = 0;
  Ptr<Mesh> m_polyMesh;
};

// Marks a link between two places that the mesh does not join.
struct OffMeshConnector {
  // Both ends, and an arc between them.
  List<DebugLine> Draw(Vec3 start) const;

  Vec3 EndPosition;
  float Radius = 0.6f;
  bool Bidirectional = true;
  int16_t Area = 0;
  int Flags = 0;
  int64_t Id = 0;
};

struct NavMeshView {
  static NavMeshView BuildNavMeshGeometry(const dtNavMesh& navMesh);
  // Appends three vertices for each of a ground polygon's triangles.
  static void BuildNavMeshPoly(const dtNavMesh& navMesh, PolyRef refId, Color color, std::vector<Vertex>& verts);
  static Ptr<Mesh> MeshOf(const std::vector<Vertex>& triangles);

  Ptr<Mesh> RecastMesh;
  List<PolyTool> RecastPolyMeshList;
};

}  // namespace kelm
