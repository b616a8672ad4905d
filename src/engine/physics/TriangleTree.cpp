#include "engine/physics/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cstring>
#include <future>
#include <new>
#include <unordered_map>
#include <vector>

#include "base/Digest.h"
#include "base/Fault.h"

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

// The prepared form: these four numbers, the stamp of the triangles, the digest of the tree's bytes, and the bytes,
// which are the search library's own form of the tree in memory. It depends on that library's version and layout.
constexpr uint32_t kPreparedMark = 0x6565'7274;  // "tree"
constexpr uint32_t kPreparedVersion = 2;
constexpr size_t kTreeAlignment = 16;

struct AlignedFree {
  void operator()(std::byte* bytes) const { ::operator delete[](bytes, std::align_val_t(kTreeAlignment)); }
};
using AlignedBytes = std::unique_ptr<std::byte[], AlignedFree>;

AlignedBytes AllocateAligned(size_t size) {
  AlignedBytes bytes(static_cast<std::byte*>(::operator new[](size, std::align_val_t(kTreeAlignment))));
  std::memset(bytes.get(), 0, size);
  return bytes;
}

// The stamp of what the tree is made from: the corners' positions and the triangles.
std::string StampOf(const Mesh& mesh) {
  std::vector<Vec3> positions;
  positions.reserve(mesh.Vertices().size());
  for (const Vertex& vertex : mesh.Vertices()) positions.push_back(vertex.position);
  const ByteSpan corners(reinterpret_cast<const uint8_t*>(positions.data()), positions.size() * sizeof(Vec3));
  const ByteSpan triangles(reinterpret_cast<const uint8_t*>(mesh.Indices().data()), mesh.Indices().size_bytes());
  return fmt::format("{:016x}{:016x}", QuickDigest(corners), QuickDigest(triangles));
}

std::string DigestOf(ByteSpan treeBytes) { return fmt::format("{:016x}", QuickDigest(treeBytes)); }

// The mesh's own arrays, as the search library reads them.
btIndexedMesh MeshArrays(const Mesh& mesh) {
  btIndexedMesh arrays;
  arrays.m_numTriangles = mesh.Indices().size() / 3;
  arrays.m_triangleIndexStride = 3 * sizeof(uint32_t);
  arrays.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.Indices().data());
  arrays.m_numVertices = mesh.Vertices().size();
  arrays.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.Vertices().front().position);
  arrays.m_vertexStride = sizeof(Vertex);
  return arrays;
}

// Whether every walk of the tree stays inside it and names only triangles of the mesh.
bool Sound(btOptimizedBvh& tree, size_t triangleCount) {
  // Reading gives a tree that is not quantized no quantized nodes, so it is refused here too.
  const auto& nodes = tree.getQuantizedNodeArray();
  const int count = nodes.size();
  if (count == 0) return false;
  for (int i = 0; i < count; ++i) {
    const btQuantizedBvhNode& node = nodes[i];
    if (node.isLeafNode()) {
      if (node.getPartId() != 0 || std::cmp_greater_equal(node.getTriangleIndex(), triangleCount)) return false;
    } else if (node.getEscapeIndex() < 1 || node.getEscapeIndex() > count - i) {
      return false;
    }
  }
  const auto& subtrees = tree.getSubtreeInfoArray();
  for (int i = 0; i < subtrees.size(); ++i) {
    const btBvhSubtreeInfo& subtree = subtrees[i];
    if (subtree.m_rootNodeIndex < 0 || subtree.m_subtreeSize < 0) return false;
    if (subtree.m_subtreeSize > count - subtree.m_rootNodeIndex) return false;
  }
  return true;
}

}  // namespace

// Why a prepared form was not taken.
struct TriangleTree::Refusal {
  const char* reason;
};

struct TriangleTree::Index {
  btBvhTriangleMeshShape& Shape() {
    if (building.valid()) building.get();
    return *shape;
  }

  // A tree built aside searches copies of the mesh's arrays, which the main thread may change meanwhile.
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
  AlignedBytes prepared;  // holds the tree read from its prepared form, and outlasts the shape
  btTriangleIndexVertexArray triangles;
  std::optional<btBvhTriangleMeshShape> shape;
  std::future<void> building;  // Waited for before the shape goes.
};

namespace {

std::unordered_map<const Mesh*, std::weak_ptr<TriangleTree>>& Trees() {
  static std::unordered_map<const Mesh*, std::weak_ptr<TriangleTree>> trees;
  return trees;
}

void Keep(const Mesh& mesh, const std::shared_ptr<TriangleTree>& tree) {
  std::erase_if(Trees(), [](const auto& entry) { return entry.second.expired(); });
  Trees()[&mesh] = tree;
}

}  // namespace

std::shared_ptr<TriangleTree> TriangleTree::Of(const Ptr<Mesh>& mesh) {
  auto tree = Trees()[mesh.Get()].lock();
  if (tree && tree->Describes(*mesh)) return tree;
  tree = std::make_shared<TriangleTree>(mesh);
  Keep(*mesh, tree);
  return tree;
}

