/*
 * Runs the small scripts that scenes, effects and models carry, on nodes parsed from markup or
 * built by hand, and lets simulated time pass before it looks at the nodes, renderers, particles
 * or cameras they act on. The scripts find their targets by where they sit in the hierarchy, so
 * the shape of the markup is part of each set-up that uses it. Several are steered through static
 * calls, such as those for captions, shadows, view distances and scene detail, and there the order
 * of the calls decides what is seen.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/text/TextMesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Resources.h"
#include "world/presentation/AnimatorScript.h"
#include "world/presentation/HideTreeWhenBossShow.h"
#include "world/presentation/UtilAsset.h"
#include "world/presentation/effects/ParticleScalerRT.h"
#include "world/presentation/layerCullDistances.h"
#include "world/presentation/model/AvataScript.h"
#include "world/presentation/rendering/QuadShadowRender.h"
#include "world/presentation/rendering/SceneLowDetailHide.h"
#include "world/presentation/screen/ae_screentext.h"

namespace kelm {
namespace {

using SceneScripts = EngineTest;

// Wraps the contents in a root node and instantiates it. Component tags at the top level land on
// the root itself, while nested node tags become its children, which the tests reach with
// Child(0), Child(1) and so on.
Ref<Node> Make(const std::string& contents) {
  return Template::Parse("<node>" + contents + "</node>", "test")->Instantiate();
}

// The cut-scenes' caption is made hidden, before any frame could draw it, and shows only from its entry to its fade.
TEST_F(SceneScripts, ACaptionIsMadeHiddenAndShowsFromItsEntryToItsFade) {
  MountSandboxAssets();
  const Ref<Node> caption = Assets::Load<Template>("Util/Caption")->Instantiate();
  ASSERT_TRUE(ae_screentext::inst);
  // Looked at before any frame has run: a caption that hid itself only in its first update would
  // fail here.
  EXPECT_FALSE(caption->IsActiveSelf());
  RunFrames();
  EXPECT_FALSE(caption->IsActiveSelf());
  ae_screentext::enter("Long ago", "0.2_0.5_0");
  RunFrames();
  EXPECT_TRUE(caption->IsActiveSelf());
  ae_screentext::exit();
  EXPECT_TRUE(RunUntil([&] { return !caption->IsActiveSelf(); }, 2));
}

// A caption's words stand at the upper left or in the middle as its style says ("l" unless it says), and an
// alignment it does not know leaves them where they stood.
TEST_F(SceneScripts, ACaptionsWordsStandWhereItsStyleSays) {
  MountSandboxAssets();
  Assets::Load<Template>("Util/Caption")->Instantiate();
  ASSERT_TRUE(ae_screentext::inst);
  const Ref<TextMesh> words = ae_screentext::inst->ptext;
  // The order matters, since one TextMesh serves all the cases. The "r" style is expected in the
  // middle only because the "c" before it put the words there, and the last style, which has no
  // letter, must bring them back to the upper left.
  const struct {
    const char* style;
    Anchor anchor;
  } cases[] = {{"0.2_0.5_0_c_0", Anchor::MiddleCenter},
               {"0.2_0.5_0_l_0", Anchor::UpperLeft},
               {"0.2_0.5_0_c_0", Anchor::MiddleCenter},
               {"0.2_0.5_0_r_0", Anchor::MiddleCenter},
               {"0.2_0.5_0", Anchor::UpperLeft}};
  for (const auto& [style, anchor] : cases) {
    ae_screentext::enter("Long ago", style);
    EXPECT_EQ(words->GetAnchor(), anchor) << style;
  }
}

TEST_F(SceneScripts, ATimetableStartsOverWhenShownAgain) {
  const Ref<Node> effect = Make(R"(<node id="part"/>
      <DelayPlaySubEffect><allSubEffect><item effect="#part" delay_play="1" delay_stop="2"/></allSubEffect></DelayPlaySubEffect>)");
  for (int round = 0; round < 2; ++round) {
    for (const bool shown : {false, true, false}) {
      RunSeconds(0.8f);
      EXPECT_EQ(effect->Child(0)->IsActiveSelf(), shown);
    }
    // Hiding and showing the effect has to set its clock back to zero; otherwise the second round
    // would never see the part come on at 1.6 seconds.
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

TEST_F(SceneScripts, AScrollingTextureWrapsOnItsOwnMaterial) {
  const Ref<Node> node = Make(R"(<MeshRenderer/><UVAnimation uvOffsetSpeed="0.6 0"/>)");
  node->GetComponent<Renderer>()->SetMaterial(Material::Default());
  RunSeconds(2);
  // At 0.6 a second the offset would be 1.2 after two seconds; wrapped into one repeat of the
  // texture it is 0.2. The tolerance allows for the length of a frame.
  EXPECT_NEAR(node->GetComponent<Renderer>()->SharedMaterial()->TextureOffset().x, 0.2f, 0.03f);
  // The default material was given to the renderer but may be shared with others, so the scrolling
  // must have moved to a copy.
  EXPECT_EQ(Material::Default()->TextureOffset().x, 0);
}

TEST_F(SceneScripts, FarParticlesThinOutAndUnseenOnesStop) {
  const Ref<Node> scene =
      Make(R"(<node with="Camera"/><node at="0 0 70" with="ParticleSystem ParCountGrayoutByDist"/>)");
  const Ref<ParticleSystem> system = scene->GetComponentInChildren<ParticleSystem>();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(system->emissionRate, 2.5f);
  for (const bool facing : {false, true}) {
    // The emitter is 70 units ahead of the camera along z, so half a turn about y puts it behind.
    // The second pass turns back and checks that emission resumes.
    scene->Child(0)->SetLocalEuler({0, facing ? 0 : 180, 0});
    RunSeconds(2);
    EXPECT_EQ(system->IsEmitting(), facing);
  }
}

TEST_F(SceneScripts, LikeEmittersMergeFromFiveOn) {
  for (const int count : {4, 6}) {
    std::string torches = "<ParticleSystemBatch/>";
    for (int x = 0; x < count; ++x) {
      // With an emission rate of 0 the only particles are those asked for by Emit, and a lifetime
      // of 9 keeps them alive until they are counted.
      torches += fmt::format(
          R"(<node at="{} 0 0"><ParticleSystem maxParticles="5" emissionRate="0" startLifetime="9"/></node>)", x * 9);
    }
    const Ref<Node> row = Make(torches);
    RunFrames(2);
    const auto systems = row->GetComponentsInChildren<ParticleSystem>();
    EXPECT_EQ(systems.Count(), count == 4 ? 4 : 1);
    systems[0]->Emit(1);
    RunFrames(3);
    // Four emitters stay separate, so Emit(1) on the first makes one particle at x = 0. Six become
    // one emitter that gives a particle for each place it took over, the last at 5 * 9 = 45.
    EXPECT_EQ(systems[0]->ParticleCount(), count == 4 ? 1 : 6);
    EXPECT_NEAR(systems[0]->GetParticles().Last().position.x, count == 4 ? 0 : 45, 1);
  }
  // Under a scaled node a merged emitter keeps its place: the particles' space is scaled with the hierarchy, and
  // only turned where the scale goes to the shape alone.
  for (const auto& [mode, along] : {std::pair("Hierarchy", 45.0f), {"Shape", 90.0f}}) {
    std::string torches = R"(<node scale="2 2 2"><ParticleSystemBatch/>)";
    for (int x = 0; x < 6; ++x) {
      torches += fmt::format(R"(<node at="{} 0 0"><ParticleSystem maxParticles="5" emissionRate="0" startLifetime="9"
          scalingMode="{}"/></node>)",
                             x * 9, mode);
    }
    const Ref<Node> row = Make(torches + "</node>");
    RunFrames(2);
    const auto systems = row->GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(systems.Count(), 1) << mode;
    systems[0]->Emit(1);
    RunFrames(3);
    EXPECT_NEAR(systems[0]->GetParticles().Last().position.x, along, 1) << mode;
  }
}

TEST_F(SceneScripts, ABlobTakesOverTheShadowOnlyWhileItsRendererIsOn) {
  const Ref<Node> model =
      Make(R"(<BoxCollider center="0 1 0.5" size="2 1 4"/><MeshRenderer/><node with="ShadowQuad"/>)");
  const Ref<Renderer> body = model->GetComponent<Renderer>();
  RunSeconds(2.5f);
  // The quad takes its size from the parent's collider, one and a half times as large on every
  // axis: 2, 1, 4 becomes 3, 1.5, 6.
  EXPECT_EQ(model->Child(0)->LocalScale(), Vec3(3, 1.5f, 6));
  EXPECT_TRUE(body->castShadows) << "there is no renderer yet";

  StartResources();
  QuadShadowRender::Init({});
  RunSeconds(2.5f);
  EXPECT_FALSE(body->castShadows);
  QuadShadowRender::Enable(false);
  RunSeconds(2);
  // Turning the blobs off must hand the shadow back to the model, or it would be left with none.
  EXPECT_TRUE(body->castShadows);
}

TEST_F(SceneScripts, AFailedStartUpLoadStillCallsBack) {
  StartResources();
  int calls = 0;
  LoadUtilAsset("Util/Missing", [&] { ++calls; });
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
  // The path is logged in lower case, though it was asked for as "Util/Missing".
  EXPECT_TRUE(Logged("util/missing"));
}

// A model that arrives under a hidden parent has an animator that is not set up until it is first shown: the wait
// ends then, once, and gives the animator its culling back.
TEST_F(SceneScripts, AModelsAnimatorIsAwaitedUntilItIsFirstShown) {
  const Ref<Node> holder = Node::Create("holder");
  // The parent is hidden before the model is made, so the animator has never been active when the
  // wait begins.
  holder->SetActive(false);
  const Ref<Node> model = Node::Create("model", holder);
  const Ref<Animator> animator = model->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <clip name="idle" length="1" loop="true"><track bone="." position="0 0 0 0"/></clip>
      <layer start="idle"><state name="idle"/></layer>
    </controller>)",
                                                    "model"));
  animator->cullingMode = AnimatorCulling::CullUpdateTransforms;
  int calls = 0;
  AnimatorScript::initCheck(model, {[&] { ++calls; }});
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 0) << "called back before the animator could be driven";

  holder->SetActive(true);
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  // The waiting script takes itself off the model once it has called back.
  EXPECT_FALSE(model->GetComponent<AnimatorScript>());
  EXPECT_EQ(animator->cullingMode, AnimatorCulling::CullUpdateTransforms);
}

// A model to be seen at once is posed at once, even by an animator that was off or culled; one without an animator is
// left as it is.
TEST_F(SceneScripts, AModelToBeSeenAtOnceIsPosedAtOnce) {
  const Ref<Node> model = Node::Create("model");
  const Ref<Animator> animator = model->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <clip name="idle" length="1" loop="true"><track bone="." position="0 0 2 0"/></clip>
      <layer start="idle"><state name="idle"/></layer>
    </controller>)",
                                                    "model"));
  animator->SetEnabled(false);
  animator->cullingMode = AnimatorCulling::CullUpdateTransforms;
  // No frame runs between this call and the checks, so the pose has to be applied inside the call.
  // The clip's only key puts the model at y = 2, away from the 0 where it was made.
  EXPECT_EQ(AnimatorScript::RenderNow(model), animator);
  EXPECT_TRUE(animator->IsEnabled());
  // Unlike the wait above, this call leaves the animator on AlwaysAnimate and does not restore the
  // earlier culling.
  EXPECT_EQ(animator->cullingMode, AnimatorCulling::AlwaysAnimate);
  EXPECT_NEAR(model->LocalPosition().y, 2, 1e-4f);
  EXPECT_FALSE(AnimatorScript::RenderNow(Node::Create("still")));
}

// The classes that fight on the run turn the upper body apart from the legs; the others turn as one.
TEST_F(SceneScripts, OnlyTheClassesThatFightOnTheRunTurnTheirUpperBodyApart) {
  for (uint32_t profession = 1; profession <= 5; ++profession) {
    const Ref<Node> model = Node::Create("model");
    const bool apart = static_cast<bool>(AvataScript::initAt(model, profession, model));
    EXPECT_EQ(apart, profession == 2 || profession == 4 || profession == 5) << "class " << profession;
  }
}

// A scaler keeps its particles in step with its node's scale, and lets a scale of nothing pass without losing them.
TEST_F(SceneScripts, ParticlesFollowTheScaleAndOutlastAScaleOfNothing) {
  const Ref<Node> effect = Node::Create("effect");
  effect->AddComponent<ParticleScalerRT>();
  const Ref<ParticleSystem> sparks = Node::Create("sparks", effect)->AddComponent<ParticleSystem>();
  sparks->scalingMode = ParticleScaling::Local;
  sparks->startSize = 1;
  // Lets the scaler meet the node at scale 1 before the scale changes.
  RunFrames();
  effect->SetLocalScale(Vec3(2));
  RunFrames();
  EXPECT_FLOAT_EQ(sparks->startSize, 2);
  effect->SetLocalScale(kZero);
  RunFrames();
  EXPECT_FLOAT_EQ(sparks->startSize, 2) << "a scale of nothing is no factor";
  effect->SetLocalScale(Vec3(4));
  RunFrames();
  // Size 4 matches scale 4, as 2 did scale 2: the zero in between was not taken as a measure to
  // scale from.
  EXPECT_FLOAT_EQ(sparks->startSize, 4);
}

TEST_F(SceneScripts, AQuadLiesOnTheSlope) {
  const Ref<Node> scene =
      Make(R"(<node layer="Ground" rotate="20 0 10"><BoxCollider size="20 0.1 20"/></node><node with="QuadRot"/>)");
  RunFrames(2);
  // Only the upward directions are compared, so a quad turned about the slope's normal would pass
  // as well.
  EXPECT_LT(Angle(scene->Child(1)->Up(), scene->Child(0)->Up()), 0.5f);
}

TEST_F(SceneScripts, ViewDistancesAreScaledAndCapped) {
  const Ref<Camera> camera = Make(R"(<Camera/><layerCullDistances><culls>
      <item layer="1" distance="200"/><item layer="2" distance="0"/></culls></layerCullDistances>)")
                                 ->GetComponent<Camera>();
  layerCullDistances::SetViewDistScale(0.35f);
  // 200 * 0.35 = 70. The layer listed with a distance of 0 comes out at 5, not at 0.
  EXPECT_FLOAT_EQ(camera->layerCullDistances[1], 70);
  EXPECT_EQ(camera->layerCullDistances[2], 5);
  layerCullDistances::SetViewMaxDist(50);
  // The cap applies on top of the scale: 70 is cut to 50.
  EXPECT_EQ(camera->layerCullDistances[1], 50);
  EXPECT_EQ(camera->farClip, 100);
}

TEST_F(SceneScripts, SceneryGivesWayToABossAndToLowDetail) {
  const Ref<Node> tree =
      Make(R"(<node id="objects" at="20 0 0" with="SceneLowDetailHide"/><HideTreeWhenBossShow/>)")->Child(0);
  const Ref<Node> boss = Node::Create("boss");
  HideTreeWhenBossShow::hide(boss, 10);
  // The tree stands at x = 20. With the boss at 14, 6 away, it stays; at 15, 5 away, it goes. The
  // 10 given to hide is therefore not itself the distance at which scenery disappears, and the
  // boss's place is read again as it moves.
  for (const float x : {14, 15}) {
    boss->SetLocalX(x);
    RunFrames();
    EXPECT_EQ(tree->IsActiveSelf(), x == 14);
  }
  // The tree has to be back before the detail is lowered, so that its next disappearance can only
  // come from the detail setting. Both calls act without waiting for a frame.
  HideTreeWhenBossShow::show();
  EXPECT_TRUE(tree->IsActiveSelf());
  SceneLowDetailHide::SetSceneDetail(0);
  EXPECT_FALSE(tree->IsActiveSelf());
}

}  // namespace
}  // namespace kelm
