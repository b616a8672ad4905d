/*
 * Checks the animator, its controllers and tracks, the flat skeleton and the copying of engine
 * components. Parameter writes and calls by state name only leave requests; the next evaluation
 * settles which state each layer shows, advances time and poses the bones. Tests therefore write
 * first, then either run whole frames or evaluate a chosen time step directly, and only then read
 * state, time or bones. A step of zero applies requests without moving time. Most controllers are
 * parsed from short texts written so that a position or turn tells the time and the clip, while
 * the actor tests load the sandbox's warrior.
 */
#include "engine/animation/Animator.h"

#include <tuple>

#include "engine/animation/CameraPathPlayer.h"
#include "engine/animation/CameraShake.h"
#include "engine/animation/FlatSkeleton.h"
#include "engine/animation/PathMarker.h"
#include "engine/animation/TweenRunner.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/model/Model.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Numbers written to the ToState parameter, and for the attack also to Mix. They have to agree
// with the values that the states of the warrior's controller ask for.
constexpr int kIdle = 1;
constexpr int kLeisure = 2;
constexpr int kRun = 3;
constexpr int kDead = 4;
constexpr int kAttack = 8;
constexpr int kAttackIdle = 22;
constexpr int kAttackRun = 23;
constexpr int kTask = 36;

// The sandbox's warrior, driven as an actor's states drive it.
class ActorAnimator : public EngineTest {
 protected:
  ActorAnimator() {
    MountSandboxAssets();
    figure = Assets::Load<Model>("Model/player/warrior")->Instantiate();
    animator = figure->GetComponent<Animator>();
  }

  void Enter(int state) {
    // A held value restarts nothing, so another value goes in first to make the second write a
    // change. Both come before the next evaluation, so the state in between is not shown.
    animator->SetInteger("ToState", kAttackIdle);
    animator->SetInteger("ToState", state);
  }
  // The rotation is the bone's own, relative to its parent, so moving the bones above it does not
  // change the result.
  Quat Turn(std::string_view bone) { return figure->FindInTree(bone)->LocalRotation(); }
  // The name is empty for a layer that has no state and also for a layer number that does not
  // exist.
  std::string State(int layer = 0) { return animator->CurrentState(layer).name; }
  float Time(int layer = 0) { return animator->CurrentState(layer).normalizedTime; }

  Ref<Node> figure;
  Ref<Animator> animator;
};

TEST_F(ActorAnimator, FollowsParametersWithinAFrameAndRestartsNothingForAHeldValue) {
  EXPECT_TRUE(animator->IsInitialized());
  EXPECT_EQ(State(), "idle");
  Enter(kAttack);
  // The write has been made, but the state changes only when a frame evaluates the animator.
  EXPECT_EQ(State(), "idle");
  RunFrames();
  EXPECT_EQ(State(), "attack");
  EXPECT_EQ(animator->TransitionName(), "attack");

  RunSeconds(0.4f);
  EXPECT_FALSE(animator->IsInTransition());
  // The attack has not reached its end, so asking for it again part way through lets it run on;
  // the time stays above one half.
  Enter(kAttack);
  RunFrames();
  EXPECT_GT(Time(), 0.5f);
  // No state asks for 0, so the attack stays current while its time runs past the end.
  animator->SetInteger("ToState", 0);
  RunSeconds(1.3f);
  EXPECT_EQ(State(), "attack");
  EXPECT_GT(Time(), 2) << "time runs on past the end of a clip";

  // The same request as before now restarts the clip, because the clip has ended in the meantime.
  Enter(kAttack);
  RunFrames();
  EXPECT_LT(Time(), 0.1f) << "a second blow";

  Enter(kLeisure);
  // The second parameter selects a variant of the requested state. Both writes are made before the
  // frame, so they are judged together.
  animator->SetInteger("Extend", 2);
  RunFrames();
  EXPECT_EQ(State(), "leisure02");
}

TEST_F(ActorAnimator, PlayingByNameOverrulesEarlierWritesUnlessTheyAskForAVariant) {
  Enter(kTask);
  // Playing by name cancels the task state requested just before. The write to Speed that follows
  // asks for no state, so it does not bring the task back.
  animator->Play("run");
  animator->SetFloat("Speed", 1.5f);
  RunFrames(5);
  EXPECT_EQ(State(), "run");
  // Enter has already written this number, but a write made after Play counts as a new request and
  // is followed.
  animator->SetInteger("ToState", kTask);
  RunFrames();
  EXPECT_EQ(State(), "task");

  Enter(kDead);
  // Starting at normalized time 1 shows the end of the clip at once. The request for the same
  // state made just before must not start it over, so the frame only adds to the 1.
  animator->Play("dead", 0, 1);
  RunFrames();
  EXPECT_GT(Time(), 1) << "a corpse does not fall again";
  EXPECT_LT(figure->FindInTree("Bip001 Head")->Position().y, 0.4f);

  Enter(kLeisure);
  animator->SetInteger("Extend", 1);
  // Here the earlier writes do survive the call: they ask for a variant of the very state being
  // played, so the variant wins.
  animator->Play("leisure", 0, 0);
  animator->Evaluate(0);
  EXPECT_EQ(State(), "leisure01");
}

