/*
 * Follows a model from its XML through the sculptor and the glTF writer, and back through the
 * reader into the engine. The first tests sculpt small bodies in memory and check their winding,
 * colours, complaints, shared meshes and damaged files, and what a pack job records as inputs. The
 * Gallery tests mount the sandbox's assets instead, stand whole figures before a camera, and check
 * them by rays, poses and pixels as well as by picture.
 */
#include "base/Files.h"
#include "engine/animation/Animator.h"
#include "engine/model/Gltf.h"
#include "engine/model/Model.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"
#include "tests/support/Pictures.h"
#include "tools/pack/builders/models/GltfWriter.h"
#include "tools/pack/builders/models/Sculptor.h"
#include "tools/pack/core/ContentBuilder.h"
#include "tools/pack/core/PackJob.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

ModelData Sculpt(const std::string& body) {
  const auto readSource = [](const std::string& path) -> std::optional<std::string> {
    // This part uses itself, so building it ends only at the limit on nesting.
    if (path == "Loop.part") return R"(<part><use part="Loop"/></part>)";
    // The part declares a colour of its own, red unless its user gives another.
    if (path == "Tile.part") return R"(<part><colors face="ff0000"/><box size="1" color="face"/></part>)";
    return std::nullopt;
  };
  return Sculptor::Build(XmlElement::Parse("<model>\n" + body + "</model>", "test.model"), readSource);
}

TEST(ModelPack, EveryShapeFacesOutwardAlsoMirroredAndReadBack) {
  for (const std::string shape :
       {R"(<box size="1 2 3"/>)", R"(<box size="1" top="0.5 0.8" bevel="0.1"/>)", R"(<ball size="1"/>)",
        R"(<rod from="0 1 -1" to="0 -1 1" radius="1 0"/>)", R"(<lathe profile="0 -1, 1 0, 0.5 1"/>)",
        R"(<prism outline="-1 -1, 0 1, 1 -1" depth="1"/>)", R"(<prism outline="-1 -1, 1 -1, 0 1" depth="1"/>)"}) {
    // The pair adds the mirrored shape. Mirroring reverses the winding of triangles, so a copy
    // that was not turned back would face inward.
    const auto geometry = Gltf::Read(WriteGltf(Sculpt("<pair>" + shape + "</pair>"))).geometries.at(0);
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
      const auto corner = [&](size_t which) { return geometry.vertices[geometry.indices[i + which]]; };
      // The direction in which the triangle faces by the order of its corners. The two prisms have
      // the same outline in opposite orders, and both must come out alike.
      const Vec3 front = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      // Each shape lies around the origin and bulges outward, so a triangle that faces outward
      // points the same way as the position of its corner.
      ASSERT_GT(Dot(front, corner(0).position), 0) << shape;
      // The stored normal must agree with the winding too, since the two are separate data in the
      // file.
      ASSERT_THAT(corner(0).normal, Near(Normalized(front), 0.1f)) << shape;
    }
  }
}

TEST(ModelPack, PartsTakeTheirUsersColoursAndFaultsNameTheLine) {
  EXPECT_EQ(Sculpt(R"(<use part="Tile"/>)").geometries[0].vertices[0].color, Color32(kRed));
  EXPECT_EQ(Sculpt(R"(<use part="Tile" face="0000ff"/>)").geometries[0].vertices[0].color, Color32(kBlue));

  // The last complaint names the part's own file, because the use that goes too deep stands there
  // and not in the model.
  const std::pair<const char*, const char*> faults[] = {
      {R"(<cube size="1"/>)", "test.model:2: there is no shape <cube>"},
      {R"(<box size="1" bevle="1"/>)", "test.model:2: <box> has no attribute \"bevle\""},
      {R"(<box size="1" color="mauve"/>)", "test.model:2: color: there is no colour"},
      {R"(<box size="1" bone="arm"/>)", "test.model:2: there is no bone"},
      {R"(<use part="Loop"/>)", "Loop.part:1: nested too deeply"},
  };
  for (const auto& [body, complaint] : faults)
    EXPECT_THAT([&] { Sculpt(body); }, ThrowsMessage<Fault>(HasSubstr(complaint)));
}

// Unlike ours, this file interleaves its vertices, places a node by a matrix and has a picture.
TEST_F(EngineTest, AModelFromAnotherWriterIsMirroredIntoTheGamesAxes) {
  const Model model(Gltf::Read(Files::ReadText(SourceFolder() / "tests/fuzz/seeds/Model/sail.glb")), "sail.glb");
  const Ref<Node> node = model.Instantiate();
  const auto renderer = node->GetComponentInChildren<SkinnedMeshRenderer>();
  EXPECT_EQ(model.FindPart("sail"), renderer->GetMesh());
  EXPECT_EQ(renderer->GetMesh()->Vertices()[2].uv, Vec2(0, 1));
  EXPECT_THAT(renderer->SharedMaterial()->MainTexture()->GetPixel(0, 0), IsColor(kGreen));
  EXPECT_THAT(renderer->WorldBounds().center, Near(Vec3(-2.5f, 0.5f, 0)));

  const auto animator = node->AddComponent<Animator>();
  animator->SetController(AnimatorController::OfClips(model.Clips()));
  // One second into the clip, the centre of the bounds has gone from x -2.5 to x -3.5, so the
  // bounds follow the bones and not the pose at rest.
  animator->Evaluate(1);
  EXPECT_THAT(renderer->WorldBounds().center, Near(Vec3(-3.5f, 0.5f, 0)));
}

