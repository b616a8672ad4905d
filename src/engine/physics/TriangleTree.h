// A search tree over the triangles of a mesh, shared by all colliders of that mesh.
#pragma once

#include <memory>
#include <optional>

#include "base/Bytes.h"
#include "engine/render/Mesh.h"

namespace kelm {

class TriangleTree {
 public:
  struct Crossing {
    float share = 0;  // of the way along the segment
    Vec3 normal;
    Vec2 uv;
    Vec2 lightmapUv;
  };

  // The mesh must not be empty.
  static std::shared_ptr<TriangleTree> Of(const Ptr<Mesh>& mesh);
  // A tree read from its prepared form, which Of then gives for the mesh while the tree lasts. A form that is
  // damaged, of another version or made for other triangles gives nothing and one log line; Of then builds the tree.
  static std::shared_ptr<TriangleTree> FromPrepared(const Ptr<Mesh>& mesh, ByteSpan prepared);
  explicit TriangleTree(Ptr<Mesh> mesh);
  ~TriangleTree();

  // What FromPrepared reads, so that building the content can spare the client building the tree.
  std::vector<uint8_t> Prepared() const;

  // False once the mesh has changed, and the tree must then not be searched: it reads the mesh's own arrays.
  bool Describes(const Mesh& mesh) const { return m_mesh == &mesh && m_revision == mesh.Revision(); }
  // Where the segment first passes through the front of a triangle.
  std::optional<Crossing> FirstCrossing(Vec3 from, Vec3 to) const;

 private:
  struct Index;
  struct Refusal;

  TriangleTree(Ptr<Mesh> mesh, ByteSpan prepared);

  Ptr<Mesh> m_mesh;
  uint64_t m_revision;
  std::unique_ptr<Index> m_index;
};

}  // namespace kelm
