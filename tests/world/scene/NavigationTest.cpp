#include <recastnavigation/DetourNavMeshQuery.h>

#include "base/Fault.h"
#include "engine/scene/Asset.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GridMesh.h"
#include "world/scene/navigation/Map.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/navigation/MathfEx.h"
#include "world/scene/navigation/NavMeshSerializer.h"
#include "world/scene/navigation/Waypoints.h"
#include "world/scene/navigation/tools/NavMeshView.h"
#include "world/scene/navigation/tools/NavSerializer.h"
#include "world/scene/navigation/tools/RecastNavMeshQuery.h"
#include "world/scene/routing/AStar.h"
#include "world/scene/routing/Amap.h"

namespace kelm {
namespace {

using testing::ElementsAre;

MATCHER_P3(At, x, y, z, fmt::format("is near ({}, {}, {})", x, y, z)) {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return Distance(arg, Vec3(x, y, z)) < 0.01f;
}

// A wall with a gap at the far end, and an island.
const std::vector<std::string> kYard = {"..#..#.",  //
                                        "..#..##",  //
                                        ".....##"};

class Navigation : public EngineTest {
 protected:
  Navigation() { planner.SetCurMap(map); }
  bool Load(std::string stream) { return map->InitRecastNavigation(New<TextAsset>(std::move(stream))); }

  // Empty if there is no way.
  List<Vec3> Plan(Vec3 from, Vec3 to, int room = MapDefine::MAX_NAV_POLYS) {
    auto path = List<Vec3>::Filled(room);
    auto flags = List<int>::Filled(room);
    int count = 0;
    path.Resize(planner.GetNavPath(from, to, path, flags, count) ? count : 0);
    return path;
  }

