/*
 * Casts rays at box and mesh colliders and checks which one is hit, where, and with what surface
 * data. The tests place nodes in the scene of the EngineTest fixture, cast, then move, hide,
 * destroy or reshape things and cast again with no step between, so a query must see each change
 * at once. Expected points and distances follow from the node's transform applied to a box or to
 * the squares that Floor and Tiles make.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace kelm {
namespace {

using Raycast = EngineTest;

Ref<BoxCollider> AddBox(Vec3 position, int layer = Layer::kDefault) {
  const Ref<Node> node = Node::Create("box");
  node->SetLayer(layer);
  node->SetPosition(position);
  return node->AddComponent<BoxCollider>();
}

// A level square from 0 to 1 in x and z, facing up.
std::vector<Vertex> Floor(float height) {
  std::vector<Vertex> corners;
  // The order of the corners decides which way the square faces, and a ray from behind misses it.
  // The lightmap coordinates are half the others, so a hit that mixed up the two sets would be
  // noticed.
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    corners.push_back({.position = {uv.x, height, uv.y}, .uv = uv, .lightmapUv = uv / 2.0f});
  }
  return corners;
}

// Squares of one unit from the origin, `side` of them along x and along z: enough for a tree built aside.
std::vector<Vertex> Tiles(int side, float height) {
  std::vector<Vertex> corners;
  for (int x = 0; x < side; ++x) {
    for (int z = 0; z < side; ++z) {
      // The corner is taken by value, so it can be shifted before it is stored. Squares share no
      // corners: a side of 64 gives 4,096 squares and 16,384 corners.
      for (Vertex corner : Floor(height)) {
        corner.position += Vec3(x, 0, z);
        corners.push_back(corner);
      }
    }
  }
  return corners;
}

TEST_F(Raycast, FindsTheNearestWithinMaskAndLength) {
  const auto far = AddBox({0, 0, 10}, Layer::kActor);
  const auto near = AddBox({0, 0, 5}, Layer::kGround);
  // The direction is 7 long on purpose: lengths and distances must still be in world units. The
  // near face is at 4.5, so the cast of 4.4 below misses, though 4.4 times this direction would
  // reach far beyond it.
  const Ray ray(kZero, kForward * 7.0f);

  // The mask has bits 31 and 13. With bit 31 alone, further down, the near box drops out and the
  // far one is found.
  const auto hit = Physics::Raycast(ray, 500, 0x80002000);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  EXPECT_EQ(hit->node, near->GetNode());
  EXPECT_THAT(hit->point, Near(Vec3(0, 0, 4.5f)));
  EXPECT_THAT(hit->normal, Near(kBack));
  EXPECT_EQ(Physics::Raycast(ray, 500, 0x80000000).value().collider, far);
  EXPECT_FALSE(Physics::Raycast(ray, 4.4f));
  EXPECT_EQ(Physics::Raycast({{0, 0, 5}, kForward}).value().collider, far) << "a ray leaves the box it starts in";
  // A ray with no direction or with NaN in its origin hits nothing, and neither does one that
  // points away from the boxes.
  for (const Ray& bad : {Ray(kZero, kZero), Ray({NAN, 0, 0}, kForward), Ray(kZero, kBack)})
    EXPECT_FALSE(Physics::Raycast(bad));

  // A ray that runs beside a box, along its faces, misses it.
  for (const Vec3& beside : {Vec3(1, 0, 0), Vec3(0, -0.7f, 0), Vec3(0.6f, 0.6f, 0)})
    EXPECT_FALSE(Physics::Raycast({beside, kForward}, 500, Layer::Mask(Layer::kGround))) << beside.x << " " << beside.y;

  // Of two at the same distance, the newer is the nearer.
  const auto twin = AddBox({0, 0, 5});
  EXPECT_EQ(Physics::Raycast(ray).value().collider, twin);
  // The hits come sorted by distance with the newer first on a tie, which leaves the older near
  // box in the middle.
  const auto hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.Count(), 3);
  EXPECT_EQ(hits[0].collider, twin);
  EXPECT_EQ(hits[2].collider, far);
}

// Colliders hidden and shown in any order are each found while shown, and only then.
TEST_F(Raycast, EachShownColliderIsFoundThroughRemovalsInAnyOrder) {
  const Ref<BoxCollider> boxes[] = {AddBox({0, 0, 5}), AddBox({10, 0, 5}), AddBox({20, 0, 5})};
  // Gives one character for each box, "x" when found. The boxes stand 10 apart, so each ray can
  // meet just its own.
  const auto found = [&] {
    std::string seen;
    for (const float x : {0, 10, 20}) seen += Physics::Raycast({{x, 0, 0}, kForward}) ? "x" : "-";
    return seen;
  };
  boxes[0]->SetEnabled(false);
  boxes[2]->SetEnabled(false);
  EXPECT_EQ(found(), "-x-");
  boxes[2]->SetEnabled(true);
  boxes[0]->SetEnabled(true);
  // Showing a shown box again must not list it twice. The string cannot reveal that, so the count
  // at the end does.
  boxes[0]->SetEnabled(true);
  EXPECT_EQ(found(), "xxx");
  boxes[1]->SetEnabled(false);
  // A second hiding must not take out another collider in this one's place.
  boxes[1]->SetEnabled(false);
  EXPECT_EQ(found(), "x-x");
  boxes[2]->GetNode()->Destroy();
  EXPECT_EQ(found(), "x--");
  EXPECT_EQ(Physics::RaycastAll({{0, 0, 0}, kForward}).Count(), 1);
}

TEST_F(Raycast, SeesEveryChangeAtOnce) {
  const auto box = AddBox({0, 0, 5}, Layer::kUI);
  const auto other = AddBox({9, 0, 5}, Layer::kUI);
  const auto hits = [] { return Physics::Raycast({kZero, kForward}, 100, Layer::Mask(Layer::kUI)).has_value(); };
  EXPECT_TRUE(hits());
  box->SetEnabled(false);
  EXPECT_FALSE(hits());
  box->SetEnabled(true);
  EXPECT_TRUE(hits());
  // The node leaves the one layer in the ray's mask while its collider stays enabled.
  box->GetNode()->SetLayer(Layer::kUITop);
  EXPECT_FALSE(hits());
  box->GetNode()->Destroy();
  // The first box is gone by now, so the hit has to come from this one, moved from x = 9 into the
  // ray's path.
  other->GetNode()->SetLocalX(0);
  EXPECT_TRUE(hits());
  other->GetNode()->Destroy();
  EXPECT_FALSE(hits());
}

TEST_F(Raycast, BoxesMayBeFlatTurnedAndMirrored) {
  const auto box = AddBox({0, 0, -100});
  box->center = {50, 0, 0};
  box->size = {100, 10, 0};
  // The local box spans 0 to 100 in x and -5 to 5 in y. Scaling by -2 makes x run from 0 to -200,
  // and the turn of 45 degrees lays that along the diagonal down to about (-141, -141).
  box->GetNode()->SetLocal({0, 0, -100}, FromEuler(0, 0, 45), {-2, 1, 0});
  const auto hitsAt = [](float x, float y) { return Physics::Raycast({{x, y, -1000}, kForward}).has_value(); };
  EXPECT_TRUE(hitsAt(-130, -130));
  // This point lies 20 / √2, about 14, to the side of the diagonal, where the box reaches 5. The
  // next one, (20, 20), would be hit if the mirroring were lost.
  EXPECT_FALSE(hitsAt(-130, -110));
  EXPECT_FALSE(hitsAt(20, 20));
  // The far end at -141.4 and half the height turned by 45 degrees, 3.5, add up to -145.
  EXPECT_NEAR(box->WorldBounds().Min().x, -145, 0.1);

  // Scaled to nothing, the box is a single point, and even a ray straight through it misses.
  box->GetNode()->SetLocalScale(kZero);
  EXPECT_FALSE(hitsAt(0, 0));
}

TEST_F(Raycast, AMeshReportsItsSurfaceAndFollowsChanges) {
  const auto mesh = New<Mesh>();
  mesh->SetQuads(Floor(0));
  const Ref<Node> node = Node::Create("ground");
  node->SetLocal({100, 2, 0}, kNoRotation, {8, 1, 4});
  node->AddComponent<MeshRenderer>()->SetMesh(mesh);
  node->AddComponent<MeshCollider>();

  // The floor covers x 100 to 108 and z 0 to 4 at height 2. The ray meets it at a quarter of x and
  // three quarters of z, hence uv (0.25, 0.75) and half of that for the lightmap.
  const auto hit = Physics::Raycast({{102, 500, 3}, kDown}, 500);
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, Near(Vec3(102, 2, 3)));
  EXPECT_THAT(hit->normal, Near(kUp));
  EXPECT_THAT(hit->uv, Near(Vec2(0.25f, 0.75f)));
  EXPECT_THAT(hit->lightmapUv, Near(Vec2(0.125f, 0.375f)));
  EXPECT_TRUE(Physics::Raycast({{104, 5, 2}, kDown})) << "the seam between two triangles is no gap";
  EXPECT_TRUE(Physics::Raycast({{102, 2, 3}, kDown}));
  EXPECT_TRUE(Physics::Raycast({{102, 2, 3}, kDown}, 0)) << "a ray that starts on the surface hits it at no length";
  // From below, the ray meets the back of the floor, which does not count.
  EXPECT_FALSE(Physics::Raycast({{102, 0, 3}, kUp}));
  EXPECT_FALSE(Physics::Raycast({{102, 5, 3}, kDown}, 2.98f));

  mesh->SetQuads(Floor(1));
  // The negative scale lays the floor over x 92 to 100 and reverses its triangles' winding, yet it
  // must still be hit from above. Its height is now 2 + 1 = 3, which is 2 below the ray's start.
  node->SetLocalScale({-8, 1, 4});
  EXPECT_NEAR(Physics::Raycast({{98, 5, 3}, kDown}).value().distance, 2, 1e-3);
  mesh->Clear();
  EXPECT_FALSE(Physics::Raycast({{98, 5, 3}, kDown}));
}

// A collider given a mesh of its own keeps it beside the one its node draws; one with neither is no fault.
TEST_F(Raycast, AMeshColliderKeepsAMeshOfItsOwn) {
  const auto drawn = New<Mesh>();
  drawn->SetQuads(Floor(0));
  const auto collision = New<Mesh>();
  collision->SetQuads(Floor(1));
  const Ref<Node> node = Node::Create("ground");
  const Ref<Node> bare = Node::Create("bare");
  // The nodes stay inactive until their components are in place, so the collider becomes active
  // with its own mesh already set.
  for (const Ref<Node>& made : {node, bare}) made->SetActive(false);
  node->SetLocalScale({8, 1, 8});
  node->AddComponent<MeshRenderer>()->SetMesh(drawn);
  node->AddComponent<MeshCollider>()->mesh = collision;
  bare->AddComponent<MeshCollider>();
  for (const Ref<Node>& made : {node, bare}) made->SetActive(true);
  // The collision mesh at height 1 gives a distance of 4; the drawn one at 0 would give 5.
  EXPECT_NEAR(Physics::Raycast({{4, 5, 4}, kDown}).value().distance, 4, 1e-3);
}

// The tree of a large mesh is built on another thread, over copies of the mesh's arrays.
TEST_F(Raycast, ALargeMeshIsSearchedLikeASmallOneAndFollowsChanges) {
  const auto mesh = New<Mesh>();
  mesh->SetQuads(Tiles(64, 0));
  const Ref<Node> node = Node::Create("ground");
  node->AddComponent<MeshRenderer>()->SetMesh(mesh);
  node->AddComponent<MeshCollider>();
  // Aims at the last square straight after the collider is added, so the answer must be right
  // whether or not the tree is finished.
  EXPECT_THAT(Physics::Raycast({{63.5f, 5, 63.5f}, kDown}).value().point, Near(Vec3(63.5f, 0, 63.5f)));

  // The new mesh is wider and higher, so the old one's data cannot pass: x = 69.5 lies beyond its
  // edge at 64, and the height is 1 instead of 0.
  mesh->SetQuads(Tiles(70, 1));

  const auto hit = Physics::Raycast({{69.5f, 5, 0.5f}, kDown});
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, Near(Vec3(69.5f, 1, 0.5f)));
  EXPECT_FALSE(Physics::Raycast({{70.5f, 5, 0.5f}, kDown}));
}

}  // namespace
}  // namespace kelm
