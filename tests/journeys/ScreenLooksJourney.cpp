/*
 * Judges how the field map looks by photographing it and counting the pixels that differ between
 * two pictures. The fixture enters the map, waits for the gate and fixes the camera in front of
 * it, so that a test can take a reference picture, change one thing and compare. Camera effects,
 * glows and blocks are reached through static calls and singletons, so what one step leaves
 * switched on is still there for the next. Where a picture cannot tell enough, the tests read
 * layers, light masks, planned paths or the components themselves.
 */
#include "core/utility/Nodes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/guides/PlotAnimation.h"
#include "features/settings/SettingData.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "resources/ABResMgr.h"
#include "sandbox/server/SandboxPlots.h"
#include "tests/support/Journey.h"
#include "tests/support/MapTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/Resources.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Property.h"
#include "world/presentation/EquipGlow.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/blocks/Block.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/presentation/screen/ResolutionScale.h"
#include "world/presentation/screen/ae_blackwhite.h"
#include "world/presentation/screen/ae_depthfield.h"
#include "world/presentation/screen/ae_motionblur.h"
#include "world/presentation/screen/ae_screentext.h"
#include "world/presentation/screen/ae_speia.h"
#include "world/presentation/screen/ae_vdepthfield.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

// Covers 1280 by 720, which is 921600 pixels; the thresholds in the tests are counts out of these,
// so 3000 is about a third of a percent.
constexpr Rect kScreen{0, 0, 1280, 720};
constexpr int kFieldGate = 270100002;

// Serves as the condition to wait on wherever the blocks are built or built again, since the gates
// are not there at once.
bool IsGateBuilt() { return BlockMgr::Inst().FindBlock(kFieldGate)->Gates().Count() == 3; }

// The field, seen from in front of its gate.
class ScreenLooks : public MapTest {
 protected:
  ScreenLooks() {
    // The pictures are of the field itself: its arrival flight is taken as seen, as it is for a role that has been.
    PlotAnimation::Inst().AnalysisPlot(SandboxPlots::SeenOnce());
    Enter(kField);
    SettingData::Inst().sceneQuality = 3;  // Every screen effect may show.
    EXPECT_TRUE(RunUntil(IsGateBuilt));
    // The orbit must be off before the camera is placed. Pictures are compared pixel by pixel, so
    // a camera that is moved by anything but the test would make every comparison fail.
    for (const auto& orbit : Scene::FindComponents<SceneLookAction>()) orbit->SetEnabled(false);
    MapMgr::setPositionMap(place);
    camera = SceneCameraMgr::Inst().camera();
    LookAt(place + kUp * 1.5f, {0, 1.5f, -5});
  }

  // The second argument is an offset from the subject, not a place in the world. The fixture's own
  // view looks at a point 1.5 above the place from 1.5 higher still and 5 towards negative z, so
  // the camera stands 3 above the place.
  void LookAt(Vec3 subject, Vec3 from) const {
    camera->GetNode()->SetPosition(subject + from);
    camera->GetNode()->LookAt(subject);
  }

  // Lets a second and a half pass before the picture, so that fades and news from the server have
  // had their effect. A test that needs the very next picture calls Photograph itself.
  static Ptr<Texture> Shot(const std::string& name) {
    RunSeconds(1.5f);
    return Photograph("looks_" + name);
  }

  // Members are initialised before the constructor's body runs, so the screen exists before the
  // map is entered.
  OffScreen screen;
  Vec3 place{98, 0, 82};
  Ref<Camera> camera;
};

