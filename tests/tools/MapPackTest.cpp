/*
 * Tests the building of maps on two scales. The first tests turn a map of 40 by 40, written out as
 * XML, into a landscape, its walkable area and its places, and probe single points whose answers
 * follow from the XML's numbers. The later ones mount the sandbox's assets, load whole scenes, and
 * compare what was packed apart for the same map: the ground's colliders, the navigation mesh, the
 * placements and the figures. Some of them also take pictures.
 */
#include <gmock/gmock.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <nlohmann/json.hpp>

#include "config/tables/Monster.h"
#include "config/tables/Mount.h"
#include "config/tables/Npc.h"
#include "config/tables/Role.h"
#include "engine/animation/Animator.h"
#include "engine/model/Gltf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriangleTree.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/XmlElement.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"
#include "tests/support/Tables.h"
#include "tools/pack/builders/maps/Landscape.h"
#include "tools/pack/builders/maps/Places.h"
#include "tools/pack/builders/maps/TopView.h"
#include "tools/pack/builders/maps/WalkableArea.h"
#include "tools/pack/builders/models/GltfWriter.h"
#include "tools/pack/builders/models/Sculptor.h"
#include "world/scene/navigation/MapDefine.h"
#include "world/scene/navigation/NavMeshSerializer.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A red house in the north-west, a pond in the south-east, a tree in the east, and roads that fork.
class SmallMap : public testing::Test {
 protected:
  std::string Place(const std::string& xml) const {
    return places.PlacementFile(7, XmlElement::Parse("<places>\n" + xml + "</places>", "small.map"));
  }

  // Positions are x and z, with north towards +z. Boxes are centred on their position: the house
  // covers x 6 to 14 and z 26 to 34, and its roof lies at 2 + 5 / 2 = 4.5. The hill of negative
  // height digs the pond. The second path starts at 15 15, a point of the first, and that makes
  // the fork.
  const XmlElement model = XmlElement::Parse(R"(<model>
    <node name="ground"><ground size="40 40" center="20 20" color="00ff00">
      <hill at="30 10" radius="8" height="-4"/>
      <path through="5 5, 15 15, 35 35" width="1" color="00ff00"/>
      <path through="15 15, 5 18, 10 30" width="1" color="00ff00"/>
    </ground></node>
    <node name="walls"><box at="10 2 30" size="8 5 8" color="ff0000"/></node>
    <node name="props">
      <box at="30 0.8 22" size="0.4 1.6 0.4"/><box at="30 3 22" size="3 1.6 3"/><box at="36 0.5 22" size="1"/>
    </node>
    <node name="plants"><box at="20 1 20" size="2"/></node>
  </model>)",
                                             "small.map");
  // This member and the two after it are built from those above them, so the order of declaration
  // matters.
  const Landscape landscape{model, Sculptor::Build(model, [](const std::string&) { return std::nullopt; }), -0.5f};
  const WalkableArea walkable{landscape, 40, {5, 0, 5}};
  const Places places{landscape, walkable};
};

TEST_F(SmallMap, OnlyOpenDryGroundIsWalkable) {
  EXPECT_TRUE(walkable.Nearest({20, 0, 20}, 0.1f)) << "among plants";
  // The walls stand 4 from the middle of the house, so a search that reaches 3 cannot find the
  // open ground outside.
  EXPECT_FALSE(walkable.Nearest({10, 0, 30}, 3)) << "inside the house";
  EXPECT_FALSE(walkable.Nearest({10, 4.5f, 30}, 3)) << "on its roof";
  EXPECT_FALSE(walkable.Nearest({30, -4, 10}, 3)) << "in the pond";
}

// A tree stops walkers at its trunk and under its crown, though the crown hangs higher than a head: whoever stood
// there would be drawn inside its leaves. A crate stops them too.
TEST_F(SmallMap, NobodyStandsUnderATreesCrownNorInACrate) {
  // The crown spans x 28.5 to 31.5 and the trunk ends at x 30.2, so x 31 tests the crown alone.
  // The short reach keeps a search from finding the free ground beside it.
  EXPECT_FALSE(walkable.Nearest({31, 0, 22}, 0.1f)) << "under the crown, clear of the trunk";
  EXPECT_TRUE(walkable.Nearest({33, 0, 22}, 0.1f)) << "beside it";
  EXPECT_FALSE(walkable.Nearest({36, 0, 22}, 0.1f)) << "in the crate";
}

