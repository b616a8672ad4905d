#include "engine/physics/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <future>
#include <unordered_map>
#include <vector>

namespace kelm {
namespace {

constexpr size_t kMostCompressedTriangles = 1 << 20;
// A tree of more triangles than this is built on a thread of its own: for the ground of a map that takes longer than
// a frame. The first search waits for it.
constexpr size_t kLeastTrianglesBuiltAside = 4096;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

class NearestTriangle : public btTriangleRaycastCallback {
 public:
  NearestTriangle(Vec3 from, Vec3 to) : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

  btScalar reportHit(const btVector3&, btScalar share, int, int triangleIndex) override {
    triangle = triangleIndex;
    return share;  // only nearer ones are reported from now on
  }

  std::optional<size_t> triangle;
};

}  // namespace

struct TriangleTree::Index {
  btBvhTriangleMeshShape& Shape() {
    if (building.valid()) building.get();
    return *shape;
  }

  // A tree built aside searches copies of the mesh's arrays, which the main thread may change meanwhile.
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
  btTriangleIndexVertexArray triangles;
  std::optional<btBvhTriangleMeshShape> shape;
  std::future<void> building;  // Waited for before the shape goes.
};

std::shared_ptr<TriangleTree> TriangleTree::Of(const Ptr<Mesh>& mesh) {
  static std::unordered_map<const Mesh*, std::weak_ptr<TriangleTree>> trees;
  auto tree = trees[mesh.Get()].lock();
  if (tree && tree->Describes(*mesh)) return tree;
  std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
  tree = std::make_shared<TriangleTree>(mesh);
  trees[mesh.Get()] = tree;
  return tree;
}

TriangleTree::TriangleTree(Ptr<Mesh> mesh)
    : m_mesh(std::move(mesh)), m_revision(m_mesh->Revision()), m_index(std::make_unique<Index>()) {
  const size_t triangleCount = m_mesh->Indices().size() / 3;
  const bool aside = triangleCount > kLeastTrianglesBuiltAside;
  btIndexedMesh arrays;
  arrays.m_numTriangles = triangleCount;
  arrays.m_triangleIndexStride = 3 * sizeof(uint32_t);
  arrays.m_numVertices = m_mesh->Vertices().size();
  if (aside) {
    Index& index = *m_index;
    index.indices.assign(m_mesh->Indices().begin(), m_mesh->Indices().end());
    index.positions.reserve(m_mesh->Vertices().size());
    for (const Vertex& vertex : m_mesh->Vertices()) index.positions.push_back(vertex.position);
    arrays.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(index.indices.data());
    arrays.m_vertexBase = reinterpret_cast<const unsigned char*>(index.positions.data());
    arrays.m_vertexStride = sizeof(Vec3);
  } else {
    arrays.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m_mesh->Indices().data());
    arrays.m_vertexBase = reinterpret_cast<const unsigned char*>(&m_mesh->Vertices().front().position);
    arrays.m_vertexStride = sizeof(Vertex);
  }
  m_index->triangles.addIndexedMesh(arrays);
  m_index->triangles.setPremadeAabb(ToBullet(m_mesh->LocalBounds().Min()), ToBullet(m_mesh->LocalBounds().Max()));
  const auto build = [index = m_index.get(), compressed = triangleCount <= kMostCompressedTriangles] {
    index->shape.emplace(&index->triangles, compressed);
  };
  if (aside) {
    m_index->building = std::async(std::launch::async, build);
  } else {
    build();
  }
}

TriangleTree::~TriangleTree() = default;

std::optional<TriangleTree::Crossing> TriangleTree::FirstCrossing(Vec3 from, Vec3 to) const {
  if (from == to || !IsFinite(to - from)) return std::nullopt;
  NearestTriangle nearest(from, to);
  m_index->Shape().performRaycast(&nearest, nearest.m_from, nearest.m_to);
  if (!nearest.triangle) return std::nullopt;

  const auto corner = [&](int i) -> const Vertex& {
    return m_mesh->Vertices()[m_mesh->Indices()[*nearest.triangle * 3 + i]];
  };
  const Vec3 point = Lerp(from, to, nearest.m_hitFraction);
  const Vec3 area = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
  Crossing crossing{.share = nearest.m_hitFraction, .normal = area / Length(area)};
  for (int i = 0; i < 3; ++i) {
    const Vec3 facingArea = Cross(corner((i + 1) % 3).position - point, corner((i + 2) % 3).position - point);
    const float weight = Dot(facingArea, area) / SqrLength(area);
    crossing.uv += corner(i).uv * weight;
    crossing.lightmapUv += corner(i).lightmapUv * weight;
  }
  return crossing;
}

}  // namespace kelm
