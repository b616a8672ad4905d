/*
 * Keeps triangles in main memory and sends them to the graphics card on demand. SetGeometry and
 * SetQuads replace the geometry and end in GeometryChanged, which drops the skin and measures the
 * bounds anew, so SetSkin has to come after them. Changes raise m_revision, and Gpu uploads when
 * that differs from the revision it last sent, so several edits between two draws cost one upload.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "base/Fault.h"
#include "engine/render/gpu/GpuMesh.h"

namespace kelm {
namespace {

// A unit square around `centre`, seen from the side that `normal` points to.
void AddFace(std::vector<Vertex>& corners, Vec3 centre, Vec3 normal, Vec3 up) {
  // For the quad, normal (0, 0, -1) and up (0, 1, 0) give right (1, 0, 0). The corners then run
  // bottom left, top left, top right, bottom right, which is clockwise from the front.
  const Vec3 right = Cross(normal, up);
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec3 position = centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f);
    corners.push_back({.position = position, .uv = uv, .normal = normal, .lightmapUv = uv});
  }
}

std::vector<Vertex> QuadCorners() {
  std::vector<Vertex> corners;
  AddFace(corners, kZero, kBack, kUp);
  return corners;
}

std::vector<Vertex> CubeCorners() {
  std::vector<Vertex> corners;
  for (const Vec3& side : {kBack, kForward, kLeft, kRight}) AddFace(corners, side / 2.0f, side, kUp);
  // These two need another up axis: crossing kUp with a parallel normal gives zero, and the face
  // would shrink to a line.
  for (const Vec3& side : {kUp, kDown}) AddFace(corners, side / 2.0f, side, kForward);
  return corners;
}

std::vector<Vertex> SphereCorners() {
  constexpr int kSlices = 24;
  constexpr int kRings = 12;
  std::vector<Vertex> corners;
  for (int ring = 0; ring < kRings; ++ring) {
    for (int slice = 0; slice < kSlices; ++slice) {
      for (const Vec2& step : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Each cell has four corners of its own, 24 * 12 * 4 = 1152 in all, so the seam can hold
        // both u = 0 and u = 1 at the same place.
        const Vec2 uv = (Vec2(slice, ring) + step) / Vec2(kSlices, kRings);
        // v goes from pole to pole: 0 gives a pitch of 90, 0.5 the equator at 0, and 1 gives -90.
        const Vec3 normal = FromEuler(90 - uv.y * 180, -uv.x * 360, 0) * kForward;
        corners.push_back({.position = normal / 2.0f, .uv = uv, .normal = normal});
      }
    }
  }
  return corners;
}

Ptr<Mesh> FromQuads(const std::vector<Vertex>& corners) {
  const auto mesh = New<Mesh>();
  mesh->SetQuads(corners);
  return mesh;
}

Bounds BoundsOf(std::span<const Vertex> vertices) {
  // front() below needs at least one vertex, and Clear leaves none.
  if (vertices.empty()) return {};
  Vec3 min = vertices.front().position;
  Vec3 max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return Bounds::FromMinMax(min, max);
}

}  // namespace

Mesh::Mesh() = default;

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  SetGeometry(std::move(vertices), std::move(indices));
}

Mesh::~Mesh() = default;

const Ptr<Mesh>& Mesh::Quad() {
  static const Ptr<Mesh> mesh = FromQuads(QuadCorners());
  return mesh;
}

const Ptr<Mesh>& Mesh::Cube() {
  static const Ptr<Mesh> mesh = FromQuads(CubeCorners());
  return mesh;
}

const Ptr<Mesh>& Mesh::Sphere() {
  static const Ptr<Mesh> mesh = FromQuads(SphereCorners());
  return mesh;
}

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<SubMesh> parts) {
  // Added before the checks, so that the single part is tested too: 7 indices fail, as 7 % 3 is 1.
  if (parts.empty()) parts.push_back({0, static_cast<uint32_t>(indices.size())});
  if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); })) {
    Fail("A triangle names a vertex that the mesh does not have");
  }
  for (const SubMesh& part : parts) {
    // Summed in 64 bits, as a firstIndex of 4294967295 and a count of 3 would wrap round to 2 and
    // seem to fit.
    const bool inside = uint64_t{part.firstIndex} + part.indexCount <= indices.size();
    if (!inside || part.indexCount % 3 != 0) Fail("A part of a mesh is not a run of its triangles");
  }
  m_vertices = std::move(vertices);
  m_indices = std::move(indices);
  m_parts = std::move(parts);
  GeometryChanged();
}

void Mesh::SetQuads(std::span<const Vertex> corners) {
  if (corners.size() % 4 != 0) Fail("A quad has four corners");
  m_vertices.assign(corners.begin(), corners.end());
  m_indices.resize(corners.size() / 4 * kQuadCorners.size());
  uint32_t* index = m_indices.data();
  // Eight corners give 0 1 2 0 2 3, then 4 5 6 4 6 7.
  for (uint32_t first = 0; first < corners.size(); first += 4) {
    for (const uint32_t corner : kQuadCorners) *index++ = first + corner;
  }
  m_parts.assign(1, {0, static_cast<uint32_t>(m_indices.size())});
  GeometryChanged();
}

void Mesh::Clear() { SetQuads({}); }

void Mesh::SetColor(Color32 color) {
  for (Vertex& vertex : m_vertices) vertex.color = color;
  ++m_revision;
}

void Mesh::RecalculateNormals() {
  // The loop below adds to the normals, so the old ones must go first. Triangles that share a
  // vertex blend there, while the separate corners of quads keep their edges sharp.
  for (Vertex& vertex : m_vertices) vertex.normal = kZero;
  for (size_t i = 0; i + 2 < m_indices.size(); i += 3) {
    Vertex& a = m_vertices[m_indices[i]];
    Vertex& b = m_vertices[m_indices[i + 1]];
    Vertex& c = m_vertices[m_indices[i + 2]];
    // Not normalised, so that larger triangles count for more.
    const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : m_vertices) vertex.normal = Normalized(vertex.normal);
  ++m_revision;
}

void Mesh::SetSkin(std::vector<VertexSkin> skin, std::vector<Mat4> bindPoses) {
  if (skin.size() != m_vertices.size()) Fail("A skin needs one entry for each vertex");
  if (bindPoses.size() > kMaxBones) Fail("A skin has too many bones");
  // Built aside and stored after the last check, so a skin that fails leaves the old one whole.
  std::vector<std::optional<Bounds>> boneBounds(bindPoses.size());
  for (size_t i = 0; i < skin.size(); ++i) {
    for (int slot = 0; slot < 4; ++slot) {
      const uint8_t bone = skin[i].bones[slot];
      // Tested before the weight, so even an unused slot must name a bone that exists. The default
      // 0 will do once there is one bind pose.
      if (bone >= bindPoses.size()) Fail("A vertex names a bone that the skin does not have");
      if (skin[i].weights[slot] <= 0) continue;
      // Starts as a box of no size at the vertex; a box begun at the origin would take the origin
      // in as well.
      if (!boneBounds[bone]) boneBounds[bone] = Bounds{m_vertices[i].position, kZero};
      boneBounds[bone]->Encapsulate(m_vertices[i].position);
    }
  }
  m_skin = std::move(skin);
  m_bindPoses = std::move(bindPoses);
  m_boneBounds = std::move(boneBounds);
  ++m_revision;
}

GpuMesh& Mesh::Gpu() {
  if (!IsUsable(m_gpu)) {
    m_gpu = std::make_unique<GpuMesh>();
    // m_revision starts at 1 and rises, so 0 cannot match it and the new GpuMesh is filled at
    // once.
    m_gpuRevision = 0;
  }
  if (m_gpuRevision != m_revision) m_gpu->Upload(m_vertices, m_indices, m_skin);
  m_gpuRevision = m_revision;
  return *m_gpu;
}

void Mesh::GeometryChanged() {
  // The skin goes by vertex number and the bone boxes by position, so neither fits the new
  // geometry.
  m_skin.clear();
  m_bindPoses.clear();
  m_boneBounds.clear();
  m_bounds = BoundsOf(m_vertices);
  ++m_revision;
}

}  // namespace kelm