  Ref<Map> map = Node::Create("map")->AddComponent<Map>();
  MapMgr& planner = MapMgr::Inst();
};

TEST_F(Navigation, APathGoesRoundWallsAndFitsItsList) {
  ASSERT_TRUE(Load(GridMesh(kYard)));
  EXPECT_THAT(Plan({3, 10, 1}, {9, 0, 1}), ElementsAre(At(3, 0, 1), At(4, 0, 4), At(6, 0, 4), At(9, 0, 1)));
  EXPECT_THAT(Plan({3, 0, 1}, {9, 0, 1}, 2), ElementsAre(At(3, 0, 1), At(4, 0, 4)));
  EXPECT_THAT(Plan({1, 0, 1}, {1, 0, 20}).Last(), At(1, 0, 6));
  EXPECT_THAT(Plan({1, 0, 1}, CellCentre(6, 0)), testing::IsEmpty());
  EXPECT_THAT(Plan({1, 0, 1}, {NAN, 0, 1e30f}), testing::IsEmpty());
  auto path = List<Vec3>::Filled(MapDefine::MAX_NAV_POLYS);
  auto flags = List<int>::Filled(MapDefine::MAX_NAV_POLYS);
  int count = 2;
  EXPECT_FALSE(planner.GetNavPath({1, 0, 1}, {NAN, 0, 1e30f}, path, flags, count)) << "a way to nowhere is none";

  // A door's record of a tile that the mesh lacks is passed over, and the rest of the door acts.
  map->m_objStacleDatas = {
      {{{.tileIndex = 1, .polyIndex = 11}, {.tileIndex = -1, .polyIndex = 11}, {.tileIndex = 0, .polyIndex = 11}}}};
  map->SetDoorState(0, false);
  EXPECT_THAT(Plan({1, 0, 1}, {9, 0, 1}), testing::IsEmpty());

  // A door recorded for a polygon the tile no longer has is named, and none of its polygons change.
  const int polygons = std::as_const(*map->GetNavMesh()).getTile(0)->header->polyCount;
  map->m_objStacleDatas = {{{{.tileIndex = 0, .polyIndex = polygons}, {.tileIndex = 0, .polyIndex = 11}}}};
  map->SetDoorState(0, true);
  EXPECT_TRUE(Logged("stale polygon"));
  EXPECT_THAT(Plan({1, 0, 1}, {9, 0, 1}), testing::IsEmpty());
}

// A map stored in several tiles is walked across them: their shared edges stay linked through the stored form.
TEST_F(Navigation, APathLeadsFromTileToTile) {
  ASSERT_TRUE(Load(TiledGridMesh({"......", "......"}, 2)));
  EXPECT_THAT(Plan(CellCentre(0, 0), CellCentre(5, 1)), ElementsAre(At(1, 0, 1), At(6, 0, 2), At(11, 0, 3)));
  EXPECT_THAT(Plan(CellCentre(5, 0), CellCentre(0, 0)), ElementsAre(At(11, 0, 1), At(1, 0, 1)));
}

TEST_F(Navigation, RandomPathsStayOnTheMeshAndArriveWheneverDetourDoes) {
  ASSERT_TRUE(Load(ScatteredMesh(1)));
  int arrivals = 0;
  for (int pair = 0; pair < 1000; ++pair) {
    Vec3 from = map->GetRandomPoint();
    Vec3 to = map->GetRandomPoint();
    PolyRef ends[2];
    ASSERT_TRUE(map->FindNearestPos(from, from, ends[0]) && map->FindNearestPos(to, to, ends[1]));
    PolyRef corridor[MapDefine::MAX_NAV_POLYS];
    int count = 0;
    const dtQueryFilter filter;
    map->GetNavMeshQuery()->findPath(ends[0], ends[1], &from.x, &to.x, &filter, corridor, &count, std::size(corridor));

    const List<Vec3> path = Plan(from, to);
    ASSERT_EQ(!path.IsEmpty(), corridor[count - 1] == ends[1]);
    if (path.IsEmpty()) continue;
    ++arrivals;
    ASSERT_LT(Distance(path.Last(), to), 0.01f);
    for (int i = 1; i < path.Count(); ++i) {
      for (const float t : {0.25f, 0.5f, 0.75f}) {
        const Vec3 point = Lerp(path[i - 1], path[i], t);
        Vec3 nearest;
        ASSERT_TRUE(map->FindNearestPos(point, nearest, kOne) && Distance(point, nearest) < 0.01f);
      }
    }
  }
  EXPECT_GT(arrivals, 500);
}

// A link across the mesh, here over the wall to the island, is kept through the stored form and walked.
TEST_F(Navigation, ALinkToAnIslandIsStoredAndWalked) {
  ASSERT_TRUE(Load(GridMesh(kYard, 0, {{CellCentre(4, 0), CellCentre(6, 0)}})));
  EXPECT_EQ(map->GetNavMesh()->getTileAt(0, 0, 0)->header->offMeshConCount, 1);
  EXPECT_THAT(Plan({1, 0, 1}, CellCentre(6, 0)).Last(), At(13, 0, 1));
}

TEST_F(Navigation, CastsAndStepsStopAtWallsAndFollowTheSlope) {
  ASSERT_TRUE(Load(GridMesh(kYard, 0.5f)));
  EXPECT_THAT(map->RayCastNearestEndPos({1, 0, 5}, {9, 0, 5}), At(9, 4.5f, 5));
  EXPECT_THAT(map->RayCastNearestEndPos({1, 0, 1}, {9, 0, 1}), At(4, 2, 1));

  HitWallParam hit;
  ASSERT_TRUE(map->Raycast({1, 0, 1}, 60, 10, hit));
  EXPECT_THAT(hit.hitPos, At(4, 2, 2.732f));
  EXPECT_NEAR(hit.hitLength, 6.536f, 0.01f);
  EXPECT_NEAR(hit.tangentDir, 358, 0.01f);
  float tangent = -1;
  EXPECT_EQ(map->GetHitWallTangentAngle(3.9f, 1, 0, 120, tangent), WallTangent::Found);
  EXPECT_NEAR(tangent, 182, 0.01f);

  Vec3 reached;
  EXPECT_TRUE(planner.FindNextPos({3.9f, 0, 1}, {1, 0, 1}, 1, reached));
  EXPECT_NEAR(reached.x, 4, 0.01f);
  EXPECT_FALSE(planner.FindNextPos({3.9f, 0, 1}, kRight, 1, reached));
  // A step that a wall cuts short of half its length is refused; one that keeps more than half is taken.
  EXPECT_FALSE(planner.FindNextPos({3.6f, 0, 1}, kRight, 1, reached));
  EXPECT_FALSE(planner.FindNextPos({2, 0, 1}, kRight, 4.2f, reached));
  ASSERT_TRUE(planner.FindNextPos({3.4f, 0, 1}, kRight, 1, reached));
  EXPECT_NEAR(reached.x, 4, 0.01f);
  ASSERT_TRUE(planner.FindNextPos({2, 0, 1}, kRight, 3.8f, reached));
  EXPECT_NEAR(reached.x, 4, 0.01f);
}

// A mesh stored by a builder that marks no triangle edge as the rim of its polygon still finds the nearest point of a
// polygon from beside it, as a mesh with its rims marked does.
TEST_F(Navigation, AMeshStoredWithoutRimsFindsTheNearestPointFromBesideIt) {
  const std::string marked = GridMesh(kYard);
  NavMeshSerializer stored = NavMeshSerializer::Decode(AsBytes(marked));
  auto& tile = std::get<Nrbf::Record>(std::get<Nrbf::Array>(stored.NavMeshBuilders.content).items[0].content);
  constexpr size_t kDetailTriangles = 6, kEdgeFlags = 3;
  auto& triangles = std::get<Nrbf::Array>(tile.members[kDetailTriangles].value.content).items;
  for (size_t i = kEdgeFlags; i < triangles.size(); i += 4) triangles[i] = {int16_t{0}};
  for (const std::string& mesh : {marked, std::string(AsText(stored.Encode()))}) {
    ASSERT_TRUE(Load(mesh));
    for (const Vec3& beside : {Vec3(1, 0, -0.5f), Vec3(-0.5f, 0, 3), Vec3(4.5f, 0, 1)}) {
      Vec3 nearest;
      ASSERT_TRUE(map->FindNearestPos(beside, nearest, kOne));
      EXPECT_THAT(nearest, At(std::clamp(beside.x, 0.0f, 4.0f), 0, std::clamp(beside.z, 0.0f, 6.0f)));
    }
  }
}

TEST_F(Navigation, ABadMeshLeavesNoneAndAForeignTileIsLeftOut) {
  const std::string good = GridMesh(kYard);
  const auto withHeader = [&](size_t member, int32_t value) {
    NavMeshSerializer stored = NavMeshSerializer::Decode(AsBytes(good));
    auto& tile = std::get<Nrbf::Record>(std::get<Nrbf::Array>(stored.NavMeshBuilders.content).items[0].content);
    std::get<Nrbf::Record>(tile.members[0].value.content).members[member].value = {value};
    return std::string(AsText(stored.Encode()));
  };
  // A detail mesh whose triangles begin past the tile's.
  const auto withDetailBeyond = [&] {
    NavMeshSerializer stored = NavMeshSerializer::Decode(AsBytes(good));
    auto& tile = std::get<Nrbf::Record>(std::get<Nrbf::Array>(stored.NavMeshBuilders.content).items[0].content);
    constexpr size_t kDetailMeshes = 4, kTriBase = 1;
    auto& detail =
        std::get<Nrbf::Record>(std::get<Nrbf::Array>(tile.members[kDetailMeshes].value.content).items[0].content);
    detail.members[kTriBase].value = {int64_t{1} << 20};
    return std::string(AsText(stored.Encode()));
  };
  // A node of the tile's search tree that leads past its polygons, or skips past the tree's end.
  const auto withTreeIndex = [&](int32_t index) {
    NavMeshSerializer stored = NavMeshSerializer::Decode(AsBytes(good));
    auto& tile = std::get<Nrbf::Record>(std::get<Nrbf::Array>(stored.NavMeshBuilders.content).items[0].content);
    constexpr size_t kTree = 7, kIndex = 2;
    auto& node = std::get<Nrbf::Record>(std::get<Nrbf::Array>(tile.members[kTree].value.content).items[0].content);
    node.members[kIndex].value = {index};
    return std::string(AsText(stored.Encode()));
  };
  // A ground polygon stored as the kind that joins two points.
  const auto withPolygonKind = [&] {
    NavMeshSerializer stored = NavMeshSerializer::Decode(AsBytes(good));
    auto& tile = std::get<Nrbf::Record>(std::get<Nrbf::Array>(stored.NavMeshBuilders.content).items[0].content);
    constexpr size_t kPolygons = 2, kAreaAndType = 0;
    auto& polygon =
        std::get<Nrbf::Record>(std::get<Nrbf::Array>(tile.members[kPolygons].value.content).items[0].content);
    polygon.members[kAreaAndType].value = {int16_t{DT_POLYTYPE_OFFMESH_CONNECTION << 6}};
    return std::string(AsText(stored.Encode()));
  };
  // A polygon's edge that leads out of the tile on a side that is none of the eight.
  const auto withOutwardEdge = [&] {
    NavMeshSerializer stored = NavMeshSerializer::Decode(AsBytes(good));
    auto& tile = std::get<Nrbf::Record>(std::get<Nrbf::Array>(stored.NavMeshBuilders.content).items[0].content);
    constexpr size_t kPolygons = 2, kNeighbours = 3;
    constexpr int32_t kNinthSide = DT_EXT_LINK | 8;
    auto& polygon =
        std::get<Nrbf::Record>(std::get<Nrbf::Array>(tile.members[kPolygons].value.content).items[0].content);
    std::get<Nrbf::Array>(polygon.members[kNeighbours].value.content).items[0] = {kNinthSide};
    return std::string(AsText(stored.Encode()));
  };
  // A polygon with a corner past the tile's vertices.
  const auto withCornerBeyond = [&] {
    NavMeshSerializer stored = NavMeshSerializer::Decode(AsBytes(good));
    auto& tile = std::get<Nrbf::Record>(std::get<Nrbf::Array>(stored.NavMeshBuilders.content).items[0].content);
    constexpr size_t kPolygons = 2, kCorners = 2;
    auto& polygon =
        std::get<Nrbf::Record>(std::get<Nrbf::Array>(tile.members[kPolygons].value.content).items[0].content);
    std::get<Nrbf::Array>(polygon.members[kCorners].value.content).items[0] = {int32_t{5000}};
    return std::string(AsText(stored.Encode()));
  };
  // The mesh's origin stored with two numbers in place of three.
  const auto withShortOrigin = [&] {
    NavMeshSerializer stored = NavMeshSerializer::Decode(AsBytes(good));
    constexpr size_t kOrigin = 0;
    auto& origin = std::get<Nrbf::Record>(stored.Param.content).members[kOrigin].value;
    std::visit(
        [](auto& held) {
          if constexpr (requires { held.items.pop_back(); }) held.items.pop_back();
        },
        origin.content);
    return std::string(AsText(stored.Encode()));
  };
  constexpr size_t kMagic = 0;
  constexpr size_t kTileX = 2, kTileY = 3;
  constexpr size_t kPolyCount = 6;
  for (const std::string& bad :
       {good.substr(0, 900), withHeader(kPolyCount, 5000), withHeader(kTileX, 1 << 21), withHeader(kTileY, -(1 << 21)),
        withHeader(kTileX, 1 << 20), withHeader(kTileY, -(1 << 20)), withDetailBeyond(), withTreeIndex(5000),
        withTreeIndex(-5000), withPolygonKind(), withOutwardEdge(), withCornerBeyond(), withShortOrigin(),
        std::string()}) {
    ASSERT_TRUE(Load(good));
    map->LoadResRtn(bad.empty() ? nullptr : New<TextAsset>(bad));
    EXPECT_TRUE(Logged("load navmesh fail"));
    EXPECT_THAT(Plan({1, 0, 1}, {3, 0, 1}), testing::IsEmpty());
  }
  EXPECT_TRUE(Load(withHeader(kMagic, 2)));
  EXPECT_THAT(Plan({1, 0, 1}, {3, 0, 1}), testing::IsEmpty());
  // Tiles of the least size that is allowed.
  NavMeshSerializer smallest = NavMeshSerializer::Decode(AsBytes(good));
  constexpr size_t kTileWidth = 1, kTileHeight = 2;
  for (const size_t side : {kTileWidth, kTileHeight}) {
    std::get<Nrbf::Record>(smallest.Param.content).members[side].value = {1.0f};
  }
  EXPECT_TRUE(Load(std::string(AsText(smallest.Encode()))));
  EXPECT_THROW(NavMeshSerializer::FromRecord({Nrbf::Record{"Detour.NavMeshParams"}}), Fault);
  EXPECT_THROW(NavMeshSerializer::FromRecord({Nrbf::Array{}}), Fault);
}

// A stored polygon that covers next to no ground is left out of every query; one a little wider is walked. The cell is
// squashed along z to the depth: its corners' turns, summed, come to sixteen times the depth, against a rounding of
// 1e-3.
TEST_F(Navigation, ASliverOfAPolygonIsLeftOutAndOneThatCoversSomeGroundIsKept) {
  struct Case {
    float depth;
    bool kept;
  };
  for (const Case test : {Case{5.6e-5f, false}, Case{1e-4f, true}, Case{2, true}}) {
    NavMeshSerializer stored = NavMeshSerializer::Decode(AsBytes(GridMesh({"."})));
    auto& tile = std::get<Nrbf::Record>(std::get<Nrbf::Array>(stored.NavMeshBuilders.content).items[0].content);
    constexpr size_t kVerts = 1;
    auto& verts = std::get<Nrbf::Array>(tile.members[kVerts].value.content).items;
    constexpr size_t kFarCornersZ[] = {3 * 2 + 2, 3 * 3 + 2};
    for (const size_t z : kFarCornersZ) verts[z] = {test.depth};
    ASSERT_TRUE(Load(std::string(AsText(stored.Encode()))));
    Vec3 nearest;
    EXPECT_EQ(map->FindNearestPos({1, 0, test.depth / 2}, nearest, kOne), test.kept) << test.depth;
  }
}

// A polygon's reference holds its tile and its place in the tile in 22 bits: a mesh of 1,024 tiles, one of which has
// 4,096 polygons, takes them all and is loaded.
TEST_F(Navigation, AMeshMayTakeEveryBitOfAReference) {
  std::vector<std::vector<std::string>> tiles(1024, {"."});
  tiles[0] = std::vector(64, std::string(64, '.'));
  ASSERT_TRUE(Load(TiledGridMesh(tiles)));
  EXPECT_THAT(Plan({1, 0, 1}, {101, 0, 101}).Last(), At(101, 0, 101));
}

TEST_F(Navigation, ALongWalkFollowsTheWaypoints) {
  ASSERT_TRUE(Load(GridMesh(std::vector(25, std::string(25, '.')))));
  const List<Waypoints::point> road = {
      {{5, 0, 5}, {1}}, {{5, 0, 40}, {0, 2}}, {{40, 0, 40}, {1, 3}}, {{40, 0, 5}, {2}}};
  Waypoints::load_datas(Waypoints::Encode(road));
  const List<Vec3> walk = Plan({3, 0, 10}, {41, 0, 3});
  EXPECT_THAT(walk, ElementsAre(At(3, 0, 10), At(5, 0, 12), At(5, 0, 40), At(40, 0, 40), At(40, 0, 5), At(41, 0, 3)));
  EXPECT_EQ(Plan({21, 0, 11}, {25, 0, 11}).Count(), 2);

  // A damaged file leaves no roads, whatever was there before.
  for (const std::vector<uint8_t>& bad :
       {Waypoints::Encode({{kZero, {7}}}), Waypoints::Encode({{{NAN, 0, 0}, {}}}), std::vector<uint8_t>{1, 2, 3}}) {
    Waypoints::load_datas(Waypoints::Encode(road));
    ASSERT_TRUE(Waypoints::has_data());
    Waypoints::load_datas(bad);
    EXPECT_TRUE(Logged("waypoints"));
    EXPECT_FALSE(Waypoints::has_data());
  }
}

// Each walk searches the roads afresh: here the first leaves the branch to D unexplored, and the second, between
// roads that do not meet, finds no way along them and goes straight; a walk from D leaves D open to the next.
TEST_F(Navigation, AWalkSearchesTheWaypointsAfresh) {
  ASSERT_TRUE(Load(GridMesh(std::vector(25, std::string(25, '.')))));
  const List<Waypoints::point> roads = {{{5, 0, 5}, {1}},   {{25, 0, 5}, {3, 0, 2}}, {{45, 0, 5}, {1}},
                                        {{25, 0, 25}, {1}}, {{5, 0, 45}, {5}},       {{45, 0, 45}, {4}}};
  Waypoints::load_datas(Waypoints::Encode(roads));
  const auto alongTheRoad = ElementsAre(At(3, 0, 3), At(5, 0, 5), At(25, 0, 5), At(45, 0, 5), At(47, 0, 3));
  EXPECT_THAT(Plan({3, 0, 3}, {47, 0, 3}), alongTheRoad);
  EXPECT_THAT(Plan({3, 0, 47}, {47, 0, 3}), ElementsAre(At(3, 0, 47), At(47, 0, 3)));
  EXPECT_THAT(Plan({3, 0, 3}, {47, 0, 3}), alongTheRoad) << "the same walk again";
  EXPECT_THAT(Plan({24, 0, 24}, {47, 0, 3}).Last(), At(47, 0, 3)) << "from D";
  EXPECT_THAT(Plan({3, 0, 3}, {26, 0, 27}),
              ElementsAre(At(3, 0, 3), At(5, 0, 5), At(25, 0, 5), At(25, 0, 25), At(26, 0, 27)))
      << "to D after a walk from there";
}

// A walk takes the roads only where they begin nearer to its start, and end nearer to its end, than its two ends lie
// apart: here the road begins close by but ends too far from the walk's end, and then the other way round.
TEST_F(Navigation, AWalkGoesStraightWhereTheRoadLiesFurtherFromAnEndThanTheOtherEnd) {
  ASSERT_TRUE(Load(GridMesh(std::vector(25, std::string(25, '.')))));
  const List<Waypoints::point> road = {{{5, 0, 5}, {1}}, {{25, 0, 5}, {0, 2}}, {{45, 0, 5}, {1}}};
  Waypoints::load_datas(Waypoints::Encode(road));
  const Vec3 west{1, 0, 17}, north{25, 0, 41};
  EXPECT_THAT(Plan(west, north), ElementsAre(At(1, 0, 17), At(25, 0, 41)));
  EXPECT_THAT(Plan({1, 0, 29}, {25, 0, 29}), ElementsAre(At(1, 0, 29), At(25, 0, 29)));
  EXPECT_EQ(Plan({3, 0, 3}, {47, 0, 3}).Count(), 5) << "a walk along the road takes it";
}

// A walker beside a road joins it at half a right angle rather than going back to its start; one for whom that
// point lies at the leg's end joins at that node, once.
TEST_F(Navigation, AWalkerBesideARoadJoinsItAtHalfARightAngle) {
  ASSERT_TRUE(Load(GridMesh(std::vector(25, std::string(25, '.')))));
  const List<Waypoints::point> road = {{{5, 0, 5}, {1}}, {{25, 0, 5}, {0, 2}}, {{45, 0, 5}, {1}}};
  Waypoints::load_datas(Waypoints::Encode(road));
  EXPECT_THAT(Plan({15, 0, 10}, {47, 0, 3}),
              ElementsAre(At(15, 0, 10), At(20, 0, 5), At(25, 0, 5), At(45, 0, 5), At(47, 0, 3)));
  EXPECT_THAT(Plan({15, 0, 15}, {47, 0, 3}), ElementsAre(At(15, 0, 15), At(25, 0, 5), At(45, 0, 5), At(47, 0, 3)));
}

TEST(Barriers, PullTheEndOfAMoveBack) {
  const List<Vec3> wall = {{10, 0, 0}, {10, 0, 10}, {99, 0, 99}};
  const struct {
    Vec3 from, to, end;
    bool near;
  } cases[] = {
      {{0, 0, 5}, {5, 0, 5}, {5, 0, 5}, false},
      {{0, 0, 5}, {20, 0, 5}, {8.8f, 0, 5}, true},
      {{5, 0, 0}, {15, 0, 10}, {8.8f, 0, 3.8f}, true},
      {{9, 0, 5}, {9.5f, 0, 5}, {9, 0, 5}, true},
      {{9.5f, 0, 5}, {9, 0, 5}, {9, 0, 5}, true},
      {{10, 0, 20}, {10, 0, 10.7f}, {10, 0, 11.9f}, true},
      {{9, 0, 2}, {9, 0, 6}, {9, 0, 6}, true},
      // Through either end of the wall itself.
      {{0, 0, 0}, {20, 0, 0}, {8.8f, 0, 0}, true},
      {{0, 0, 10}, {20, 0, 10}, {8.8f, 0, 10}, true},
  };
  for (auto [from, to, end, near] : cases) {
    EXPECT_EQ(MapMgr::GetBlockPos(from, to, wall), near);
    EXPECT_THAT(to, At(end.x, end.y, end.z));
  }
  // A wall of no length, a post, stops a move that ends beside it.
  Vec3 toThePost{10.5f, 0, 5};
  EXPECT_TRUE(MapMgr::GetBlockPos({0, 0, 5}, toThePost, {{10, 0, 5}, {10, 0, 5}}));
  EXPECT_LT(toThePost.x, 10);
  // Wherever a move crosses, rounding must not let it through.
  const List<Vec3> slanted = {{100.3f, 0, 50.7f}, {131.9f, 0, 83.1f}};
  for (float z = 60; z < 80; z += 0.013f) {
    Vec3 to{140, 0, z};
    ASSERT_TRUE(MapMgr::GetBlockPos({90, 0, z}, to, slanted));
    ASSERT_NEAR(MapMgr::GetNearestDistance(to, slanted[0], slanted[1]), MapMgr::fBlockDis, 0.01f);
  }
}

TEST(Bearings, KeepTheirQuirksAtAFullCircle) {
  EXPECT_THAT((List{MathfEx::ReviseDir(0), MathfEx::ReviseDir(720), MathfEx::ReviseDir(-30)}),
              ElementsAre(360, 0, 330));
  EXPECT_EQ(MathfEx::DeltaAngle(10, 370), 360);
  EXPECT_EQ(MathfEx::DeltaMinAngle(350, 20), 30);
  EXPECT_EQ(MathfEx::Radian2D(kZero, {-0.00005f, 0, 1}), 0);
  EXPECT_FLOAT_EQ(MathfEx::FormulaPos(MathfEx::AngleToRadian(360), 2).y, 2);
  EXPECT_EQ(MathfEx::FormulaPos(7, 1), Vec2(0, 0));
  EXPECT_EQ(MathfEx::NormalizeAngle(-725, 0), 355);
}

TEST(AStar, StopsAtTheFirstLinkToTheEndAndFindsItsWayThroughAMaze) {
  AStar star;
  const auto start = star.setAnodeOnly(0, 0, 0);
  const auto middle = star.setAnodeOnly(1, 0, 0);
  const auto end = star.setAnodeOnly(2, 0, 0);
  start->addNext(middle, 1);
  middle->addNext(end, 1);
  EXPECT_THAT(star.findByNode(end, start), ElementsAre(end, middle, start));
  start->addNext(end, 100);
  EXPECT_THAT(star.findByNode(start, end), ElementsAre(start, end));
  EXPECT_THAT(star.findByNode(start, start), testing::IsEmpty());

  Amap::test();
  const auto& way = AStar::inst().find(0, 0, 9, 3);
  EXPECT_GT(way.Count(), 25);
  EXPECT_FALSE(way.Exists([](const Ref<Anode>& node) { return node->terrian == 1; }));
  EXPECT_THAT(AStar::inst().find(0, 0, 3, 0), testing::IsEmpty());
  AStar::inst().reset();
  EXPECT_FALSE(AStar::inst().getAnode(0, 0)) << "a reset forgets the nodes";
}

// A tile keeps its place, its layer among them, through the stored form.
TEST_F(Navigation, ATileKeepsItsPlaceThroughTheStoredForm) {
  ASSERT_TRUE(Load(GridMesh(kYard)));
  const dtMeshTile* tile = std::as_const(*map->GetNavMesh()).getTile(0);
  ASSERT_TRUE(tile && tile->header);
  const_cast<dtMeshHeader*>(tile->header)->layer = 3;
  const auto copy = NavMeshSerializer::Decode(NavMeshSerializer(*map->GetNavMesh()).Encode()).Reconstitute();
  const dtMeshTile* kept = std::as_const(*copy).getTile(0);
  ASSERT_TRUE(kept && kept->header);
  EXPECT_EQ(kept->header->layer, 3);
  EXPECT_EQ(kept->header->x, tile->header->x);
  EXPECT_EQ(kept->header->y, tile->header->y);
}

// Lists nest as deep as records before the reader gives up.
TEST(MeshXml, NestingTooDeepIsRefused) {
  for (const std::string_view tag : {R"(<a class="A">)", R"(<a items="1">)"}) {
    std::string xml = R"(<m class="M">)";
    for (int i = 0; i < 20; ++i) xml += tag;
    for (int i = 0; i < 20; ++i) xml += "</a>";
    xml += "</m>";
    EXPECT_THAT([&] { NavSerializer::FromXml(xml); }, testing::ThrowsMessage<Fault>(testing::HasSubstr("too deeply")))
        << tag;
  }
}

// A line from or to a point beyond the world, or to no number, finds no nearest point.
TEST_F(Navigation, ALineBeyondTheWorldFindsNoNearestPoint) {
  ASSERT_TRUE(Load(GridMesh(kYard)));
  Vec3 found;
  PolyRef poly = 0;
  EXPECT_TRUE(map->FindNearestPosLine({1, 0, 1}, {3, 0, 1}, found, poly));
  for (const Vec3& far : {Vec3(1e30f, 0, 1), Vec3(NAN, 0, 1)}) {
    EXPECT_FALSE(map->FindNearestPosLine(far, {1, 0, 1}, found, poly));
    EXPECT_FALSE(map->FindNearestPosLine({1, 0, 1}, far, found, poly));
  }
}

TEST_F(Navigation, TheTestHarnessSmoothsAPathAndWalksItsCrowd) {
  ASSERT_TRUE(Load(GridMesh(kYard)));
  Assets::Add("Yard", New<TextAsset>(NavSerializer::ToXml(NavMeshSerializer(*map->GetNavMesh()))));
  const NavMeshView view = NavMeshView::BuildNavMeshGeometry(*map->GetNavMesh());
  EXPECT_EQ(view.RecastPolyMeshList.Count(), 14);
  size_t ofEachPolygon = 0;
  for (const PolyTool& polygon : view.RecastPolyMeshList) ofEachPolygon += polygon.m_polyMesh->Vertices().size();
  EXPECT_EQ(view.RecastMesh->Vertices().size(), ofEachPolygon) << "the whole is made of every polygon";

  const auto root = Node::Create("harness");
  root->SetActive(false);
  const auto harness = root->AddComponent<RecastNavMeshQuery>();
  harness->FilePath = "Yard";
  harness->StartPosition = Node::Create("walker", root);
  harness->StartPosition->SetPosition({1, 0, 1});
  harness->EndPosition = harness->StartPosition->AddComponent<DetourActor>()->Target = Node::Create("goal", root);
  harness->EndPosition->SetPosition({9, 0, 1});
  root->SetActive(true);

  harness->SmoothGeneratedPath();
  EXPECT_GT(harness->SmoothPath.Count(), 20);
  EXPECT_THAT(harness->SmoothPath.Last(), At(9, 0, 1));
  EXPECT_TRUE(RunUntil([&] { return Distance(harness->StartPosition->Position(), {9, 0, 1}) < 0.3f; }));

  List<PolyRef> corridor = {1, 2, 3, 4};
  RecastNavMeshQuery::FixupCorridor(corridor, 10, {1, 2, 5});
  EXPECT_THAT(corridor, ElementsAre(5, 2, 3, 4));
}

}  // namespace
}  // namespace kelm