// As playing does: writes that ask for a variant of the state faded to are followed, and no write, none.
TEST_F(ActorAnimator, ACrossFadeByNameFollowsOnlyWritesThatAskForAVariant) {
  Enter(kLeisure);
  animator->SetInteger("Extend", 1);
  animator->CrossFade("leisure", 0.1f);
  RunFrames();
  EXPECT_EQ(State(), "leisure01");

  // Nothing has been written since the last fade, so the plain state is taken even though Extend
  // still holds 1.
  animator->CrossFade("leisure", 0.1f);
  RunFrames(3);
  EXPECT_EQ(State(), "leisure") << "the parameters, unchanged since, are not followed again";
}

TEST_F(ActorAnimator, AProfessionLayerPlaysAnAttackOverRunningLegs) {
  Enter(kAttackRun);
  animator->SetInteger("Mix", kAttack);
  animator->SetInteger("Profession", 3);
  RunFrames(6);
  EXPECT_EQ(State(), "attack_run");
  // Profession 3 starts the attack on layer 3 only; layer 2 stays without a state.
  EXPECT_EQ(State(3), "attack");
  EXPECT_EQ(State(2), "");

  const Quat runningArm = Turn("Bip001 R UpperArm");
  const Quat runningLeg = Turn("Bip001 R Thigh");
  // Until now the layer has kept its state and time without showing. Evaluating with no time step
  // changes only the weight's effect, so the leg can be compared exactly while the arm swings far
  // away.
  animator->SetLayerWeight(3, 1);
  animator->Evaluate(0);
  EXPECT_GT(Angle(Turn("Bip001 R UpperArm"), runningArm), 45);
  EXPECT_EQ(Turn("Bip001 R Thigh"), runningLeg);

  animator->SetInteger("Mix", 0);
  animator->SetInteger("Profession", 0);
  // The base layer keeps its full weight whatever is asked, and layer numbers out of range, like
  // the 77 below, are ignored rather than treated as errors.
  for (const int layer : {-1, 0, 6}) animator->SetLayerWeight(layer, 0);
  animator->Play("attack", 77);
  RunFrames();
  EXPECT_EQ(State(3), "");
  EXPECT_EQ(State(77), "");
  EXPECT_EQ(animator->GetLayerWeight(0), 1);
}