// The client reads the trees of the ground, the walls and the props with the map's model, over the triangles it reads
// there: all three stop the camera.
TEST_F(SmallMap, TheGroundTheWallsAndThePropsCarryTheirSearchTrees) {
  // Writes the landscape and reads it back, so that the trees checked are those that went through
  // a file.
  const ModelData read = Gltf::Read(WriteGltf(landscape.Merged()));
  std::set<std::string> solids;
  for (const ModelData::Item& node : read.nodes) {
    const auto& geometry = read.geometries.at(node.geometry.value());
    if (geometry.searchTree.empty()) continue;
    // What stands before the first space of a node's name is the group it came from. The set joins
    // the several nodes of one group.
    solids.insert(node.name.substr(0, node.name.find(' ')));
    const auto mesh = New<Mesh>(geometry.vertices, geometry.indices);
    const auto tree = TriangleTree::FromPrepared(mesh, geometry.searchTree);
    ASSERT_TRUE(tree) << node.name;
    // A stored tree must equal the one built afresh from the same triangles. One that merely loads
    // could still belong to other geometry.
    EXPECT_EQ(tree->Prepared(), TriangleTree(mesh).Prepared()) << node.name;
  }
  // The plants are missing here, so they carry no tree. The set yields its names in alphabetical
  // order.
  EXPECT_THAT(solids, testing::ElementsAre("ground", "props", "walls"));

  // Level ground casts no shadow on itself, and rays find it.
  std::vector<std::string> groundComponents;
  // The template lists edits by the path of the node they apply to. The components of the ground's
  // edits are gathered as text, so that an extra component or attribute fails the test too.
  for (const XmlElement& edit : XmlElement::Parse(landscape.Merged().templateXml, "small_land.glb").Children()) {
    if (edit.Get<std::string>("path") != "ground") continue;
    for (const XmlElement& component : edit.Children()) groundComponents.push_back(component.ToXml());
  }
  EXPECT_THAT(groundComponents, testing::ElementsAre(R"(<MeshRenderer castShadows="false"/>)", "<MeshCollider/>"));
}

// A solid shape of a model gets a collider, and the model's file the tree that the collider searches.
TEST(SculptedModels, ASolidShapeCarriesItsSearchTree) {
  const ModelData model = Sculptor::Build(XmlElement::Parse(R"(<model>
    <node name="rock" solid="true"><box size="1 2 1"/></node>
    <node name="flower"><box at="3 0 0" size="1"/></node>
  </model>)",
                                                            "rock.model"),
                                          [](const std::string&) { return std::nullopt; });
  EXPECT_THAT(model.templateXml, HasSubstr("<MeshCollider/>"));
  std::set<std::string> solids;
  for (const ModelData::Item& node : model.nodes) {
    // Nodes without geometry are passed over first, because the optional must hold a value before
    // it is read.
    if (!node.geometry || model.geometries.at(*node.geometry).searchTree.empty()) continue;
    solids.insert(node.name);
    const auto& geometry = model.geometries.at(*node.geometry);
    EXPECT_TRUE(TriangleTree::FromPrepared(New<Mesh>(geometry.vertices, geometry.indices), geometry.searchTree));
  }
  // Of the two shapes, the rock alone is marked solid, and the flower must stay without a tree.
  EXPECT_THAT(solids, testing::ElementsAre("rock"));
}

TEST_F(SmallMap, PlacesStepAsideOrAreRefused) {
  // The spot at x 13.5 is inside the house, whose east wall is at x 14. The builder must move it
  // out past that wall, with more than 0.2 to spare.
  const auto file = nlohmann::json::parse(Place(R"(<npc id="3" at="13.5 30" facing="90"/>)"));
  EXPECT_GT(file["npc"][0]["pos"][0], 14.2);
  // Facing 90 is east, so the point in front of the figure has the greater x.
  EXPECT_GT(file["npc"][0]["near"][0], file["npc"][0]["pos"][0]);
  // The second point is in the middle of the pond, too far from dry ground to be moved, so the
  // whole placement is refused.
  EXPECT_THAT([&] { Place(R"(<monster id="3" at="5 5, 30 10"/>)"); },
              ThrowsMessage<std::exception>(HasSubstr("small.map:2: nobody can walk to (30, 10)")));
}

TEST_F(SmallMap, RoadsJoinAndEndAtObstacles) {
  const auto roads = places.Roads(model);
  // The two paths name five different points. The one at 10 30 is inside the house and falls away,
  // which leaves four.
  ASSERT_EQ(roads.Count(), 4);
  // Road point 1 is the fork at 15 15. Its neighbours are 5 5 and 35 35 on the first path, and 5
  // 18 on the second.
  EXPECT_THAT(roads[1].neighbors.View(), testing::ElementsAre(0, 2, 3));
}