JOURNEY(ScreenLooks, LooksOfEachCameraEffect) {
  const Ptr<Texture> plain = Shot("plain");
  // Each effect is checked both ways against the same plain picture: on, it must change more than
  // 3000 pixels, and after its exit fewer than 1000 may differ. The second check also keeps an
  // effect from spilling into the one that follows it.
  const auto expectShown = [&](const std::string& name, const auto& enter, const auto& exit) {
    enter();
    EXPECT_GT(CountChanges(*plain, *Shot(name), kScreen), 3000) << name;
    exit();
    EXPECT_LT(CountChanges(*plain, *Shot("plain_again"), kScreen), 1000) << name;
  };
  expectShown("grey", [] { ae_blackwhite::enter(); }, [] { ae_blackwhite::exit(0); });
  expectShown("sepia", [] { ae_speia::enter(); }, [] { ae_speia::exit(); });
  expectShown("focus_band", [] { ae_vdepthfield::enter(); }, [] { ae_vdepthfield::exit(); });
  expectShown("focus_depth", [] { ae_depthfield::enter(); }, [] { ae_depthfield::exit(); });
  expectShown("coarse", [] { ResolutionScale::Enable(4); }, [] { ResolutionScale::Enable(1); });
  expectShown("caption", [] { ae_screentext::enter("Long ago, in the vale", "0.5_0.7_0_c_j_1"); }, ae_screentext::exit);
  // A caption on the moving mist hides the plain backdrop, and the next plain caption brings it back.
  const Ref<ae_screentext> caption = ae_screentext::inst;
  // The caption object outlives the exit above and is used again by the two captions below, so the
  // same reference shows both changes of backdrop.
  ASSERT_TRUE(caption);
  ae_screentext::enter("Long ago", "0.5_0.7_0_c_j_1");
  EXPECT_FALSE(caption->pimage->IsActiveSelf());
  EXPECT_TRUE(caption->magicBG->IsActiveSelf());
  ae_screentext::enter("In the vale", "0.5_0.7_0");
  EXPECT_TRUE(caption->pimage->IsActiveSelf());
  EXPECT_FALSE(caption->magicBG->IsActiveSelf());
  ae_screentext::exit();
  // A blur over time needs a view that moves, so one picture is taken from beside the place before
  // the camera returns. It must return to the first view, or the comparison with the plain picture
  // would count the change of viewpoint instead of the smear.
  const auto smear = [&] {
    ae_motionblur::enter();
    LookAt(place, {2, 2, -5});
    Photograph("looks_smear");
    LookAt(place + kUp * 1.5f, {0, 1.5f, -5});
  };
  expectShown("smear", smear, ae_motionblur::exit);

  // Grey outlasts the glow camera, and depth of field needs it.
  ae_blackwhite::enter(0);
  // The order matters: grey is already on when the glow camera is taken away, and depth of field
  // is asked for only afterwards, when it must not switch the depth texture on.
  EquipGlow::Enable(false);
  ae_depthfield::enter();
  EXPECT_FALSE(camera->makesDepthTexture);
  const Color ground = Shot("grey")->GetPixel(100, 100);
  // In a grey pixel the channels are equal, so green and blue that agree within 0.01 on the ground
  // show that the grey is still on.
  EXPECT_NEAR(ground.g, ground.b, 0.01f);
}

// Where a planned walk from in front of the gate to behind it ends.
Vec3 EndOfAWalkThroughTheGate() {
  // Both lists are filled to their full length beforehand, and only the first count entries belong
  // to the path. With a count of 3 the walk ends at index 2.
  auto path = List<Vec3>::Filled(MapDefine::MAX_NAV_POLYS);
  auto flags = List<int>::Filled(MapDefine::MAX_NAV_POLYS);
  int count = 0;
  // A failed plan gives NaN, for which each comparison is false, so the range and nearness checks
  // of the caller fail instead of passing by chance.
  if (!MapMgr::Inst().GetNavPath({98, 0, 83}, {98, 0, 92}, path, flags, count) || count == 0) return Vec3(NAN);
  return path[count - 1];
}

JOURNEY(ScreenLooks, LooksOfAGateThatOpens) {
  const Ptr<Texture> closed = Shot("gate_closed");
  EXPECT_EQ(BlockMgr::Inst().GetCurrentMapBlock().Count(), 2);
  // Its three gates stand side by side, the middle one at the block's place.
  const List<Ref<Node>>& gates = BlockMgr::Inst().FindBlock(kFieldGate)->Gates();
  // The spacing is taken from the right pair and then expected of the left one, so the three must
  // be evenly spread at -width, 0 and width.
  const float width = gates[2]->LocalPosition().x - gates[1]->LocalPosition().x;
  EXPECT_GT(width, 0.1f);
  EXPECT_NEAR(gates[1]->LocalPosition().x, 0, 1e-4f);
  EXPECT_NEAR(gates[0]->LocalPosition().x, -width, 1e-4f);
  // The walk is planned from z 83 to z 92, so an end between 84 and 87 means that the gate cut it
  // short.
  const float stop = EndOfAWalkThroughTheGate().z;
  EXPECT_TRUE(stop > 84 && stop < 87) << "a walk ends before the closed gate, at " << stop;
  // The server's news names just this one block, yet both entries counted above are gone once it
  // has opened.
  Duplicate_NotifyBlockStateRsp news;
  DupBlockStateProto& gate = news.mutable_dup_block().all_block().Emplace();
  gate.set_block_id(kFieldGate);
  gate.set_state(1);
  server.Push(news);
  EXPECT_GT(CountChanges(*closed, *Shot("gate_open"), kScreen), 5000);
  EXPECT_TRUE(BlockMgr::Inst().GetCurrentMapBlock().IsEmpty());
  EXPECT_NEAR(EndOfAWalkThroughTheGate().z, 92, 0.5f) << "and goes through the open one";

  // An empty state list after the reconnect builds the blocks as the map starts them, so the gate
  // is closed again although it was opened before. The wait is needed before the picture.
  BlockMgr::Inst().ReConnect();
  BlockMgr::Inst().InitBlockState({});
  ASSERT_TRUE(RunUntil(IsGateBuilt));
  EXPECT_LT(CountChanges(*closed, *Shot("gate_rebuilt"), kScreen), 1000);
  // Makes sure that there is something to remove, since the empty list expected next would
  // otherwise prove nothing.
  ASSERT_EQ(BlockMgr::Inst().GetCurrentMapBlock().Count(), 2);
  // Once every block has gone, none stands in a walk's way, until the map's blocks are built again.
  BlockMgr::Inst().DisapperAllBlock();
  EXPECT_TRUE(BlockMgr::Inst().GetCurrentMapBlock().IsEmpty());
  BlockMgr::Inst().ReConnect();
  BlockMgr::Inst().InitBlockState({});
  ASSERT_TRUE(RunUntil(IsGateBuilt));
  EXPECT_EQ(BlockMgr::Inst().GetCurrentMapBlock().Count(), 2);
}