TEST_F(ActorAnimator, ACrossFadeBlendsTheShownPoseIntoTheNewStateOverItsTime) {
  // The second warrior runs without a fade and is stepped by the same times, so it shows the pure
  // pose that the fading one has to reach.
  const Ref<Node> cut = Assets::Load<Model>("Model/player/warrior")->Instantiate();
  const Ref<Animator> cutAnimator = cut->GetComponent<Animator>();
  const auto arm = [](const Ref<Node>& model) { return model->FindInTree("Bip001 R UpperArm")->LocalRotation(); };
  animator->Evaluate(0.3f);
  const Quat idle = arm(figure);

  animator->CrossFade("run", 0.4f);
  cutAnimator->Play("run", 0, 0);
  // With no time passed, the state is already the new one while the pose is still entirely the old
  // one.
  animator->Evaluate(0);
  EXPECT_EQ(State(), "run");
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_LT(Angle(arm(figure), idle), 0.01f) << "the blend starts from the pose shown";

  animator->Evaluate(0.2f);
  cutAnimator->Evaluate(0.2f);
  EXPECT_TRUE(animator->IsInTransition());
  const float fromIdle = Angle(arm(figure), idle);
  const float toRun = Angle(arm(figure), arm(cut));
  EXPECT_GT(fromIdle, 1);
  EXPECT_GT(toRun, 1) << "half way, the pose lies between the two";
  EXPECT_NEAR(Time(), 0.2f / animator->CurrentState().length, 0.001f) << "the new state starts from its beginning";

  // The total is now 0.45 seconds, past the fade of 0.4. Both figures have run equally long, so
  // their poses must match.
  animator->Evaluate(0.25f);
  cutAnimator->Evaluate(0.25f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_LT(Angle(arm(figure), arm(cut)), 0.01f);

  // An unknown state name is ignored. The next call fades over a negative time, which switches at
  // once.
  animator->CrossFade("no such state", 0.1f);
  animator->CrossFade("idle", -1);
  animator->Evaluate(0);
  EXPECT_EQ(State(), "idle");
  EXPECT_FALSE(animator->IsInTransition()) << "no time is a cut";
}

TEST_F(ActorAnimator, SpeedsScaleTimeAndSwitchingOffFreezesThePose) {
  animator->Play("idle", 0, 0);
  animator->SetFloat("Speed", 2);
  animator->speed = 1.5f;
  // The two speeds multiply: over one clip length, 2 * 1.5 makes the clip advance three lengths.
  animator->Evaluate(animator->CurrentState().length);
  EXPECT_NEAR(Time(), 3, 1e-4);

  Enter(kRun);
  RunFrames(8);
  const Quat leg = Turn("Bip001 R Thigh");
  // Disabling the animator stops it writing to the bones, so the leg keeps the rotation it had in
  // mid stride.
  animator->SetEnabled(false);
  RunFrames(3);
  EXPECT_EQ(Turn("Bip001 R Thigh"), leg);
  animator->SetEnabled(true);
  // Hiding and showing must not send the figure back to its first state; it is still running, and
  // the leg moves again.
  figure->SetActive(false);
  figure->SetActive(true);
  RunFrames(3);
  EXPECT_EQ(State(), "run");
  EXPECT_NE(Turn("Bip001 R Thigh"), leg);
}

TEST_F(ActorAnimator, BonesStayBoundUnderAPivotAndInACopy) {
  const Ref<Node> spine = figure->RequireChild("Bip001/Bip001 Spine");
  const Ref<Node> pivot = Node::Create("pivot", spine->Parent());
  // The spine's path has changed, but the animator holds on to the bone it bound and goes on
  // turning it, now relative to the pivot.
  spine->SetParent(pivot);
  pivot->SetLocalEuler({0, 0, 90});
  animator->Evaluate(0);
  EXPECT_THAT(spine->Forward(), Near(kRight, 0.05f)) << "the root bone's z axis is upright";

  Enter(kAttack);
  RunFrames(10);
  // The copy brings its own animator, which has to bind to the copy's bones and not to those of
  // the original.
  const Ref<Node> ghost = figure->Instantiate();
  const auto ghostAnimator = ghost->GetComponent<Animator>();
  const Vec3 hand = figure->FindInTree("weapon_r")->Position();
  RunFrames();
  ghostAnimator->Evaluate(0);
  // The original has been attacking for ten frames, so that time divided by the clip's length puts
  // the copy at the same point. Speed 0 then holds it there.
  ghostAnimator->Play(Animator::HashOf("attack"), 0, 10 * kTestFrameTime / animator->CurrentState().length);
  ghostAnimator->speed = 0;
  // Losing a bone must not stop the original's animation, and nothing that happens to the original
  // may move the copy's hand.
  figure->FindInTree("Bip001 Head")->Destroy();
  Enter(kIdle);
  RunFrames(10);
  EXPECT_THAT(ghost->FindInTree("weapon_r")->Position(), Near(hand));
}

TEST_F(ActorAnimator, ACulledFigureKeepsTimeButIsPosedOnlyInView) {
  const Ref<Node> camera = Node::Create("camera");
  camera->AddComponent<Camera>();
  // The camera looks along positive z, so from z = 5 the figure at the origin is behind it. At z =
  // -5 the figure comes into view.
  camera->SetPosition({0, 1, 5});
  animator->cullingMode = AnimatorCulling::CullUpdateTransforms;
  const Quat leg = Turn("Bip001 R Thigh");
  Enter(kDead);
  RunSeconds(2);
  EXPECT_GT(Time(), 1);
  // Time has passed the end of the clip, yet the bones were not written while the figure was out
  // of view. The first frame in view catches up.
  EXPECT_EQ(Turn("Bip001 R Thigh"), leg);
  camera->SetLocalZ(-5);
  RunFrames();
  EXPECT_NE(Turn("Bip001 R Thigh"), leg);
}

TEST_F(ActorAnimator, ControllersTellWhichClipsTheyHave) {
  const auto& pairs = Assets::Load<AnimatorController>("Animation/BeastActor")->Overrides();
  // Each pair joins a clip of the base controller to its replacement; an empty replacement means
  // that this kind of figure lacks the clip.
  const auto replaces = [&](const std::string& name) {
    return pairs.Exists([&](const auto& pair) { return pair.original->Name() == name && pair.replacement; });
  };
  EXPECT_TRUE(replaces("attack_attacked02"));
  EXPECT_FALSE(replaces("roll"));
  for (const auto& pair : animator->Controller()->Overrides()) {
    const std::string& name = pair.original->Name();
    EXPECT_TRUE(pair.replacement || name.starts_with("attack_attacked0")) << "people have no clip " << name;
  }

  animator->SetController(
      AnimatorController::Parse(R"(<controller like="Animation/Actor" clips="Animation/Beast"/>)", ""));
  // A controller parsed from text counts as one of its own, not as an override, even when it
  // borrows its layers and takes its clips from elsewhere.
  EXPECT_FALSE(animator->Controller()->IsOverride());
  EXPECT_EQ(animator->LayerCount(), std::ssize(Assets::Load<AnimatorController>("Animation/Actor")->Graph().layers))
      << "the layers of the one it is like";
  EXPECT_EQ(animator->Controller()->Clips().First()->Name(), "idle");
  EXPECT_TRUE(animator->HasState("born"));
  // A state whose clip is lacking counts as absent, so callers can ask before they play it.
  EXPECT_FALSE(animator->HasState("roll"));

  // Without a controller, writes and calls by name do nothing, and the state's name reads as
  // empty.
  animator->SetController(nullptr);
  Enter(kRun);
  animator->Play("run");
  RunFrames();
  EXPECT_EQ(State(), "");
}

TEST_F(EngineTest, AControllerWithoutParametersRunsByItselfEachTimeItIsShown) {
  const Ref<Node> node = Node::Create("door");
  const auto animator = node->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <clip name="born" length="1"><track bone="." position="0 0 0 0, 1 0 4 0" rotation="0 0 0 0, 1 0 360 0"/></clip>
      <clip name="idle" length="1" loop="true"><track bone="." position="0 0 4 0"/></clip>
      <layer start="born"><state name="born" then="idle"/><state name="idle"/></layer>
    </controller>)",
                                                    "door"));
  // The second round repeats every check after a hide in the middle of a fade, so showing the node
  // has to begin again at the start state with no fade left over.
  for (int showing = 0; showing < 2; ++showing) {
    node->SetActive(true);
    EXPECT_FALSE(animator->IsInTransition()) << "a fade that hiding cut short is over";
    animator->Evaluate(0.75f);
    EXPECT_THAT(node->Position(), Near(Vec3(0, 3, 0)));
    // Three quarters of the way to 360 degrees is 270, which faces left. The two keys are the same
    // orientation, so blending them as mere orientations would give no turn at all.
    EXPECT_THAT(node->Forward(), Near(kLeft, 0.01f));
    // The time comes to 1.25, past the length of the first clip, so the layer has moved on to the
    // state that follows it.
    RunSeconds(0.5f);
    EXPECT_TRUE(animator->CurrentState().IsName("idle"));
    // A fade of a second is left unfinished by the single frame before the node is hidden.
    animator->CrossFade("born", 1);
    RunFrames();
    node->SetActive(false);
  }
}