TEST_F(SmallMap, ThePictureHasNorthUp) {
  const auto picture = PaintTopView(landscape, 40);
  const auto strongestChannel = [&](int x, int z) {
    // Four bytes make a pixel, and the rows start at the south edge, z = 0. The division by 40
    // comes before the last factor, the width, so that z gives a whole row. In a picture 400 wide
    // and high, x 10 and z 30 give column 100 of row 300. The fourth byte is left out of the
    // comparison.
    const auto pixel = picture.pixels.begin() + 4 * (x * picture.width / 40 + z * picture.height / 40 * picture.width);
    return "rgb"[std::max_element(pixel, pixel + 3) - pixel];
  };
  EXPECT_EQ(strongestChannel(10, 30), 'r');
  // A road runs through this point, but it has the ground's own green.
  EXPECT_EQ(strongestChannel(30, 30), 'g');
  EXPECT_EQ(strongestChannel(30, 10), 'b');
}

class SandboxMaps : public EngineTest {
 protected:
  SandboxMaps() { MountSandboxAssets(); }

  static void Load(const std::string& name) {
    // Replaces the scene before it, so a test can go from map to map and find nodes by name in the
    // newest one.
    const auto scene = Scene::Load(name, *Assets::Load<Template>("Maps/" + name), SceneLoadMode::Replace);
    for (const Ref<Node>& root : scene->Roots()) root->SetActive(true);
  }

  static Vec3 GroundAt(Vec2 place) {
    // The place's y is the world's z. The ray meets the ground layer alone, so colliders on other
    // layers do not count, and value() throws where there is no ground below.
    return Physics::Raycast({{place.x, 100, place.y}, kDown}, 200, Layer::Mask(Layer::kGround)).value().point;
  }

  static Ref<Node> Stand(const std::string& model, Vec2 place, float yaw = 170) {
    const Ref<Node> figure = Assets::Load<Template>(model)->Instantiate();
    figure->SetLocal(GroundAt(place), FromEuler(0, yaw, 0), kOne);
    return figure;
  }

  // As the game's camera would see that place.
  static void Film(const std::string& name, Vec2 place, float yaw, float distance = 13) {
    const Ref<Node> camera = Scene::FindNode("Camera");
    camera->SetEuler({20, yaw, 0});
    // Steps back along the camera's own line of sight from a point 1.4 above the ground, which
    // therefore lies in the middle of the picture. At the usual 13, that is about 12.2 back and
    // 4.4 up.
    camera->SetPosition(GroundAt(place) + kUp * 1.4f - FromEuler(20, yaw, 0) * kForward * distance);
    Photograph(name);
  }
};

TEST_F(SandboxMaps, MeshesLieOnTheGroundAndBarriersSealTheirYards) {
  for (const auto& [name, id] : {std::pair("town", 100001), std::pair("field", 100002)}) {
    SCOPED_TRACE(name);
    Load(name);
    const auto stored = Assets::Load<TextAsset>(fmt::format("Config/scene_navgrid/{}_c", name));
    const auto mesh = NavMeshSerializer::Decode(AsBytes(stored->text)).Reconstitute();
    const auto placed = nlohmann::json::parse(Assets::Load<TextAsset>(fmt::format("Config/json/{}", id))->text);
    dtNavMeshQuery query;
    // The query keeps a pointer to the mesh, which must outlive it.
    query.init(mesh.get(), 4096);
    // The filter's defaults shut out no kind of polygon that has a flag set, so a missing way
    // means a gap in the mesh itself.
    const dtQueryFilter anywhere;
    const auto nearest = [&](Vec3& point) {
      const Vec3 wanted = point;
      const Vec3 extents(3);
      dtPolyRef polygon = 0;
      // Moves the point onto the mesh and returns its polygon, or 0 if none lies within 3 along
      // each axis. The search needs a copy of the point, as the result overwrites it.
      query.findNearestPoly(&wanted.x, &extents.x, &anywhere, &polygon, &point.x);
      return polygon;
    };
    const auto pointOf = [](const nlohmann::json& numbers) { return Vec3(numbers[0], numbers[1], numbers[2]); };
    const Vec3 left = pointOf(placed["block"][0]["point"][0]);
    const Vec3 right = pointOf(placed["block"][0]["point"][1]);
    // The yard lies on the +z side of the barrier, and the search starts 5 behind the middle of
    // it.
    Vec3 yard = (left + right) / 2.0f + kForward * 5.0f;
    const dtPolyRef yardPolygon = nearest(yard);

    // The way from the yard to anywhere else leads through the barrier.
    for (int x = 4; x < 128; x += 6) {
      for (int z = 4; z < 128; z += 6) {
        Vec3 goal = GroundAt(Vec2(x, z));
        const dtPolyRef goalPolygon = nearest(goal);
        // Skips samples with no mesh near them, and those close to the start, which may lie in the
        // yard itself and need no way through the barrier.
        if (!goalPolygon || Distance(goal, yard) < 18) continue;
        EXPECT_NEAR(goal.y, GroundAt({goal.x, goal.z}).y, 0.8f) << x << " " << z;
        std::array<dtPolyRef, MapDefine::MAX_NAV_POLYS> corridor;
        std::array<Vec3, MapDefine::MAX_NAV_POLYS> way;
        int count = 0;
        query.findPath(yardPolygon, goalPolygon, &yard.x, &goal.x, &anywhere, corridor.data(), &count, corridor.size());
        // When a goal cannot be reached, findPath still succeeds with a way to the nearest polygon
        // it found. The last polygon tells the two cases apart.
        ASSERT_EQ(corridor[count - 1], goalPolygon) << x << " " << z;
        // The count goes in as the number of polygons and comes out as the number of corners of
        // the way.
        query.findStraightPath(&yard.x, &goal.x, corridor.data(), count, &way[0].x, nullptr, nullptr, &count,
                               way.size());
        const auto passesGate = [&](Vec3 from, Vec3 to) {
          // The x at which a leg meets the barrier's line. If the line is at z 91, a leg from z 96
          // to z 86 crosses it halfway, at the mean of its two x values. A leg of constant z fails
          // the tests on z below, whatever this gives.
          const float crossing = Lerp(from.x, to.x, InverseLerp(from.z, to.z, left.z));
          return from.z >= left.z && to.z < left.z && crossing > left.x && crossing < right.x;
        };
        const auto end = way.begin() + count;
        // Each pair of neighbouring corners is one leg, and at least one leg must leave through
        // the opening.
        ASSERT_NE(std::adjacent_find(way.begin(), end, passesGate), end) << x << " " << z;
      }
    }
  }
}