JOURNEY(ScreenLooks, LooksOfWater) {
  const Ref<Renderer> water = Scene::FindComponents<Renderer>().Find(
      [](const Ref<Renderer>& each) { return each->GetNode()->GetLayer() == LayerStatic::waterLayer; });
  // The water lies elsewhere than the gate, so the camera is moved to 40 above the middle of its
  // bounds and 30 back.
  LookAt(water->WorldBounds().center, {0, 40, -30});
  const Ptr<Texture> wet = Shot("water");
  // Just the renderer is switched off and the view stays, so what changes is what the water itself
  // drew.
  water->SetEnabled(false);
  EXPECT_GT(CountChanges(*wet, *Shot("water_drained"), kScreen), 3000);
}

TEST_F(ScreenLooks, AFigureGlowsUntilThatIsTakenAway) {
  const Ref<Node> figure = Cast<Node>(LoadAndWait("Model/player/warrior"));
  figure->SetParent(Node::Create("figure"));
  figure->SetPosition(place);
  const Ref<Renderer> body = figure->GetComponentInChildren<Renderer>();
  const Ptr<Texture> dull = Shot("dull");
  EquipGlow::affect(body, EquipGlow::ctype::deep_gold);
  EXPECT_GT(CountChanges(*dull, *Shot("glow"), kScreen), 15000);
  // A wall in front hides the glow with the figure.
  const Ref<Node> wall = Node::Create("wall");
  // The camera looks from negative z, so a wall 1.5 towards it stands between camera and figure.
  // At 6 by 6 it covers the figure and its surroundings.
  wall->SetLocal(place + Vec3(0, 1.5f, -1.5f), kNoRotation, {6, 6, 0.2f});
  const Ref<MeshRenderer> brick = wall->AddComponent<MeshRenderer>();
  brick->SetMesh(Mesh::Cube());
  brick->SetMaterial(Material::Default());
  // On the figure's own layer the wall is drawn by the cameras that draw the figure.
  wall->SetLayerOfTree(figure->GetLayer());
  // Taken with the glow still on; it is then removed behind the wall, and a difference would mean
  // that the glow had shown through.
  const Ptr<Texture> walled = Shot("glow_walled");
  EquipGlow::affect(body, 0);
  EXPECT_LT(CountChanges(*walled, *Shot("dull_walled"), kScreen), 1000);
  wall->Destroy();
  EquipGlow::affect(body, EquipGlow::ctype::deep_gold);
  // The glow layer depends on the layer that the body comes from: from the interface's actor layer
  // it goes to EquipGlowUI, and 0 brings it back to where it was.
  Utility::SetLayer(figure, LayerStatic::layerActorUI);
  EquipGlow::affect(body, 16);
  EXPECT_EQ(body->GetNode()->GetLayer(), LayerStatic::EquipGlowUI);
  EquipGlow::affect(body, 0);
  EXPECT_EQ(body->GetNode()->GetLayer(), LayerStatic::layerActorUI);
}

