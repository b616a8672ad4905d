// Triangles to draw or to cast rays against. Bounds are right as soon as the geometry is set.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "engine/scene/Asset.h"

namespace kelm {

class GpuMesh;

struct Vertex {
  Vec3 position{0, 0, 0};
  Vec2 uv{0, 0};
  Color32 color{255, 255, 255, 255};
  Vec3 normal{0, 0, -1};
  Vec2 lightmapUv{0, 0};
};

// The bones that move one vertex of a skinned mesh; the weights add up to 1.
struct VertexSkin {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{1, 0, 0, 0};
};

// A run of the index list that is drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;

  bool operator==(const SubMesh&) const = default;
};

// The front of a triangle is the side from which its corners run clockwise.
class Mesh : public Asset {
 public:
  static constexpr size_t kMaxBones = 56;
  // The corners of the two triangles of each quad that SetQuads makes.
  static constexpr std::array<uint32_t, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

  Mesh();
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
  ~Mesh() override;

  // Shared shapes, one unit across and centred: the quad faces -z.
  static const Ptr<Mesh>& Quad();
  static const Ptr<Mesh>& Cube();
  static const Ptr<Mesh>& Sphere();
  static Ptr<Mesh> Placeholder() { return Cube(); }

  // Replaces everything, skin included. With no `parts` the mesh is one part. Bad indices throw and change nothing.
  void SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<SubMesh> parts = {});
  // Four vertices to a quad, going round its edge (clockwise, unless the material draws both sides as sprites do).
  void SetQuads(std::span<const Vertex> corners);
  void Clear();
  void SetColor(Color32 color);
  void RecalculateNormals();
  // One entry a vertex. `bindPoses` takes the mesh's space to that of each bone.
  void SetSkin(std::vector<VertexSkin> skin, std::vector<Mat4> bindPoses);

  std::span<const Vertex> Vertices() const { return m_vertices; }
  std::span<const uint32_t> Indices() const { return m_indices; }
  std::span<const SubMesh> Parts() const { return m_parts; }
  std::span<const VertexSkin> Skin() const { return m_skin; }
  std::span<const Mat4> BindPoses() const { return m_bindPoses; }
  // For each bone, the box around the vertices that it moves, in the mesh's space; none if it moves nothing.
  std::span<const std::optional<Bounds>> BoneBounds() const { return m_boneBounds; }
  bool IsEmpty() const { return m_indices.empty(); }
  const Bounds& LocalBounds() const { return m_bounds; }
  // Rises with every change, for whoever keeps something derived from the mesh.
  uint64_t Revision() const { return m_revision; }

  // For the drawing code: the copy on the graphics card, brought up to date.
  GpuMesh& Gpu();

 private:
  void GeometryChanged();

  std::vector<Vertex> m_vertices;
  std::vector<uint32_t> m_indices;
  std::vector<SubMesh> m_parts;
  std::vector<VertexSkin> m_skin;
  std::vector<Mat4> m_bindPoses;
  std::vector<std::optional<Bounds>> m_boneBounds;
  Bounds m_bounds;
  uint64_t m_revision = 1;
  uint64_t m_gpuRevision = 0;
  std::unique_ptr<GpuMesh> m_gpu;
};

}  // namespace kelm