// The model takes its geometry over from the file's data, once for all the nodes that show it.
TEST_F(EngineTest, NodesThatShowOneGeometryShareOneWholeMesh) {
  ModelData data = Sculpt(R"(<box size="1"/>)");
  // A copy for the comparison below, as the data is moved into the model.
  const ModelData::Geometry original = data.geometries.at(0);
  // The sculpted nodes let go of the geometry, which leaves exactly the two nodes added next to
  // show it.
  for (ModelData::Item& item : data.nodes) item.geometry.reset();
  data.nodes.push_back({.name = "left", .geometry = 0});
  data.nodes.push_back({.name = "right", .position = Vec3(2, 0, 0), .geometry = 0});
  const Model model(std::move(data), "pair.glb");

  const auto renderers = model.Instantiate()->GetComponentsInChildren<MeshRenderer>();
  ASSERT_EQ(renderers.Count(), 2);
  // Compares the meshes themselves, not their contents. The sizes after it show that the second
  // node did not get a mesh already emptied for the first.
  EXPECT_EQ(renderers[0]->GetMesh(), renderers[1]->GetMesh());
  EXPECT_EQ(renderers[0]->GetMesh()->Vertices().size(), original.vertices.size());
  EXPECT_EQ(renderers[1]->GetMesh()->Indices().size(), original.indices.size());
}

TEST_F(EngineTest, ABrokenModelGivesOneErrorAndAPlaceholder) {
  ModelData badIndex = Sculpt(R"(<box size="1"/>)");
  // Written before the index is spoilt, so that the cut file is damaged by its missing end alone.
  const std::string whole = WriteGltf(badIndex);
  // Far past the vertices of a box.
  badIndex.geometries[0].indices[0] = 999;
  for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 9)}) {
    EXPECT_THROW(Gltf::Read(bytes), Fault);
    EXPECT_THROW(Gltf::Load(bytes, "box.glb"), Fault);
  }
  EXPECT_TRUE(Logged("the prepared form of model \"box.glb\" is damaged")) << "the cut file";
  EXPECT_THROW(WriteGltf(badIndex), Fault) << "the prepared form is made from what the file reads";
  // A model that cannot be found does not throw. It gives a placeholder that can still be
  // instantiated, and the log names the path.
  EXPECT_TRUE(Assets::Load<Model>("Model/nothing")->Instantiate()->GetComponent<BoxCollider>());
  EXPECT_TRUE(Logged("Model/nothing"));
}

// A model's file carries the prepared forms, so a change to their code makes it again.
TEST(ModelPack, AModelFollowsTheCodeOfTheFormsItsFileCarries) {
  const PackFolders folders{SourceFolder(), ScratchFolder() / "in", ScratchFolder() / "out"};
  Files::WriteAtomically(folders.sources / "box.model", R"(<model><box size="1"/></model>)");
  PackJob job(folders, {"box.model"});
  // Runs the rule that belongs to the extension directly, on a source folder that holds this one
  // model.
  ContentBuilder::For(".model").rule.build(job);
  EXPECT_THAT(job.Outputs(), ElementsAre("box.glb"));
  // The job may record further inputs. What matters is that these two sources are among them.
  EXPECT_THAT(job.Inputs(), IsSupersetOf({(SourceFolder() / "src/engine/model/PreparedModel.cpp").string(),
                                          (SourceFolder() / "src/engine/physics/TriangleTree.cpp").string()}));
}

class Gallery : public EngineTest {
 protected:
  Gallery() {
    MountSandboxAssets();
    // The light that the tests' pictures are taken by, as the models are placed without a scene.
    const Ref<Node> sun = Node::Create("sun");
    sun->AddComponent<Light>();
    sun->SetEuler({48, -35, 0});
  }

  // Faces the camera, which looks along +z.
  Ref<Node> Place(const std::string& path, Vec3 position, const std::string& weapon = {}) {
    const Ref<Node> model = Assets::Load<Model>(path)->Instantiate();
    // Turned 30 degrees away from facing the camera squarely, which shows some of the figure's
    // side.
    model->SetLocal(position, FromEuler(0, 150, 0), kOne);
    for (const char* hand : {"weapon_l", "weapon_r"}) {
      const Ref<Node> anchor = model->FindInTree(hand);
      // A model may lack either hand, and an empty name means no weapon.
      if (!anchor || weapon.empty()) continue;
      const Ref<Node> held = Assets::Load<Model>("Model/weapon/" + weapon)->Instantiate(anchor);
      // With two hands, each holds a weapon, and the left one is turned round. A model with a left
      // hand alone holds it as it is.
      if (anchor->Name() == "weapon_l" && model->FindInTree("weapon_r")) held->SetLocalEuler({0, 180, 0});
    }
    return model;
  }