// What glows is lit by the suns that light the actors, and by no other light.
TEST_F(ScreenLooks, AGlowIsLitByTheSunsThatLightTheActors) {
  const uint32_t actors = Layer::Mask(LayerStatic::layerActor);
  const uint32_t glowing = Layer::Mask(LayerStatic::EquipGlow);
  // The second case fails on the mask, since it does not light the actors, and the third on the
  // type, since a point light is no sun.
  const struct {
    LightType type;
    uint32_t lit;
    bool litGlowing;
  } cases[] = {
      {LightType::Directional, actors, true},
      {LightType::Directional, Layer::Mask(LayerStatic::waterLayer), false},
      {LightType::Point, actors, false},
  };
  List<Ref<Light>> lights;
  for (const auto& [type, lit, litGlowing] : cases) {
    const Ref<Light> light = lights.Add(Node::Create("light")->AddComponent<Light>());
    light->type = type;
    light->cullingMask = lit;
  }
  // The masks are adjusted in this call, so the lights must exist with their type and mask before
  // it.
  ABResMgr::sceneloaded(Scene::Active());
  for (int i = 0; i < lights.Count(); ++i) {
    EXPECT_EQ((lights[i]->cullingMask & glowing) != 0, cases[i].litGlowing) << i;
  }
}

// When a camera with a glow goes, the screen effects on its glow move to the scene's camera in place of the ones
// that camera holds, so that the next exit ends them.
TEST_F(ScreenLooks, AGlowsScreenEffectsTakeThePlaceOfTheNextCamerasOwn) {
  const Ref<Camera> glow = EquipGlow::GlowCameraOf(camera);
  ASSERT_TRUE(glow);
  ae_blackwhite::enter(0);
  RunFrames();
  ASSERT_TRUE(glow->GetComponent<ae_blackwhite>());
  // Another camera of the scene, drawn first, has had a grey of its own, since faded.
  const Ref<Camera> next = Node::Create("next camera")->AddComponent<Camera>();
  // The same culling mask and a depth one lower make this camera the one that findSceneCam gives,
  // which the assertion confirms before the test relies on it.
  next->cullingMask = camera->cullingMask;
  next->depth = camera->depth - 1;
  ASSERT_EQ(LayerStatic::findSceneCam(), next);
  ae_blackwhite::enter(0);
  ae_blackwhite::exit(0);
  RunFrames();

  EquipGlow::rmv_cam(camera);
  const auto greys = next->GetNode()->GetComponents<ae_blackwhite>();
  // One component, not two: the faded grey of this camera has made way for the one that came from
  // the glow. With both left, an exit could end the wrong one.
  ASSERT_EQ(greys.Count(), 1);
  EXPECT_TRUE(greys[0]->IsEnabled()) << "the grey of the glow, still on";
  ae_blackwhite::exit(0);
  RunFrames();
  EXPECT_FALSE(greys[0]->IsEnabled());
}

TEST_F(ScreenLooks, APlateShowsNameHealthAndStanding) {
  const Ref<Actor> other = ActorMgr::Inst().CreatActor(77, enumSceneSpriteType::REMOTEPLAYER);
  const Ptr<Property> record = other->GetProperty();
  record->name = "Rowan";
  record->SetAttr(PlayerAttr::P_HP, 60);
  record->SetAttr(PlayerAttr::P_MAX_HP, 100);
  other->SetPosition(place);
  const Ptr<sp2dTopInfo> plate = other->GetTopInfo();
  plate->set_visible(true);
  // The view comes some time after the plate is made visible, and the checks below reach straight
  // into it.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(plate->view()); }));
  const auto nameColor = [&] {
    plate->updateAll();
    RunFrames();
    return plate->view()->nameObj->GetColor();
  };
  EXPECT_EQ(nameColor(), kWhite);
  EXPECT_FLOAT_EQ(plate->view()->hpProgressBar->Value(), 0.6f);

  // The second call has to start the time anew. Six seconds after the first call the colour still
  // shows, three after the second; at six seconds after the second it is gone, so a single call
  // could not have lasted that long.
  plate->EnterPkState();
  RunSeconds(3);
  plate->EnterPkState();
  RunSeconds(3);
  EXPECT_NE(nameColor(), kWhite);
  RunSeconds(3);
  EXPECT_EQ(nameColor(), kWhite);

  record->pkModeId = 3;
  record->pkKillingValue = 3;
  // The colour is read through updateAll, so the plate is also refreshed here with a maximum
  // health of 0, where a share of health has nothing to divide by.
  record->SetAttr(PlayerAttr::P_MAX_HP, 0);
  EXPECT_EQ(nameColor(), kRed);
  record->SetAttr(PlayerAttr::P_MAX_HP, 100);
  plate->UpdateHp();
  other->UpdateBubbleData("Stay back from the gate!", 5);
  EXPECT_GT(CountPixels(*Shot("plate"), kScreen, kRed, 0.2f), 60);
}

}  // namespace

}  // namespace kelm