// Playing the state shown keeps its time, and another starts from its beginning; numbers that are no numbers change
// nothing; and setting the controller it has keeps the animator's state and values.
TEST_F(EngineTest, AnAnimatorKeepsItsTimeAndValuesThroughWhatChangesNothing) {
  const Ref<Node> node = Node::Create("cart");
  const auto animator = node->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <float name="Speed" value="1"/>
      <clip name="idle" length="2" loop="true"><track bone="." position="0 0 0 0, 2 0 4 0"/></clip>
      <clip name="run" length="1" loop="true"><track bone="." position="0 0 0 0, 1 4 0 0"/></clip>
      <layer start="idle" speed="Speed"><state name="idle"/><state name="run"/></layer>
    </controller>)",
                                                    "cart"));
  const auto time = [&] { return animator->CurrentState().normalizedTime; };
  animator->Evaluate(0.5f);
  // Half a second of a clip two seconds long is 0.25, and naming the current state without a time
  // leaves that untouched.
  animator->Play("idle");
  EXPECT_EQ(time(), 0.25f) << "the state shown";
  animator->Play("run", 0, 0.5f);
  // The state is valid but the time is not a number, so the time of 0.5 set just before stays.
  animator->Play("run", 0, NAN);
  EXPECT_EQ(time(), 0.5f);
  animator->Play("idle");
  EXPECT_EQ(time(), 0) << "another state";

  animator->Evaluate(0.5f);
  // Neither the parameter nor the time step may take such a value: one bad number would spread to
  // every later time and pose.
  for (const float wrong : {NAN, INFINITY}) {
    animator->SetFloat("Speed", wrong);
    animator->Evaluate(wrong);
  }
  EXPECT_EQ(animator->GetFloat("Speed"), 1);
  EXPECT_EQ(time(), 0.25f);
  for (const float wrong : {NAN, INFINITY}) {
    animator->CrossFade("run", wrong);
    EXPECT_FALSE(animator->IsInTransition()) << "a fade of no number is a cut";
  }
  // The refused fade times still switched to the other clip, from its beginning. A quarter of its
  // second moves the node a quarter of 4 along x.
  animator->Evaluate(0.25f);
  EXPECT_THAT(node->Position(), Near(Vec3(1, 0, 0)));

  animator->SetFloat("Speed", 2);
  // Passing the controller already in use is no change. A real replacement would put Speed back to
  // 1 and return to the start state.
  animator->SetController(animator->Controller());
  EXPECT_EQ(animator->GetFloat("Speed"), 2);
  EXPECT_TRUE(animator->CurrentState().IsName("run"));
  EXPECT_EQ(time(), 0.25f);
}

// A clip that is not looped has ended once its time reaches its length, so a value that goes away and comes back
// replays it from there.
TEST_F(EngineTest, AClipEndsAsItsTimeReachesItsLength) {
  const Ref<Node> node = Node::Create("gate");
  const auto animator = node->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <int name="Hit"/>
      <clip name="idle" length="1" loop="true"><track bone="." position="0 0 0 0"/></clip>
      <clip name="blow" length="1"><track bone="." position="0 0 0 0, 1 0 4 0"/></clip>
      <layer start="idle"><state name="idle"/><state name="blow" when="Hit=1" blend="0"/></layer>
    </controller>)",
                                                    "gate"));
  animator->SetInteger("Hit", 1);
  animator->Evaluate(0);
  ASSERT_TRUE(animator->CurrentState().IsName("blow"));
  // The step lands exactly on the length, the border case: the time is 1, the last key is shown,
  // and the clip counts as ended.
  animator->Evaluate(1);
  EXPECT_EQ(animator->CurrentState().normalizedTime, 1);
  EXPECT_THAT(node->Position(), Near(Vec3(0, 4, 0)));
  // Both writes fall between two evaluations, so the value goes away and comes back without the
  // idle state being shown.
  animator->SetInteger("Hit", 0);
  animator->SetInteger("Hit", 1);
  animator->Evaluate(0);
  EXPECT_EQ(animator->CurrentState().normalizedTime, 0) << "the second blow";
  EXPECT_THAT(node->Position(), Near(kZero));
}