TEST_F(SandboxMaps, AreDrawn) {
  const OffScreen screen;
  Load("town");
  Stand("Scene/teleport/teleport01", {106, 60});
  for (const float x : {58, 60, 62}) Stand("Scene/block/gate", {x, 91}, 0);
  RunSeconds(2);
  Film("town-square", {60, 52}, 0);
  Film("town-keep", {60, 88}, 0);
  Film("town-bridge", {98, 60}, 70);
  Film("town-farm", {31, 45}, 320);
  Load("field");
  Film("field-camp", {38, 60}, 110);
  Film("field-lake", {66, 62}, 165);
  Film("field-fort", {97, 82}, 10);
  for (const char* part : {"map_si_001", "map_si_002", "map_si_003"}) {
    Load(part);
    const Vec3 stand = Scene::FindNode("rolestand")->Position();
    const Ref<Node> role = Stand("Model/player/priest_w", {stand.x, stand.z}, 180);
    // The role stands on the ground at the mark's x and z, so this compares heights: the mark must
    // lie on the ground.
    EXPECT_LT(Distance(role->Position(), stand), 0.02f);
    // The role's model has a camera node of its own, which must agree with the camera that the
    // scene places.
    EXPECT_LT(Distance(role->FindInTree("camera")->Position(), Scene::FindNode("Camera")->Position()), 0.02f);
    Photograph(part);
  }
}

TEST_F(SandboxMaps, EveryFigureOfTheRowsCanBePickedAndAnimated) {
  LoadSandboxTables();
  Load("town");
  // A set, since rows may share a model, and each needs to stand there just once.
  std::set<std::string> models;
  for (const auto& row : ConfigMgr::Inst().RoleBorn.configs()) models.insert({row->roleAvata, row->loginAvata});
  for (const auto& row : ConfigMgr::Inst().NpcNpc.configs()) models.insert(row->npcRes);
  for (const auto& row : ConfigMgr::Inst().MonsterMonster.configs()) models.insert(row->monsterResource);
  for (const auto& row : ConfigMgr::Inst().MountMount.configs()) models.insert(row->resource);
  int count = 0;
  for (const std::string& model : models) {
    // Rows of nine, 1.25 apart, each row 2.5 further south. The tenth figure, with count 9, starts
    // the second row at 55, 52.5.
    const Ref<Node> figure = Stand(model, {55 + count % 9 * 1.25f, 55 - count / 9 * 2.5f}, 150);
    ++count;
    EXPECT_TRUE(figure->GetComponent<BoxCollider>() && figure->GetComponent<Animator>()) << model;
    EXPECT_TRUE(figure->FindInTree("foot") && figure->FindInTree("body")) << model;
  }
  const Ref<Node> horse = Stand("Model/mount/horse", {64, 50.5f}, 100);
  // Hangs under the horse's own node, so the rider goes where the horse's pose carries it.
  const Ref<Node> rider = Assets::Load<Template>("Model/player/archer_w")->Instantiate(horse->FindInTree("ride"));
  rider->GetComponent<Animator>()->Play("ride_idle");
  Stand("Scene/collect/herb", {58, 50});
  Stand("Scene/drop/gold", {59, 50});
  Stand("Scene/drop/bag", {60, 50});
  // Lets the animations take hold before the picture.
  RunSeconds(0.5f);
  const OffScreen screen;
  Film("cast", {60, 52.5f}, 0, 8.5f);
}

}  // namespace
}  // namespace kelm
