#include "engine/physics/TriangleTree.h"

#include <cmath>
#include <functional>

#include "base/Digest.h"
#include "engine/model/Model.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"
#include "tests/support/HeapUse.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PreparedTree = EngineTest;

// Rolling ground of `side` by `side` squares of one unit from the origin, two triangles each.
Ptr<Mesh> Hills(int side, std::string name = "hills") {
  std::vector<Vertex> vertices;
  for (int x = 0; x <= side; ++x) {
    for (int z = 0; z <= side; ++z) {
      const float height = std::sin(x * 0.7f) + std::cos(z * 0.4f);
      vertices.push_back({.position = {float(x), height, float(z)}, .uv = Vec2(x, z) / float(side)});
    }
  }
  std::vector<uint32_t> indices;
  const auto at = [&](int x, int z) { return uint32_t(x * (side + 1) + z); };
  for (int x = 0; x < side; ++x) {
    for (int z = 0; z < side; ++z) {
      for (const uint32_t corner :
           {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)}) {
        indices.push_back(corner);
      }
    }
  }
  auto mesh = New<Mesh>(std::move(vertices), std::move(indices));
  mesh->SetName(std::move(name));
  return mesh;
}

// Where rays straight down and slanting cross the ground, compared whole.
std::vector<std::string> Crossings(const TriangleTree& tree, int side) {
  std::vector<std::string> crossings;
  for (float x = 0.25f; x < side; x += side / 7.0f) {
    for (float z = 0.4f; z < side; z += side / 5.0f) {
      for (const Vec3& to : {Vec3(x, -5, z), Vec3(x + 3, -5, z - 2)}) {
        const auto crossing = tree.FirstCrossing({x, 5, z}, to);
        crossings.push_back(crossing
                                ? fmt::format("{} {} {} {} {} {}", crossing->share, crossing->normal.x,
                                              crossing->normal.y, crossing->normal.z, crossing->uv.x, crossing->uv.y)
                                : "none");
      }
    }
  }
  return crossings;
}

TEST_F(PreparedTree, GivesWhatBuildingGivesAndCollidersTakeIt) {
  for (const int side : {5, 60}) {  // a tree built at once, and one built aside
    SCOPED_TRACE(side);
    const auto mesh = Hills(side);
    const TriangleTree built(mesh);
    const auto prepared = built.Prepared();
    EXPECT_EQ(TriangleTree(mesh).Prepared(), prepared) << "the same triangles give the same bytes";

    const auto read = TriangleTree::FromPrepared(mesh, prepared);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Prepared(), prepared);
    EXPECT_EQ(Crossings(*read, side), Crossings(built, side));
    EXPECT_EQ(TriangleTree::Of(mesh), read);
  }
}

// Reading the prepared form is what spares the client building the tree: a tree read builds none of its own, and
// gives back all it took once it is dropped.
TEST_F(PreparedTree, ATreeReadBuildsNothingAndKeepsNothingOnceDropped) {
  const auto mesh = Hills(60);
  const auto prepared = TriangleTree(mesh).Prepared();
  ASSERT_TRUE(TriangleTree::FromPrepared(mesh, prepared));
  const int64_t before = BytesInUse();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(TriangleTree::FromPrepared(mesh, prepared));
  EXPECT_LT(BytesInUse() - before, 32 * 1024);
}

// A search of no length, or through a place that is no number, finds nothing.
TEST_F(PreparedTree, ASearchOfNoLengthOrNoNumberFindsNothing) {
  const TriangleTree tree(Hills(5));
  ASSERT_TRUE(tree.FirstCrossing({2.5f, 5, 2.5f}, {2.5f, -5, 2.5f}));
  for (const auto& [from, to] :
       {std::pair(Vec3(2.5f, 0.5f, 2.5f), Vec3(2.5f, 0.5f, 2.5f)), std::pair(Vec3(2.5f, 5, 2.5f), Vec3(NAN, -5, 2.5f)),
        std::pair(Vec3(2.5f, 5, 2.5f), Vec3(2.5f, -INFINITY, 2.5f))}) {
    EXPECT_FALSE(tree.FirstCrossing(from, to)) << to.x << " " << to.y;
  }
}