// A layer follows only the states whose values hold, the first of equals: a value no state asks for changes nothing,
// and a layer that had no state shows the one it is given at once, with no fade from nothing. A state followed by
// another moves on as its time reaches its length.
TEST_F(EngineTest, ALayerFollowsTheFirstStateWhoseValuesHold) {
  const Ref<Node> node = Node::Create("gate");
  const auto animator = node->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <int name="Hit"/>
      <clip name="open" length="1"><track bone="." position="0 0 0 0, 1 0 4 0"/></clip>
      <clip name="shut" length="1"><track bone="." position="0 0 8 0"/></clip>
      <clip name="rest" length="1"><track bone="." position="0 0 2 0"/></clip>
      <layer blend="0.5">
        <state name="open" when="Hit=1" then="rest"/><state name="shut" when="Hit=1"/><state name="rest"/>
      </layer>
    </controller>)",
                                                    "gate"));
  animator->Evaluate(0);
  EXPECT_EQ(animator->CurrentState().name, "") << "no state to start in";
  // Both of the first two states ask for this value, and the one listed first is taken.
  animator->SetInteger("Hit", 1);
  animator->Evaluate(0);
  EXPECT_TRUE(animator->CurrentState().IsName("open")) << "the first of two that hold";
  EXPECT_FALSE(animator->IsInTransition()) << "no fade from nothing";
  EXPECT_THAT(node->Position(), Near(kZero));

  animator->SetInteger("Hit", 2);
  // The step completes the clip and shows its end. The move to the following state comes only with
  // the next evaluation, even one of no time.
  animator->Evaluate(1);
  EXPECT_TRUE(animator->CurrentState().IsName("open")) << "no state asks for 2";
  EXPECT_THAT(node->Position(), Near(Vec3(0, 4, 0)));
  animator->Evaluate(0);
  EXPECT_TRUE(animator->CurrentState().IsName("rest")) << "its time has reached its length";
}

// The engine's own components go with a copy of their node, with their settings; a collider is found as one.
TEST_F(EngineTest, TheEnginesComponentsGoWithACopyOfTheirNode) {
  const Ref<Node> node = Node::Create("prop");
  // Settings are given values that a new component is not expected to have, so that a copied
  // component can be told from one merely created again.
  node->AddComponent<Animator>()->speed = 2;
  node->AddComponent<CameraPathPlayer>()->animationTime = 7;
  node->AddComponent<CameraShake>();
  node->AddComponent<FlatSkeleton>();
  node->AddComponent<PathMarker>()->event = "roar";
  node->AddComponent<TweenRunner>();
  node->AddComponent<SoundListener>();
  node->AddComponent<SoundSource>()->volume = 0.5f;
  node->AddComponent<BoxCollider>()->size = {1, 2, 3};
  // The mesh collider sits on a node of its own, so that a search for any collider on the first
  // node has one answer, the box.
  const Ref<Node> held = Node::Create("held");
  const auto mesh = New<Mesh>();
  held->AddComponent<MeshCollider>()->mesh = mesh;

  const Ref<Node> copy = node->Instantiate();
  ASSERT_TRUE(copy->GetComponent<Animator>());
  EXPECT_EQ(copy->GetComponent<Animator>()->speed, 2);
  ASSERT_TRUE(copy->GetComponent<CameraPathPlayer>());
  EXPECT_EQ(copy->GetComponent<CameraPathPlayer>()->animationTime, 7);
  EXPECT_TRUE(copy->GetComponent<CameraShake>());
  EXPECT_TRUE(copy->GetComponent<FlatSkeleton>());
  ASSERT_TRUE(copy->GetComponent<PathMarker>());
  EXPECT_EQ(copy->GetComponent<PathMarker>()->event, "roar");
  EXPECT_TRUE(copy->GetComponent<TweenRunner>());
  EXPECT_TRUE(copy->GetComponent<SoundListener>());
  ASSERT_TRUE(copy->GetComponent<SoundSource>());
  EXPECT_EQ(copy->GetComponent<SoundSource>()->volume, 0.5f);
  ASSERT_TRUE(copy->GetComponent<BoxCollider>());
  EXPECT_EQ(copy->GetComponent<BoxCollider>()->size, Vec3(1, 2, 3));
  EXPECT_EQ(copy->GetComponent<Collider>(), copy->GetComponent<BoxCollider>());
  const Ref<Node> heldCopy = held->Instantiate();
  ASSERT_TRUE(heldCopy->GetComponent<MeshCollider>());
  // The copied collider refers to the same mesh; the mesh itself is not duplicated.
  EXPECT_EQ(heldCopy->GetComponent<MeshCollider>()->mesh, mesh);
}

// An animator hidden and shown again between two frames is still animated once a frame.
TEST_F(EngineTest, AnAnimatorShownAgainIsAnimatedOnceAFrame) {
  const Ref<Node> node = Node::Create("door");
  const auto animator = node->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <clip name="idle" length="10" loop="true"><track bone="." position="0 0 0 0, 10 0 10 0"/></clip>
      <layer start="idle"><state name="idle"/></layer>
    </controller>)",
                                                    "door"));
  RunFrames(3);
  // If each showing signed the animator up once more, it would be advanced several times a frame
  // and the difference below would be a multiple of three frames.
  for (int again = 0; again < 3; ++again) {
    node->SetActive(false);
    node->SetActive(true);
  }
  const float before = animator->CurrentState().normalizedTime;
  RunFrames(3);
  // Normalized time counts clip lengths, so the three frames are divided by the ten seconds of the
  // clip.
  EXPECT_NEAR(animator->CurrentState().normalizedTime - before, 3 * kTestFrameTime / 10, 1e-5f);
}