std::shared_ptr<TriangleTree> TriangleTree::FromPrepared(const Ptr<Mesh>& mesh, ByteSpan prepared) {
  const char* reason = "damaged";
  try {
    std::shared_ptr<TriangleTree> tree(new TriangleTree(mesh, prepared));
    Keep(*mesh, tree);
    return tree;
  } catch (const Refusal& refusal) {
    reason = refusal.reason;
  } catch (const Fault&) {
    // cut short
  }
  LogError("the prepared search tree of mesh \"{}\" is {}; it is built again", mesh->Name(), reason);
  return nullptr;
}

TriangleTree::TriangleTree(Ptr<Mesh> mesh, ByteSpan prepared)
    : m_mesh(std::move(mesh)), m_revision(m_mesh->Revision()), m_index(std::make_unique<Index>()) {
  ByteReader reader(prepared);
  if (reader.Read<uint32_t>() != kPreparedMark) throw Refusal{"damaged"};
  if (reader.Read<uint32_t>() != kPreparedVersion || reader.Read<uint32_t>() != uint32_t(btGetVersion()) ||
      reader.Read<uint32_t>() != sizeof(btOptimizedBvh)) {
    throw Refusal{"of another version"};
  }
  const std::string_view stamp = reader.ReadText();
  const std::string_view digest = reader.ReadText();
  const ByteSpan bytes = reader.ReadBytes(reader.Read<uint32_t>());
  if (!reader.AtEnd() || DigestOf(bytes) != digest) throw Refusal{"damaged"};
  if (m_mesh->IsEmpty() || stamp != StampOf(*m_mesh)) throw Refusal{"made for other triangles"};
  if (bytes.size() < sizeof(btOptimizedBvh)) throw Refusal{"damaged"};

  Index& index = *m_index;
  index.prepared = AllocateAligned(bytes.size());
  std::memcpy(index.prepared.get(), bytes.data(), bytes.size());
  btOptimizedBvh* tree = btOptimizedBvh::deSerializeInPlace(index.prepared.get(), bytes.size(), false);
  const size_t triangleCount = m_mesh->Indices().size() / 3;
  if (!tree || !Sound(*tree, triangleCount)) throw Refusal{"damaged"};

  index.triangles.addIndexedMesh(MeshArrays(*m_mesh));
  index.triangles.setPremadeAabb(ToBullet(m_mesh->LocalBounds().Min()), ToBullet(m_mesh->LocalBounds().Max()));
  index.shape.emplace(&index.triangles, true, false);
  index.shape->setOptimizedBvh(tree);
}

TriangleTree::TriangleTree(Ptr<Mesh> mesh)
    : m_mesh(std::move(mesh)), m_revision(m_mesh->Revision()), m_index(std::make_unique<Index>()) {
  const size_t triangleCount = m_mesh->Indices().size() / 3;
  const bool aside = triangleCount > kLeastTrianglesBuiltAside;
  btIndexedMesh arrays = MeshArrays(*m_mesh);
  if (aside) {
    Index& index = *m_index;
    index.indices.assign(m_mesh->Indices().begin(), m_mesh->Indices().end());
    index.positions.reserve(m_mesh->Vertices().size());
    for (const Vertex& vertex : m_mesh->Vertices()) index.positions.push_back(vertex.position);
    arrays.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(index.indices.data());
    arrays.m_vertexBase = reinterpret_cast<const unsigned char*>(index.positions.data());
    arrays.m_vertexStride = sizeof(Vec3);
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

std::vector<uint8_t> TriangleTree::Prepared() const {
  btOptimizedBvh& tree = *m_index->Shape().getOptimizedBvh();
  if (!tree.isQuantized()) Fail("a tree of more than {} triangles has no prepared form", kMostCompressedTriangles);
  const unsigned size = tree.calculateSerializeBufferSize();
  const AlignedBytes bytes = AllocateAligned(size);
  tree.btQuantizedBvh::serialize(bytes.get(), size, false);  // not through the subclass, which a read tree is not
  // The address of the class's functions, which reading puts back, would make every build of the content differ.
  std::memset(bytes.get(), 0, sizeof(void*));
  const ByteSpan treeBytes(reinterpret_cast<const uint8_t*>(bytes.get()), size);

  ByteWriter writer;
  writer.Write<uint32_t>(kPreparedMark);
  writer.Write<uint32_t>(kPreparedVersion);
  writer.Write<uint32_t>(btGetVersion());
  writer.Write<uint32_t>(sizeof(btOptimizedBvh));
  writer.WriteText(StampOf(*m_mesh));
  writer.WriteText(DigestOf(treeBytes));
  writer.Write<uint32_t>(size);
  writer.WriteBytes(treeBytes);
  return writer.Take();
}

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