// A tree that nothing holds any more leaves nothing behind, however many meshes there are.
TEST_F(PreparedTree, TreesThatNothingHoldsLeaveNothingBehind) {
  std::vector<Ptr<Mesh>> meshes;
  for (int i = 0; i < 3000; ++i) meshes.push_back(Hills(1));
  TriangleTree::Of(meshes[0]);
  const int64_t before = BytesInUse();
  for (const Ptr<Mesh>& mesh : meshes) TriangleTree::Of(mesh);
  EXPECT_LT(BytesInUse() - before, 32 * 1024);
}

// A collider takes its mesh's tree as it is made, while a map loads, and not at the first ray.
TEST_F(PreparedTree, AColliderTakesItsTreeAsItIsMade) {
  const auto mesh = Hills(5);
  const Ref<Node> ground = Node::Create("ground");
  ground->AddComponent<MeshRenderer>()->SetMesh(mesh);
  ground->AddComponent<MeshCollider>();
  EXPECT_GE(TriangleTree::Of(mesh).use_count(), 2) << "the collider holds it too";
}

// Puts the digest of the tree's bytes, at the end of the form, right after a change to them.
void Redigest(std::vector<uint8_t>& prepared) {
  ByteReader reader(prepared);
  for (int i = 0; i < 4; ++i) reader.Read<uint32_t>();
  reader.ReadText();
  const size_t digestAt = reader.Position() + 1;
  reader.ReadText();
  const size_t treeAt = reader.Position() + sizeof(uint32_t);
  const std::string digest = fmt::format("{:016x}", QuickDigest(ByteSpan(prepared).subspan(treeAt)));
  std::copy(digest.begin(), digest.end(), prepared.begin() + digestAt);
}

// Where the root of a tree of `triangles` triangles says that its branch holds all 2n - 1 nodes, as a negative number
// in the last 4 of its 16 bytes.
size_t RootAt(const std::vector<uint8_t>& prepared, int32_t triangles) {
  const int32_t root = -(2 * triangles - 1);
  std::vector<size_t> places;
  for (size_t at = 0; at + 4 <= prepared.size(); ++at) {
    int32_t number;
    std::memcpy(&number, &prepared[at], 4);
    if (number == root) places.push_back(at);
  }
  EXPECT_EQ(places.size(), 1u);
  return places.at(0);
}

void Put(std::vector<uint8_t>& prepared, size_t at, int32_t value) { std::memcpy(&prepared.at(at), &value, 4); }

void ReplaceRoot(std::vector<uint8_t>& prepared, int32_t triangles, int32_t replacement) {
  Put(prepared, RootAt(prepared, triangles), replacement);
  Redigest(prepared);
}

// The descriptions of the tree's parts follow its nodes: where a part's nodes start, and how many, at 12 and 16.
void SetFirstPart(std::vector<uint8_t>& prepared, int32_t triangles, int32_t first, int32_t count) {
  const size_t part = RootAt(prepared, triangles) - 12 + 16 * (2 * triangles - 1);
  Put(prepared, part + 12, first);
  Put(prepared, part + 16, count);
  Redigest(prepared);
}

// The tree's bytes end with the descriptions of its parts, 32 bytes each: where a part's nodes start, and how many.
void SetLastPart(std::vector<uint8_t>& prepared, size_t offset, int32_t value) {
  std::memcpy(&prepared[prepared.size() - 32 + offset], &value, 4);
  Redigest(prepared);
}