// A clip without a track of some bone leaves that bone as the clips that move it begin; another controller binds the
// bones of its own tracks.
TEST_F(EngineTest, ABoneAClipDoesNotMoveRestsAndAnotherControllerBindsItsOwnBones) {
  const Ref<Node> node = Node::Create("crane");
  const Ref<Node> arm = Node::Create("arm", node);
  const auto animator = node->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <clip name="up" length="1"><track bone="." position="0 0 5 0"/></clip>
      <clip name="turn" length="1"><track bone="." rotation="0 0 90 0"/></clip>
      <layer start="turn"><state name="up"/><state name="turn"/></layer>
    </controller>)",
                                                    "crane"));
  RunFrames();
  // The clip being played has no position track. The height comes from the first key of the other
  // clip, which is not playing, because that clip moves the same bone.
  EXPECT_THAT(node->Position(), Near(Vec3(0, 5, 0)));
  EXPECT_THAT(node->Forward(), Near(kRight, 0.01f));

  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <clip name="reach" length="1"><track bone="arm" position="0 2 0 0"/></clip>
      <layer start="reach"><state name="reach"/></layer>
    </controller>)",
                                                    "crane"));
  // The new controller has no track for the node itself, so the node must stay where it is put
  // here while the arm is moved.
  node->SetPosition(kZero);
  RunFrames();
  EXPECT_THAT(arm->LocalPosition(), Near(Vec3(2, 0, 0)));
  EXPECT_THAT(node->Position(), Near(kZero));
}

// Another controller poses its node at once, even on an animator whose time stands still.
TEST_F(EngineTest, AnotherControllerPosesAStillAnimatorAtOnce) {
  const Ref<Node> node = Node::Create("door");
  const auto animator = node->AddComponent<Animator>();
  animator->speed = 0;
  const auto standingAt = [](int height) {
    return AnimatorController::Parse(fmt::format(R"(
      <controller>
        <clip name="idle" length="1" loop="true"><track bone="." position="0 0 {} 0"/></clip>
        <layer start="idle"><state name="idle"/></layer>
      </controller>)",
                                                 height),
                                     "door");
  };
  // No time passes at speed 0, so an animator that skipped its work when time stands still would
  // leave the node at the first height.
  for (const int height : {4, 7}) {
    animator->SetController(standingAt(height));
    RunFrames();
    EXPECT_THAT(node->Position(), Near(Vec3(0, height, 0)));
  }
  // So does a layer's weight, and showing it again after something else moved the node.
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <clip name="low" length="1" loop="true"><track bone="." position="0 0 0 0"/></clip>
      <clip name="high" length="1" loop="true"><track bone="." position="0 0 8 0"/></clip>
      <layer start="low"><state name="low"/></layer>
      <layer start="high"><state name="high"/></layer>
    </controller>)",
                                                    "door"));
  RunFrames();
  EXPECT_THAT(node->Position(), Near(kZero));
  // The upper layer had no effect before this call. At half weight its 8 is blended with the 0
  // below it, which gives 4.
  animator->SetLayerWeight(1, 0.5f);
  RunFrames();
  EXPECT_THAT(node->Position(), Near(Vec3(0, 4, 0)));
  animator->SetController(standingAt(7));
  RunFrames();
  node->SetActive(false);
  // Something else moves the node while it is hidden, so showing it has to write the pose again
  // although neither state nor time has changed.
  node->SetPosition(kZero);
  node->SetActive(true);
  RunFrames();
  EXPECT_THAT(node->Position(), Near(Vec3(0, 7, 0)));
}

// A track holds its first key before it and its last after it, blends between them or, stepped, holds each; a turn
// blends the short way round, however its rotation is signed.
TEST(AnimatorController, ATrackHoldsItsEndsAndBlendsOrStepsBetween) {
  // Until a track has keys it answers with its rest value, whatever the time.
  Track move{.bone = "arm", .property = BoneProperty::Position, .rest = {9, 9, 9, 0}};
  EXPECT_EQ(move.Sample(0.5f), Vec4(9, 9, 9, 0)) << "no keys: at rest";
  move.keys = {{1, {0, 0, 0, 0}}, {2, {4, 0, 0, 0}}, {3, {4, 8, 0, 0}}};
  // At 1.25 a quarter of the first span has passed, so x is 1; at 2.5 half of the second, so y is
  // 4. Times before 1 and after 3 hold the end keys.
  for (const auto& [time, x, y] : {std::tuple(0.0f, 0, 0), std::tuple(1.0f, 0, 0), std::tuple(1.25f, 1, 0),
                                   std::tuple(2.5f, 4, 4), std::tuple(3.0f, 4, 8), std::tuple(7.0f, 4, 8)}) {
    EXPECT_EQ(move.Sample(time), Vec4(x, y, 0, 0)) << time;
  }
  // A stepped track keeps the value of the key behind it, so 1.75 still gives the first key.
  move.stepped = true;
  EXPECT_EQ(move.Sample(1.75f), Vec4(0, 0, 0, 0));
  EXPECT_EQ(move.Sample(2.5f), Vec4(4, 0, 0, 0));

  const Quat turned = FromEuler(0, 40, 0);
  // A quaternion and its negative are the same rotation. Blended as plain numbers the two keys
  // would go the long way round, so the signs must be matched first to reach 20 degrees half way.
  const Track turn{.keys = {{0, PackRotation(kNoRotation)}, {1, -PackRotation(turned)}}};
  EXPECT_NEAR(Angle(UnpackRotation(turn.Sample(0.5f)), FromEuler(0, 20, 0)), 0, 0.01f);
  // Position, rotation and scale are all passed, and the property picks which one is packed; a
  // vector leaves the fourth number at 0.
  EXPECT_EQ(RestValue(BoneProperty::Scale, kOne, turned, {2, 3, 4}), Vec4(2, 3, 4, 0));
  EXPECT_EQ(RestValue(BoneProperty::Position, {5, 6, 7}, turned, kOne), Vec4(5, 6, 7, 0));
  EXPECT_EQ(RestValue(BoneProperty::Rotation, kOne, turned, kOne), PackRotation(turned));
}

