/*
 * Turns a Detour mesh into coloured triangles, once as a whole and once for each polygon. The
 * geometry builder walks the tile slots, makes each polygon's reference, collects its triangles
 * and hands them to a PolyTool, which also copies the polygon's area and flags. Flag edits then
 * work on that copy, and FlushFlags chooses a material from it.
 */
#include "world/scene/navigation/tools/NavMeshView.h"

#include <recastnavigation/DetourNavMesh.h>

namespace kelm {

void PolyTool::Init(PolyRef refId, Ptr<Mesh> mesh, const dtNavMesh& navMesh) {
  m_polyRef = refId;
  m_polyMesh = std::move(mesh);
  // Index and name come from the bits of the reference alone, so they are set even if the lookup
  // below fails; area and flags then stay as they were.
  m_tileIndex = navMesh.decodePolyIdTile(refId);
  name = fmt::format("Poly_{}_{}_{}", m_tileIndex, navMesh.decodePolyIdPoly(refId), refId);
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(navMesh.getTileAndPolyByRef(refId, &tile, &poly))) return;
  m_areas = static_cast<SamplePolyAreas>(poly->getArea());
  m_flags = poly->flags;
}

void PolyTool::AddFlag(SamplePolyFlags flag) {
  m_flags |= flag;
  if (flag == SAMPLE_POLYFLAGS_FORBIT_ACROSS) m_flags |= SAMPLE_POLYFLAGS_WALK;
}

void PolyTool::DelFlag(SamplePolyFlags flag) {
  m_flags &= ~flag;
  // Needed in this direction only: taking away FORBIT_ACROSS leaves the ground walkable.
  if (flag == SAMPLE_POLYFLAGS_WALK) m_flags &= ~SAMPLE_POLYFLAGS_FORBIT_ACROSS;
}

void PolyTool::ChangeFlag(SamplePolyFlags flag, bool isSet) { isSet ? AddFlag(flag) : DelFlag(flag); }

bool PolyTool::CheckFlag(SamplePolyFlags flag) const { return (m_flags & flag) != 0; }

// The first match wins, so DISABLED hides all other flags, and the pair that gives Jump must be
// tested before plain WALK.
std::string PolyTool::FlushFlags() const {
  if (CheckFlag(SAMPLE_POLYFLAGS_DISABLED)) return "Packages/Materials/Disable";
  if (CheckFlag(SAMPLE_POLYFLAGS_WALK) && CheckFlag(SAMPLE_POLYFLAGS_FORBIT_ACROSS)) return "Packages/Materials/Jump";
  if (CheckFlag(SAMPLE_POLYFLAGS_SWIM)) return "Packages/Materials/Swim";
  return CheckFlag(SAMPLE_POLYFLAGS_WALK) ? "Packages/Materials/Walk" : "";
}

List<DebugLine> OffMeshConnector::Draw(Vec3 start) const {
  constexpr Color kColor = Color::FromBytes(192, 0, 128, 192);
  constexpr int kArcLines = 8;
  const auto onArc = [&](int step) {
    // The arc stops 5% short of each end. Its height follows a parabola that peaks halfway at a
    // quarter of the distance: ends 8 apart give a rise of 2.
    const float u = Lerp(0.05f, 0.95f, static_cast<float>(step) / kArcLines);
    const float rise = 1 - (2 * u - 1) * (2 * u - 1);
    return Lerp(start, EndPosition, u) + kUp * (rise * Distance(start, EndPosition) / 4);
  };
  List<DebugLine> lines = WireSphere(start, Radius, kWhite);
  lines.AddAll(WireSphere(EndPosition, Radius, kWhite));
  for (int step = 0; step < kArcLines; ++step) lines.Add({onArc(step), onArc(step + 1), kColor});
  return lines;
}

NavMeshView NavMeshView::BuildNavMeshGeometry(const dtNavMesh& navMesh) {
  constexpr Color kColor = Color::FromBytes(0, 0, 64, 128);
  NavMeshView view;
  std::vector<Vertex> whole;
  for (int i = 0; i < navMesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = navMesh.getTile(i);
    // An empty slot has a tile without a header, so that is tested before the count is read.
    for (int j = 0; tile->header && j < tile->header->polyCount; ++j) {
      // The polygon's index occupies the lowest bits of a reference, which are zero in the tile's
      // base.
      const PolyRef ref = navMesh.getPolyRefBase(tile) | j;
      std::vector<Vertex> own;
      BuildNavMeshPoly(navMesh, ref, kColor, own);
      whole.insert(whole.end(), own.begin(), own.end());
      // A polygon that is not ground yields no vertices but still gets its entry.
      view.RecastPolyMeshList.Add({}).Init(ref, MeshOf(own), navMesh);
    }
  }
  view.RecastMesh = MeshOf(whole);
  return view;
}

void NavMeshView::BuildNavMeshPoly(const dtNavMesh& navMesh, PolyRef refId, Color color, std::vector<Vertex>& verts) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(navMesh.getTileAndPolyByRef(refId, &tile, &poly)) || poly->getType() != DT_POLYTYPE_GROUND) return;
  // Detail meshes run parallel to the ground polygons. Off-mesh connections have none, hence the
  // type check above.
  const dtPolyDetail& detail = tile->detailMeshes[poly - tile->polys];
  for (int triangle = 0; triangle < detail.triCount; ++triangle) {
    // Each triangle takes four bytes: three corners, then edge flags, which are not read.
    for (const int index : std::span(&tile->detailTris[4 * (detail.triBase + triangle)], 3)) {
      // Low indices mean the polygon's own corners, the rest its extra detail vertices. With 5
      // corners and a vertBase of 40, index 6 is detail vertex 41.
      const float* point = index < poly->vertCount
                               ? &tile->verts[3 * poly->verts[index]]
                               : &tile->detailVerts[3 * (detail.vertBase + index - poly->vertCount)];
      verts.push_back({.position = {point[0], point[1], point[2]}, .color = color});
    }
  }
}

Ptr<Mesh> NavMeshView::MeshOf(const std::vector<Vertex>& triangles) {
  // Triangles share no vertices, so the indices simply count up.
  std::vector<uint32_t> indices(triangles.size());
  std::iota(indices.begin(), indices.end(), 0);
  const auto mesh = New<Mesh>(triangles, std::move(indices));
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace kelm
