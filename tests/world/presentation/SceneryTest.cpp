/*
 * Checks the scene's dressing on small scenes built from bare nodes: footstep sounds, ambient
 * figures, ring meshes, camera helpers, a time plate and the terrain's texture units. The tests
 * share the EngineTest fixture under the name Scenery; some call a piece directly, others let
 * frames run and read what has become of it. Several take one object through a series of steps,
 * where a later expectation rests on the state that the earlier steps left, so their order
 * matters.
 */
#include "core/time/ServerClock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedPhone.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/presentation/FPSlogic.h"
#include "world/presentation/Stage.h"
#include "world/presentation/ambient/FpsListener.h"
#include "world/presentation/ambient/MonsterLeisure.h"
#include "world/presentation/audio/SoundMaterial.h"
#include "world/presentation/plates/TopTimeInfo.h"
#include "world/presentation/scenery/CircleMesh.h"
#include "world/presentation/scenery/TerShaderSelector.h"
#include "world/presentation/scenery/ViewPoints.h"
#include "world/presentation/screen/Scissor.h"
#include "world/presentation/screen/Snapshot.h"

namespace kelm {
namespace {

using Scenery = EngineTest;

TEST_F(Scenery, FootstepsFindWaterFirstAndThenTheMaskedGround) {
  const auto slab = [](int layer, float top) {
    const Ref<Node> node = Node::Create("slab");
    node->SetLayer(layer);
    // The centre lies half a unit under `top`, so a box one unit high has its upper face at `top`.
    node->AddComponent<BoxCollider>()->center = {0, top - 0.5f, 0};
    return node;
  };
  SoundMaterial::Area gravel{.type = 2, .masked = SoundMaterial::BitArrayEx::OfLength(4), .ArrayW = 4, .ArrayH = 1};
  gravel.masked.Set(0, true);
  EXPECT_TRUE(gravel.Covers({1, 0}));
  // Cell 0 is the one set, so an index cut toward zero would wrongly take this point, left of the
  // area, for covered ground.
  EXPECT_FALSE(gravel.Covers({-0.25f, 0}));

  slab(LayerStatic::collider, 0)->AddComponent<SoundMaterialComponent>()->material.Areas = {gravel};
  Vec3 hit;
  // A foot 0.3 above the slab is in the air and gets no sound.
  EXPECT_FALSE(SoundMaterial::GetFootstepSound({0, 0.3f, 0}, hit));
  EXPECT_EQ(SoundMaterial::GetFootstepSound(kZero, hit).value().type, 2);
  // The water's surface lies above the foot at height 0, while the gravel is still there to be
  // found: water has to win.
  slab(LayerStatic::waterLayer, 0.4f);
  EXPECT_EQ(SoundMaterial::GetFootstepSound(kZero, hit).value().soundname, "walkonwater");

  // A mask keeps each cell's bit apart, past the first word too.
  auto mask = SoundMaterial::BitArrayEx::OfLength(40);
  // Cells 31 and 33 lie on both sides of a 32-bit boundary; if 33 wrapped round, cell 1 would read
  // as set.
  for (const int cell : {2, 31, 33}) mask.Set(cell, true);
  for (int cell = 0; cell < 40; ++cell) EXPECT_EQ(mask.Get(cell), cell == 2 || cell == 31 || cell == 33) << cell;
}

// The rate that the ambient logic reads follows the pace of the frames, a slow one or a fast one, and a change of it.
TEST_F(Scenery, TheFrameRateFollowsThePaceOfTheFrames) {
  FPSlogic counter;
  counter.start(0);
  double time = 0;
  for (const float rate : {60.0f, 10.0f, 30.0f}) {
    // Each rate lasts two seconds (120, 20, then 60 frames) on the same counter, which has to
    // forget the earlier pace in that time. The real timer thus reaches 6, and the one scaled by
    // 0.5 reaches 3.
    for (int frame = 0; frame < rate * 2; ++frame) counter.frame(time += 1.0 / rate, 0.5f);
    EXPECT_NEAR(counter.fps, rate, rate * 0.05f) << rate;
  }
  EXPECT_NEAR(counter.timerReal, 6, 0.01);
  EXPECT_NEAR(counter.timer, 3, 0.01);
}

TEST_F(Scenery, AmbientLogicRestsOnASlowDeviceUntilItRunsSmoothly) {
  AL::inst().init();
  const Ptr<FpsListener> listener = AL::inst().getLogic<FpsListener>();
  double now = 0;
  const auto afterSlowSamples = [&](int slow) {
    // Runs one sample more than `count`, the slow ones first; `now` goes on from round to round.
    for (int sample = 0; sample <= listener->count; ++sample) {
      Stage::fps().fps = sample < slow ? 10 : 60;
      listener->al(++now);
    }
    return std::pair(AL::inst().getLogic<AnimalWorld>()->getEnabled(),
                     AL::inst().getLogic<MonsterLeisure>()->getEnabled());
  };
  EXPECT_EQ(afterSlowSamples(8), std::pair(true, false));
  EXPECT_EQ(afterSlowSamples(16), std::pair(false, false));
  // Three slow samples are too many to wake what the round before put to rest; the next round,
  // with none, brings both back.
  EXPECT_EQ(afterSlowSamples(3), std::pair(false, false));
  EXPECT_EQ(afterSlowSamples(0), std::pair(true, true));
}

TEST_F(Scenery, ARingIsRebuiltOnlyForAVisibleChange) {
  CircleMesh::CircleMeshCreator creator;
  const Ptr<Mesh> ring = creator.CreateMesh(5, 50, 3, 90);
  // Six indices, two triangles, for each of the 50 segments.
  EXPECT_EQ(ring->Indices().size(), 300u);
  // The texture spans the disc: straight ahead, the outer edge reaches its side and the inner edge lies within.
  const Vec2 outer = ring->Vertices()[51].uv;
  // Vertices come in pairs, inner then outer, so 50 and 51 are the middle pair of the arc. The
  // inner u is 0.5 + 3 / (2 * 5) = 0.8.
  const Vec2 inner = ring->Vertices()[50].uv;
  EXPECT_NEAR(outer.x, 1, 0.001f);
  EXPECT_NEAR(inner.x, 0.8f, 0.001f);
  EXPECT_NEAR(inner.y, 0.5f, 0.001f);
  EXPECT_EQ(creator.CreateMesh(5.0005f, 50, 3, 90), ring);
  // Zero segments are taken as one, which has two pairs of vertices.
  EXPECT_EQ(creator.CreateMesh(5, 0, 3, 90)->Vertices().size(), 4u);
}

TEST_F(Scenery, ACameraBacksAwayForFarPointsAndACutKeepsThemInPlace) {
  const Ref<Camera> camera = Node::Create("camera")->AddComponent<Camera>();
  ViewPoints::lookpoints(camera, {{-20, 0, 5}, {10, 0, 5}});
  // A viewport x of 0 is the left edge: the camera stands just far enough back for the farthest
  // point.
  EXPECT_NEAR(camera->WorldToViewportPoint({-20, 0, 5}).x, 0, 0.001f);

  const Vec3 before = camera->WorldToScreenPoint({8, 1, 5});
  // The rectangle would end at 0.8 + 0.5 = 1.3, so its width is cut to 0.2. The projection has to
  // change with the viewport, or the point would shift on the screen.
  Scissor::SetScissorRect(camera, {0.8f, 0, 0.5f, 1});
  EXPECT_NEAR(camera->viewport.width, 0.2f, 0.001f);
  EXPECT_LT(Distance(camera->WorldToScreenPoint({8, 1, 5}), before), 1);
}

// Hung under a camera, a snapshot has it draw into a picture of the snapshot's size, and gives it back to the
// screen when it goes.
TEST_F(Scenery, ASnapshotTakesItsCamerasPictureAndGivesTheCameraBack) {
  const Ref<Camera> camera = Node::Create("camera")->AddComponent<Camera>();
  const Ref<Snapshot> snapshot = Node::Create("snapshot", camera->GetNode())->AddComponent<Snapshot>();
  snapshot->width = 64;
  snapshot->height = 32;
  RunFrames(2);
  // An assertion that stops the test, since the next lines read through the texture.
  ASSERT_TRUE(camera->targetTexture);
  EXPECT_EQ(camera->targetTexture->Width(), 64);
  EXPECT_EQ(camera->targetTexture->Height(), 32);
  snapshot->GetNode()->Destroy();
  RunFrames();
  EXPECT_FALSE(camera->targetTexture);
}

TEST_F(Scenery, ATimePlateCountsInEachMode) {
  MountSandboxAssets();
  const auto plate = Node::Create("time")->AddComponent<TopTimeInfo>();
  plate->label = plate->GetNode()->AddComponent<sp2dUILabel>();
  // Counts up from a moment in the past: 65 seconds ago reads 01:05.
  plate->ShowData(ServerClock::CurTime() - 65, true, false, false);
  EXPECT_TRUE(plate->IsShown());
  EXPECT_EQ(plate->label->GetText(), "01:05");

  // Counts down from a length in seconds. The 15 seconds spent inactive count too, leaving 25, and
  // 27 more run it out, which hides the plate.
  plate->ShowData(40, false, false, false);
  plate->SetActive(false);
  RunSeconds(15);
  plate->SetActive(true);
  EXPECT_NEAR(plate->TimeInfo(), 25, 1);
  RunSeconds(27);
  EXPECT_FALSE(plate->IsShown());

  // Counts down to a moment on the server's clock. 3700 seconds are 1 hour, 1 minute and 40
  // seconds, of which the text shows minutes and seconds.
  plate->ShowData(ServerClock::CurTime() + 3700, false, false, true);
  EXPECT_TRUE(plate->IsShown());
  EXPECT_EQ(plate->label->GetText(), "01:40");
}

// On a phone the terrain asks the graphics how many texture units a draw may use.
TEST_F(Scenery, OnAPhoneTheTerrainCountsTheTextureUnits) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  // The count comes back through a buffer: one is allocated, glGetIntegerv fills it, and `get`
  // reads the number out, so both calls need a scripted answer.
  phone->Answer("allocate", std::string("buffer"));
  phone->Answer("get", int64_t{8});
  EXPECT_EQ(TerShaderSelector::get_tex_units(), 8);
  EXPECT_EQ(phone->CallsOf("glGetIntegerv").size(), 1u);
}

}  // namespace

}  // namespace kelm