// A controller lists each clip it has once, and none that it lacks; a layer's weight lies within the whole.
TEST_F(ActorAnimator, AControllerListsEachClipItHasOnceAndWeighsItsLayersWithinTheWhole) {
  const auto beast = AnimatorController::Parse(R"(<controller like="Animation/Actor" clips="Animation/Beast"/>)", "");
  ASSERT_FALSE(beast->Clips().IsEmpty());
  for (const auto& clip : beast->Clips()) EXPECT_TRUE(clip) << "a clip the beast lacks is not listed";

  const auto door = AnimatorController::Parse(R"(
    <controller>
      <clip name="swing" length="1"><track bone="." position="0 0 0 0"/></clip>
      <layer start="open"><state name="open" clip="swing"/><state name="shut" clip="swing"/></layer>
      <layer weight="3"><state name="open" clip="swing"/></layer>
      <layer weight="-1"><state name="open" clip="swing"/></layer>
    </controller>)",
                                              "door");
  // Four states use the clip, but it is listed once.
  EXPECT_EQ(door->Clips().Count(), 1);
  animator->SetController(door);
  // The weights 3 and -1 from the text are brought to the nearest end of the range from 0 to 1.
  EXPECT_EQ(animator->GetLayerWeight(1), 1);
  EXPECT_EQ(animator->GetLayerWeight(2), 0);
}

TEST(AnimatorController, RefusesWhatIsWrongWithFileAndLine) {
  // Each case gives a body, a part of the expected message and the line to be reported. The odd
  // attribute names are deliberate and must stay misspelt, or those cases would no longer be
  // refused.
  const std::tuple<const char*, const char*, int> cases[] = {
      {R"(<layer><state name="a" when="Nope=1"/></layer>)", "no parameter \"Nope\"", 2},
      {R"(<layer><state name="a" when="x"/></layer>)", "Name=number", 2},
      {R"(<layer><state name="a" then="b"/></layer>)", "no state \"b\"", 2},
      {R"(<layer start="b"><state name="a"/></layer>)", "no state \"b\"", 2},
      {R"(<layer speed="Nope"><state name="a"/></layer>)", "no parameter \"Nope\"", 2},
      {R"(<layer><state name="a"/><state name="a"/></layer>)", "a state \"a\" already", 2},
      {R"(<layer name="legs"/><layer like="arms"/>)", "no such layer before this one", 2},
      {R"(<layer><state name="a" clop="b"/></layer>)", "no attribute \"clop\"", 2},
      {R"(<clip name="a" lenght="1"><track bone="b" position="0 0 0 0"/></clip>)", "no attribute \"lenght\"", 2},
      {R"(<shape/>)", "<shape> does not belong in a controller", 2},
      {R"(<clip name="a" length="1"><track bone="b" scale="1 1 1 1, 0 1 1 1"/></clip>)", "out of order", 2},
      {R"(<clip name="a" length="1"><track bone="b" position="0 0 0 0, 0 1 1 1"/></clip>)", "out of order", 2},
      {R"(<clip name="a" length="1"><track bone="b" rotation=""/></clip>)", "has no keys", 2},
      {R"(<clip name="a" length="1"><track bone="b" position="0 0 0 0"/></clip><layer><state name="b"/></layer>)",
       "there is no clip \"b\"", 1},
  };
  for (const auto& [body, complaint, line] : cases) {
    const auto parse = [&] { AnimatorController::Parse(fmt::format("<controller>\n{}</controller>", body), "x"); };
    EXPECT_THAT(parse, ThrowsMessage<Fault>(AllOf(HasSubstr(fmt::format("x:{}:", line)), HasSubstr(complaint))))
        << body;
  }
}