TEST_F(PreparedTree, AFormThatDoesNotFitIsRefusedWithOneLineAndTheTreeIsBuilt) {
  constexpr int kSide = 6;
  constexpr int kTriangles = 2 * kSide * kSide;
  const struct {
    const char* change;
    std::function<void(std::vector<uint8_t>&, std::vector<Vertex>&)> make;
    const char* reason;
  } cases[] = {
      {"none at all", [](auto& form, auto&) { form.clear(); }, "damaged"},
      {"a byte of the tree", [](auto& form, auto&) { form[form.size() - 20] ^= 1; }, "damaged"},
      {"the first byte", [](auto& form, auto&) { form[0] ^= 1; }, "damaged"},
      {"cut short", [](auto& form, auto&) { form.pop_back(); }, "damaged"},
      {"a byte more", [](auto& form, auto&) { form.push_back(0); }, "damaged"},
      {"a root that names a triangle past the last",
       [](auto& form, auto&) { ReplaceRoot(form, kTriangles, kTriangles); }, "damaged"},
      {"a root whose branch runs past the end",
       [](auto& form, auto&) { ReplaceRoot(form, kTriangles, -2 * kTriangles); }, "damaged"},
      {"a part whose first node is before the first", [](auto& form, auto&) { SetLastPart(form, 12, -1); }, "damaged"},
      {"a part that runs past the end", [](auto& form, auto&) { SetLastPart(form, 16, 2 * kTriangles); }, "damaged"},
      {"a part of the last node only, numbered past the triangles",
       [](auto& form, auto&) { SetFirstPart(form, kTriangles, 2 * kTriangles - 2, 1); }, nullptr},
      {"the format's version", [](auto& form, auto&) { ++form[4]; }, "of another version"},
      {"the search library's version", [](auto& form, auto&) { ++form[8]; }, "of another version"},
      {"the search library's layout", [](auto& form, auto&) { ++form[12]; }, "of another version"},
      {"a corner moved", [](auto&, auto& corners) { corners[9].position.y += 0.5f; }, "made for other triangles"},
      {"only a corner's place in its picture", [](auto&, auto& corners) { corners[9].uv.x += 0.5f; }, nullptr},
  };
  for (const auto& [change, make, reason] : cases) {
    SCOPED_TRACE(change);
    const auto original = Hills(kSide, "field");
    auto form = TriangleTree(original).Prepared();
    std::vector<Vertex> corners(original->Vertices().begin(), original->Vertices().end());
    make(form, corners);
    const auto mesh = New<Mesh>(corners, std::vector<uint32_t>(original->Indices().begin(), original->Indices().end()));
    mesh->SetName("field");

    const auto read = TriangleTree::FromPrepared(mesh, form);
    if (!reason) {
      EXPECT_TRUE(read);
      continue;
    }
    EXPECT_FALSE(read);
    EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format(
                                  "the prepared search tree of mesh \"field\" is {}; it is built again", reason)));
    const auto built = TriangleTree::Of(mesh);
    EXPECT_EQ(Crossings(*built, kSide), Crossings(TriangleTree(mesh), kSide));
  }
}

// The content's models carry the trees of their colliders' meshes, and a model holds them while it lasts.
TEST_F(PreparedTree, AModelHoldsTheTreesOfItsFileAndBuildsThoseItRefuses) {
  const auto MakeModel = [](std::vector<uint8_t> tree) {
    const auto hills = Hills(8);
    ModelData data;
    data.nodes.push_back({.name = "ground", .geometry = 0});
    auto& geometry = data.geometries.emplace_back();
    geometry.vertices.assign(hills->Vertices().begin(), hills->Vertices().end());
    geometry.indices.assign(hills->Indices().begin(), hills->Indices().end());
    geometry.parts.push_back({0, uint32_t(hills->Indices().size())});
    geometry.surfaces.push_back(std::nullopt);
    geometry.searchTree = std::move(tree);
    data.templateXml = R"(<node><edit path="ground"><MeshCollider/></edit></node>)";
    return New<Model>(std::move(data), "Maps/hills_land.glb");
  };
  const auto ground = [](const Ptr<Model>& model) { return Cast<Mesh>(model->FindPart("ground")); };

  const auto good = MakeModel(TriangleTree(Hills(8)).Prepared());
  const std::weak_ptr<TriangleTree> kept = TriangleTree::Of(ground(good));
  ASSERT_FALSE(kept.expired()) << "held by the model, with no collider yet";
  EXPECT_EQ(kept.lock()->Prepared(), TriangleTree(ground(good)).Prepared());
  const Ref<Node> copy = good->Instantiate();
  EXPECT_TRUE(Physics::Raycast({{4.5f, 9, 4.5f}, kDown}));

  const auto stale = MakeModel(TriangleTree(Hills(9)).Prepared());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("search tree of mesh \"ground\" is made for other triangles")));
  const Ref<Node> staleCopy = stale->Instantiate();
  staleCopy->SetPosition({100, 0, 0});
  EXPECT_TRUE(Physics::Raycast({{104.5f, 9, 4.5f}, kDown}));
}

}  // namespace
}  // namespace kelm
