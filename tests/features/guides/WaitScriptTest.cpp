// The timed actions that authors place on scene objects: an animation switched after its wait and back once played,
// a model walked along its way, and one object shown in place of another.
#include "features/guides/plots/WaitScript.h"

#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

// The animator keeps its state parameter as a plain integer, so the enum values are cast once here
// to compare with what GetInteger returns.
constexpr int kPower = static_cast<int>(enumActorState::POWER);
constexpr int kIdle = static_cast<int>(enumActorState::IDLE);
constexpr int kRun = static_cast<int>(enumActorState::RUN);

class PlotWaitScript : public EngineTest {
 protected:
  PlotWaitScript() {
    MountSandboxAssets();
    figure = Assets::Load<Model>("Model/player/warrior")->Instantiate();
    animator = figure->GetComponent<Animator>();
  }
  // The template's values are there before the script is first switched on.
  template <class T>
  Ref<T> Place(float wait, const std::function<void(T&)>& set = nullptr) {
    // No frame runs between adding the script and the last SetEnabled, so the wait and whatever
    // set changes are in place before the script can act on them. As set runs after waitTime is
    // written, it may override the wait too.
    const Ref<T> script = figure->AddComponent<T>();
    script->SetEnabled(false);
    script->waitTime = wait;
    if (set) set(*script);
    script->SetEnabled(true);
    return script;
  }
  // This is the state asked for, which the animator may reach only some frames later; CurrentState
  // tells what it is playing.
  int ToState() { return animator->GetInteger("ToState"); }

  Ref<Node> figure;
  Ref<Animator> animator;
};

TEST_F(PlotWaitScript, AnAnimationSwitchesAfterItsWaitAndReturnsOncePlayed) {
  Place<AnimatorAction>(0.5f);
  // The two runs bracket the wait of 0.5: 0.45 falls short of it, 0.55 is past it.
  RunSeconds(0.45f);
  EXPECT_NE(ToState(), kPower);
  RunSeconds(0.1f);
  EXPECT_EQ(ToState(), kPower);
  ASSERT_TRUE(RunUntil([&] { return animator->CurrentState().name == "power"; }, 2));
  EXPECT_TRUE(RunUntil([&] { return ToState() == kIdle; }, 10)) << "back to its end state once played through";
}

TEST_F(PlotWaitScript, AWalkFollowsItsWayAndAWayOfOnePointGoesNowhere) {
  const Ref<PlayerMove> still = Place<PlayerMove>(0, [](PlayerMove& move) {
    move.standMap = false;
    move.m_path = {Vec3(4, 0, 0)};
  });
  RunSeconds(0.5f);
  EXPECT_EQ(figure->LocalPosition(), kZero);
  // The next walk goes on the same figure, so the first script is removed to leave one mover.
  still->DestroyComponent();

  // A state that is neither idle nor run makes any write by the starting walk visible.
  animator->SetInteger("ToState", kPower);
  Place<PlayerMove>(0, [](PlayerMove& move) {
    move.standMap = false;
    move.speed = 4;
    // Two legs of 2 make a way of 4, walked in one second at speed 4. Half a second in, the figure
    // is near the corner, with z close to 2; after 1.5 seconds it has long arrived.
    move.m_path = {Vec3(0, 0, 0), Vec3(0, 0, 2), Vec3(2, 0, 2)};
  });
  RunSeconds(0.5f);
  EXPECT_EQ(ToState(), kPower) << "with no wait the walk starts without the run state";
  EXPECT_GT(figure->LocalPosition().z, 1);
  RunSeconds(1);
  EXPECT_LT(Distance(figure->LocalPosition(), Vec3(2, 0, 2)), 0.01f);
  EXPECT_EQ(ToState(), kIdle);
  RunSeconds(0.5f);
  EXPECT_LT(Distance(figure->LocalPosition(), Vec3(2, 0, 2)), 0.01f) << "arrived, it stays";
  // The last leg runs along +x, and 0.99 allows about 8 degrees off it.
  EXPECT_GT(Dot(figure->LocalRotation() * kForward, Vec3(1, 0, 0)), 0.99f) << "it faces its last leg";

  // The state is idle from the arrival above, so run can only come from this walk, checked just
  // past its wait.
  const Ref<PlayerMove> later = Place<PlayerMove>(0.3f, [](PlayerMove& move) {
    move.standMap = false;
    move.m_path = {Vec3(2, 0, 2), Vec3(2, 0, 6)};
  });
  RunSeconds(0.35f);
  EXPECT_EQ(ToState(), kRun) << "after a wait it runs";
}

TEST_F(PlotWaitScript, OneObjectIsShownInPlaceOfAnotherAfterTheWait) {
  const Ref<Node> before = Node::Create("before", figure);
  const Ref<Node> after = Node::Create("after", figure);
  Place<TransformReplace>(0.3f, [&](TransformReplace& swap) {
    swap.start = before;
    swap.end = after;
  });
  // No frame has run since Place, so switching the script on is itself what hides the second
  // object.
  EXPECT_TRUE(before->IsActiveSelf());
  EXPECT_FALSE(after->IsActiveSelf());
  // Hidden by hand, so that finding it active at the end proves the script switched it on again.
  before->SetActive(false);
  RunSeconds(0.1f);
  EXPECT_FALSE(after->IsActiveSelf()) << "not before the wait is over";
  RunSeconds(0.3f);
  EXPECT_TRUE(after->IsActiveSelf());
  EXPECT_TRUE(before->IsActiveSelf()) << "both stand once the wait is over";

  // Without its own start, a swap leaves both as the template has them.
  const Ref<Node> shown = Node::Create("shown", figure);
  // With autoInit left on, the end object would be hidden at once, as above; the long wait keeps
  // the swap itself out of the check.
  Place<TransformReplace>(5, [&](TransformReplace& swap) {
    swap.autoInit = false;
    swap.start = before;
    swap.end = shown;
  });
  EXPECT_TRUE(shown->IsActiveSelf());
}

}  // namespace
}  // namespace kelm