  Ref<Camera> Film(Vec3 from, Vec3 to) {
    const Ref<Node> node = Node::Create("camera");
    node->SetPosition(from);
    // Comes after the position is set, since the direction to look in depends on it.
    node->LookAt(to);
    return node->AddComponent<Camera>();
  }
};

TEST_F(Gallery, FiguresStandOnTheGladeAndCanBePicked) {
  Assets::Load<Model>("Scene/glade")->Instantiate();
  const std::pair<const char*, const char*> cast[] = {
      {"player/warrior", "sword"}, {"player/magician", "staff"}, {"player/assassin", "dagger"},
      {"player/archer", "bow"},    {"player/priest", "mace"},    {"npc/villager", ""},
      {"npc/guard", ""},           {"monster/boar", ""}};
  List<Ref<Node>> figures;
  for (const auto& [name, weapon] : cast) {
    // The count before the addition gives the place: 1.1 apart from x -4 on, so the magician, at
    // index 1, stands at -2.9.
    figures.Add(Place(std::string("Model/") + name, {figures.Count() * 1.1f - 4, 0, 0}, weapon));
  }
  RunFrames();
  for (const Ref<Node>& figure : figures) {
    // From 3 above the feet straight down. The first thing hit must be the figure itself, while a
    // ray for the ground layer alone must go on to the ground at height 0.
    const Ray down(figure->Position() + kUp * 3.0f, kDown);
    EXPECT_EQ(Physics::Raycast(down).value().node, figure);
    EXPECT_NEAR(Physics::Raycast(down, 8, Layer::Mask(Layer::kGround)).value().point.y, 0, 1e-3);
  }
  // If the glade were mirrored, the hill would be at x -22 instead.
  EXPECT_GT(Physics::Raycast({{22, 50, 24}, kDown}).value().point.y, 6) << "the hill is on the side described";

  const OffScreen screen;
  const Ref<Camera> camera = Film({0, 2.2f, -5.2f}, {0, 1.2f, 0});
  const auto shot = Photograph("figures");
  // A point 1.95 above the magician's feet, in the picture's pixels. It must be worked out before
  // the camera moves on to the second view.
  const Vec3 hat = camera->WorldToScreenPoint(figures[1]->Position() + kUp * 1.95f);
  const Color violet = shot->GetPixel(static_cast<int>(hat.x), static_cast<int>(hat.y));
  EXPECT_GT(violet.b, violet.g * 1.5f);
  camera->GetNode()->SetPosition({4, 11, -17});
  camera->GetNode()->LookAt({0, 0, 5});
  Photograph("glade");
}

// One picture of each rig, with every clip caught in mid-play.
TEST_F(Gallery, EveryClipMovesItsFigure) {
  constexpr int kColumns = 13;
  const OffScreen screen(1950, 1100);
  // Thirteen columns 2.2 apart reach from x 0 to 26.4, so the camera looks at their middle, 13.2.
  const Ref<Camera> camera = Film({13.2f, -4.2f, -20}, {13.2f, -4.2f, 0});
  camera->orthographic = true;
  camera->orthographicSize = 8.2f;
  for (const auto& [path, rig] :
       {std::pair("Model/player/warrior", "Human"), std::pair("Model/monster/boar", "Beast")}) {
    List<Ref<Node>> figures;
    for (const auto& clip : Assets::Load<Model>(std::string("Animation/") + rig)->Clips()) {
      // The fourteenth clip, with 13 figures before it, starts the second row at x 0 and y -2.
      const Vec3 place(figures.Count() % kColumns * 2.2f, 1 - figures.Count() / kColumns * 3.0f, 0);
      const Ref<Node> figure = figures.Add(Place(path, place, "sword"));
      figure->SetEuler({0, 125, 0});
      const auto poseAt = [&](float time) {
        figure->GetComponent<Animator>()->Play(clip->Name(), 0, time);
        // A step of no time applies the pose without moving the clip on.
        figure->GetComponent<Animator>()->Evaluate(0);
        std::vector<Mat4> pose;
        // Looks just at the bones that the clip has tracks for, since the others need not move.
        for (const auto& track : clip->Tracks()) pose.push_back(figure->FindInTree(track.bone)->WorldMatrix());
        return pose;
      };
      const auto start = poseAt(0);
      // The start is taken first, and this second pose stays on the figure, so the picture shows
      // the clip in mid-play.
      EXPECT_TRUE(poseAt(0.45f) != start) << clip->Name();
    }
    Photograph(std::string("clips-") + rig);
    // The next rig's figures stand in the same places.
    for (const Ref<Node>& figure : figures) figure->Destroy();
  }
}

}  // namespace
}  // namespace kelm