TEST_F(EngineTest, AFlatSkeletonPlaysOnceAndOutlivesItsRegistration) {
  FlatSkeleton::RegisterData("flag", R"(
    <skeleton>
      <bone name="pole"><bone name="cloth" at="0 100"><picture name="cloth" at="20 0"/></bone></bone>
      <clip name="dip" length="1" loop="true"><track bone="pole" rotation="0 0 0 -10, 1 0 0 -90"/></clip>
    </skeleton>)",
                             0.01f);
  // The skeleton's data alone is not enough: until an atlas of the same name is registered,
  // building gives an empty result.
  EXPECT_FALSE(FlatSkeleton::Build("flag"));
  FlatSkeleton::RegisterAtlas("flag", R"(<atlas><region name="cloth" rect="0 32 40 20"/></atlas>)", Texture(64, 64),
                              Material::Create(StandardShader::kSprite));
  const auto flag = FlatSkeleton::Build("flag");
  // A figure already built keeps what it needs, so clearing the registered data does not disturb
  // it. Registering only the data again is still too little for a new one.
  FlatSkeleton::ClearRegistered();
  FlatSkeleton::RegisterData("flag", "<skeleton/>", 1);
  EXPECT_FALSE(FlatSkeleton::Build("flag")) << "its atlas was cleared too";
  RunFrames();
  const auto picture = flag->FindBone("cloth")->GetComponent<MeshRenderer>();
  // Lengths are scaled by 0.01: the bone sits 100 up and its picture 20 to the right, which gives
  // 1 and 0.2.
  EXPECT_THAT(picture->WorldBounds().center, Near(Vec3(0.2f, 1, 0), 0.01f));
  // The region starts 32 pixels into a texture of 64, hence 0.5.
  EXPECT_EQ(picture->GetMesh()->Vertices()[0].uv, Vec2(0, 0.5f));

  flag->PlayOnce("dip");
  RunSeconds(1.5f);
  // The clip is marked as looping but was asked for once, so after 1.5 seconds it rests at -90
  // degrees with the cloth on the right. A loop would be half way through again.
  EXPECT_THAT(flag->FindBone("cloth")->Position(), Near(kRight));
  EXPECT_FALSE(flag->FindBone("mast"));

  // A fault in the data is logged with name and line instead of being thrown, so one bad figure
  // does not stop the caller.
  FlatSkeleton::RegisterData("flag", "<skeleton><bone/></skeleton>", 1);
  EXPECT_TRUE(Logged("flag:1"));
  // Neither a stranger among the bones nor a chain of bones deeper than any figure's is taken.
  FlatSkeleton::RegisterData("stray", R"(<skeleton><bone name="pole"><flag name="cloth"/></bone></skeleton>)", 1);
  EXPECT_TRUE(Logged("<flag> does not belong here"));
  std::string chain;
  // The 66 bones inside one another are one more than is accepted, so the innermost is refused.
  for (int depth = 0; depth < 66; ++depth) chain += fmt::format("<bone name=\"b{}\">", depth);
  for (int depth = 0; depth < 66; ++depth) chain += "</bone>";
  FlatSkeleton::RegisterData("deep", "<skeleton>" + chain + "</skeleton>", 1);
  EXPECT_TRUE(Logged("<bone> does not belong here"));
}

// A figure is built only with every picture in its atlas; its later pictures lie nearer; a clip may move only bones
// that the figure has; and a chain of bones as deep as the deepest figure's is taken.
TEST_F(EngineTest, AFlatSkeletonNeedsItsPicturesAndBones) {
  const auto material = Material::Create(StandardShader::kSprite);
  FlatSkeleton::RegisterData("kite", R"(
    <skeleton>
      <bone name="frame"><picture name="paper"/><bone name="tail" at="0 -50"><picture name="ribbon"/></bone></bone>
    </skeleton>)",
                             0.01f);
  FlatSkeleton::RegisterAtlas("kite", R"(<atlas><region name="paper" rect="0 0 32 32"/></atlas>)", Texture(64, 64),
                              material);
  EXPECT_FALSE(FlatSkeleton::Build("kite")) << "no ribbon in the atlas";
  // Registering under the same name again replaces the earlier atlas, and the figure can then be
  // built.
  FlatSkeleton::RegisterAtlas(
      "kite", R"(<atlas><region name="paper" rect="0 0 32 32"/><region name="ribbon" rect="32 0 8 32"/></atlas>)",
      Texture(64, 64), material);
  const auto kite = FlatSkeleton::Build("kite");
  ASSERT_TRUE(kite);
  EXPECT_FALSE(kite->FindBone(""));
  const auto paper = kite->FindBone("frame")->GetComponent<MeshRenderer>();
  const auto ribbon = kite->FindBone("tail")->GetComponent<MeshRenderer>();
  // A smaller z is nearer, so the ribbon, listed after the paper, is drawn over it.
  EXPECT_LT(ribbon->WorldBounds().center.z, paper->WorldBounds().center.z) << "the later picture lies nearer";
  // The tail hangs 50 below, scaled by 0.01. Its own z is used as the expected one, as only the
  // order in depth matters.
  EXPECT_THAT(ribbon->WorldBounds().center, Near(Vec3(0, -0.5f, ribbon->WorldBounds().center.z)));

  FlatSkeleton::RegisterData("stray", R"(<skeleton><bone name="pole"/>
    <clip name="dip" length="1"><track bone="mast" rotation="0 0 0 0"/></clip></skeleton>)",
                             1);
  EXPECT_TRUE(Logged("there is no bone \"mast\""));
  std::string chain;
  // This chain has 65 bones, from b0 to b64, the deepest that is accepted.
  for (int depth = 0; depth < 65; ++depth) chain += fmt::format("<bone name=\"b{}\">", depth);
  for (int depth = 0; depth < 65; ++depth) chain += "</bone>";
  FlatSkeleton::RegisterData("tall", "<skeleton>" + chain + "</skeleton>", 1);
  FlatSkeleton::RegisterAtlas("tall", "<atlas/>", Texture(4, 4), material);
  const auto tall = FlatSkeleton::Build("tall");
  ASSERT_TRUE(tall);
  EXPECT_TRUE(tall->FindBone("b64"));
}

}  // namespace
}  // namespace kelm
