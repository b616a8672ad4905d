// Plots: the counts kept for the server, the rules of when one plays, the steps' figures and bubbles, and the promise
// that every plot ends with the camera, the main screen and the player's input given back.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Animation.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/plots/PlotDialog.h"
#include "features/guides/plots/PlotMgr.h"
#include "features/guides/plots/PlotStep.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/guides/windows/UIPlotSkip.h"
#include "features/tasks/npc/NpcBubble.h"
#include "protocol/Character.h"
#include "protocol/Plot.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/PlotSteps.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/SpriteL.h"
#include "world/presentation/Stage.h"
#include "world/presentation/screen/ae_blackwhite.h"
#include "world/presentation/screen/ae_speia.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kFarm = 950100001;     // kind 7, skippable, once
constexpr int kVale = 950100002;     // kind 6, skip once seen
constexpr int kDraught = 950100003;  // kind 4, in the plane, warriors, magicians and priests

// A speech bubble over a figure's head, which the world shows rather than the interface.
bool Bubbled(std::string_view text) {
  return Scene::FindComponents<NpcBubble>().Exists(
      [&](const Ref<NpcBubble>& bubble) { return bubble->m_talkContent->GetText().find(text) != std::string::npos; });
}
// The main screen's buttons.
bool MainScreenShown(TestPlayer& player) { return bool(player.Find("Bag")); }

PlotAnimation& Plots() { return PlotAnimation::Inst(); }

Vec3 PlayerAt() { return ActorMgr::Inst().GetPlayerMain()->GetPosition(); }

// The figures that stand under the stage with that name.
int Figures(std::string_view name) {
  int count = 0;
  const Ref<Stage> stage = Stage::inst();
  for (int i = 0; i < stage->childCount(); ++i) {
    const Ref<DisplayObject> child = stage->GetChildAt(i);
    if (child && child->loadGameObject() && child->loadGameObject()->Name() == name) ++count;
  }
  return count;
}

using plot_steps::At;
using plot_steps::Step;

class Plot : public InWorld {
 protected:
  Plot() { server.Mute<OpenPlaneReq>(); }

  // A plot of our own steps, as the authoring tool plays one.
  Ref<PlotTimeLine> Preview(std::initializer_list<PlotStepDB> steps) {
    auto list = New<PlotStepDBList>();
    list->set_GIndex(0);
    for (const PlotStepDB& step : steps) list->Plist().Add(step);
    const Ref<Node> node = Node::Create("preview");
    const Ref<PlotTimeLine> line = node->AddComponent<PlotTimeLine>();
    line->Preview = true;
    line->PreviewPlist = list;
    line->ID = 77;
    return line;
  }
  PlotStepDB AddWenna(uint32_t id, Vec3 point, float at = 0) {
    PlotStepDB step = Step(EPlotStepType::ADDNPC, at);
    step.set_EntityConfigId(140192002);
    step.set_EntityInstId(id);
    step.mutable_InitPoint() = At(point);
    step.mutable_InitEuler() = At({0, 90, 0});
    return step;
  }
  static bool Locked() { return SceneCameraMgr::Inst().action() && SceneCameraMgr::Inst().action()->locked; }
  // Camera, screen and input are the player's.
  void ExpectGivenBack() {
    EXPECT_FALSE(PlotTimeLine::IsRun);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(MainScreenShown(player));
    EXPECT_FALSE(player.Shows(WinID::PlotSkip));
    EXPECT_TRUE(PlayerAction::CanSceneLogic(false));
  }
};

TEST_F(Plot, CountsAreSavedInTheOrderSeenAndOnlyWellFormedEntriesAreRead) {
  Plots().AnalysisPlot("");
  Plots().Save(7);
  EXPECT_EQ(server.Expect<PlotSaveReq>().strSave(), "7:1") << "the first save has no separator";

  Plots().AnalysisPlot("12:3-x:2-5-9:-3:4:5-12:4-8:2");
  EXPECT_EQ(Plots().GetCount(12), 4) << "a repeated id keeps the last count";
  EXPECT_EQ(Plots().GetCount(8), 2);
  EXPECT_EQ(Plots().GetCount(9), 0);
  EXPECT_EQ(Plots().GetCount(3), 0);
  Plots().Save(8);
  EXPECT_EQ(server.Expect<PlotSaveReq>().strSave(), "12:4-8:3");
}

TEST_F(Plot, APlotPlaysWhileItsCountAndItsProfessionAllow) {
  const auto row = ConfigMgr::GetAnimationAnimationCfg(kDraught);
  struct Case {
    int condition, value, number, seen;
    bool plays;
  } cases[] = {
      {1, 1, 1, 0, true},  {1, 2, 1, 0, false},   {0, 2, 1, 0, true}, {1, 1, 1, 1, false},
      {1, 1, 0, 0, false}, {1, 1, 999, 50, true}, {1, 1, 3, 2, true}, {1, 1, 3, 3, false},
  };
  for (const Case& c : cases) {
    row->condition = c.condition;
    row->conditioValue = c.value;
    row->triggerNumber = c.number;
    Plots().AnalysisPlot(c.seen ? Format("{0}:{1}", kDraught, c.seen) : "");
    EXPECT_EQ(Plots().CheckCondition(kDraught) && Plots().CheckNumber(kDraught), c.plays)
        << c.condition << " " << c.value << " " << c.number << " " << c.seen;
  }
}

TEST_F(Plot, AZoneWithATaskRowPlaysItOnlyWithTheTaskAndASkipOnlyOnceSeen) {
  Plots().AnalysisPlot("");
  Plots().FilterOutAccessTaskAndEnterZone(240100003);
  EXPECT_EQ(server.Unexpected<PlotSaveReq>(), 0) << "the errand is not held";
  EXPECT_FALSE(PlotTimeLine::IsRun);

  // The map's plot offers no skip the first time.
  Plots().CommonEnterCheck(kVale);
  EXPECT_EQ(server.Expect<PlotSaveReq>().strSave(), Format("{0}:1", kVale));
  const Ref<PlotTimeLine> first = Scene::FindNode(Format("plot-{0}", kVale))->GetComponent<PlotTimeLine>();
  EXPECT_FALSE(first->Skip);
  first->Dispose();
  ConfigMgr::GetAnimationAnimationCfg(kVale)->triggerNumber = 2;
  Plots().CommonEnterCheck(kVale);
  RunFrames(2);
  EXPECT_TRUE(Scene::FindNode(Format("plot-{0}", kVale))->GetComponent<PlotTimeLine>()->Skip);
}

TEST_F(Plot, EveryPlotEndsAndGivesTheScreenBack) {
  enum class End { BeforeTheSkip, NoStepFile, TwoAtOnce, LatePath };
  for (const End end : {End::BeforeTheSkip, End::NoStepFile, End::TwoAtOnce, End::LatePath}) {
    SCOPED_TRACE(static_cast<int>(end));
    switch (end) {
      case End::BeforeTheSkip:
        // Its last step comes at 3 s, before the skip would open at 6 s.
        Plots().EnterPA(kDraught, "farmdraught", true, 0, 1);
        EXPECT_TRUE(RunUntil(Locked, 5));
        EXPECT_TRUE(PlotTimeLine::IsRun);
        EXPECT_FALSE(MainScreenShown(player));
        EXPECT_TRUE(RunUntil([] { return !PlotTimeLine::IsRun; }, 3.5f));
        break;
      case End::NoStepFile:
        Plots().EnterPA(kFarm, "no such plot", true, 0, 1);
        RunFrames(3);
        break;
      case End::TwoAtOnce:
        Plots().EnterPA(kDraught, "farmdraught", false, 0, 1);
        EXPECT_TRUE(RunUntil(Locked, 5));
        RunSeconds(1);
        Plots().EnterPA(kFarm, "farmdraught", false, 0, 1);
        EXPECT_TRUE(RunUntil([] { return PlotTimeLine::Running() == 1; }, 5));
        EXPECT_TRUE(PlotTimeLine::IsRun) << "the second still plays";
        EXPECT_TRUE(Locked());
        EXPECT_FALSE(MainScreenShown(player));
        EXPECT_TRUE(RunUntil([] { return !PlotTimeLine::IsRun; }, 5));
        break;
      case End::LatePath:
        PlotMgr::Instance().Play(
            "Plot/Camera/MillFarm", 1, [] { ADD_FAILURE() << "finished"; },
            [](const Ref<BasePlot>&) { ADD_FAILURE() << "initialised"; }, 1, 1, 0);
        RunSeconds(1);
        EXPECT_FALSE(Scene::FindNode("MillFarm")) << "a path whose plot has ended is not flown";
        break;
    }
    ExpectGivenBack();
    TakeErrors();
  }
}

TEST_F(Plot, TheSkipEndsThePlotAtOnceAndTellsWhichEnded) {
  int over = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::PlotOver, [&over](const Any& plot) { over = *As<int>(plot); });
  Plots().EnterPA(kFarm, "millfarm", true, 0, 0);
  ASSERT_TRUE(RunUntil(Locked, 5));
  RunSeconds(5.5f);
  EXPECT_FALSE(player.Shows(WinID::PlotSkip));
  RunSeconds(1);
  ASSERT_TRUE(player.Shows(WinID::PlotSkip));
  player.Tap("Skip");
  ExpectGivenBack();
  EXPECT_EQ(over, kFarm);
  EXPECT_EQ(server.Expect<OpenPlaneReq>().planeConfigID(), 0u) << "a plot of the plane leaves it";
  EXPECT_EQ(Figures("1"), 0) << "Wenna is gone";
}

TEST_F(Plot, FiguresAndBubblesGoWithThePlotAndAWalkWithNowhereToGoEnds) {
  PlotStepDB bubble = Step(EPlotStepType::ENTITYMESSAGE, 0.2f);
  bubble.set_EntityInstId(1);
  bubble.set_EntityMessage("Still talking when it ends");
  bubble.set_EffectTime(30);
  PlotStepDB walk = Step(EPlotStepType::ENTITYMOVE, 0.2f);
  walk.set_EntityInstId(2);
  walk.set_MoveSpeed(2);
  PlotStepDB stranger = Step(EPlotStepType::COUNT, 0);
  stranger.set_StepType(25);
  const Vec3 here = PlayerAt();
  const Ref<PlotTimeLine> line = Preview({AddWenna(1, here + Vec3(2, 0, 0)), AddWenna(1, here + Vec3(3, 0, 0)),
                                          AddWenna(2, here + Vec3(0, 0, 2)), bubble, walk, stranger});
  ASSERT_TRUE(RunUntil([&] { return Figures("1") == 2 && line->EntityDict.Count() == 2; }, 5));
  ASSERT_TRUE(
      RunUntil([&] { return line->EntityDict[2].State == PlotTimeLine::kIdle && line->EntityDict.Find(2); }, 2));
  const PlotTimeLine::EntityState& second = line->EntityDict[2];
  EXPECT_EQ(second.State, PlotTimeLine::kIdle) << "a walk without way points ends where it stands";
  const Ref<Node> walker = second.L->loadGameObject();
  ASSERT_TRUE(RunUntil([&] { return Bubbled("Still talking when it ends"); }, 3));
  EXPECT_EQ(Figures("1"), 2) << "the replaced figure still stands until the end";

  line->Dispose();
  RunFrames(2);
  EXPECT_FALSE(Bubbled("Still talking when it ends"));
  EXPECT_EQ(Figures("1"), 0);
  EXPECT_FALSE(walker);
  ExpectGivenBack();
}

TEST_F(Plot, TheGroundRuleKeepsAPointsHeightWhereNoGroundIsBelow) {
  Vec3 lost{5000, 7, 5000};
  PlotStep::CastPosition(lost);
  EXPECT_EQ(lost.y, 7);
  Vec3 square = PlayerAt() + Vec3(0, 2, 0);
  PlotStep::CastPosition(square);
  EXPECT_NEAR(square.y, PlayerAt().y, 0.3f);
}

TEST_F(Plot, ADialogNamesThePlayerAndAStepFileOfANewerToolStillReads) {
  PlotStepDB dialog = Step(EPlotStepType::PLOTDIALOG, 0);
  dialog.set_EntityAction("player");
  dialog.set_EntityMessage("Well met, player, and player again.");
  dialog.set_MoveSpeed(20);
  dialog.set_EffectTime(2);
  PlotStepDB shout = dialog;
  shout.set_EntityAction("Player");
  shout.set_EntityMessage("");
  shout.set_MoveSpeed(20.5f);
  shout.set_TimePoint(4);
  const Ref<PlotTimeLine> line = Preview({dialog, shout});
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Well met, Aldric, and Aldric again."); }, 3));
  EXPECT_TRUE(player.Sees("Aldric"));
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Player"); }, 5));
  EXPECT_FALSE(player.Sees("Aldric")) << "only the word itself names the player";
  line->Dispose();

  PlotStepDBList list;
  list.set_GIndex(3);
  PlotStepDB future = Step(EPlotStepType::ONE, 1);
  future.set_StepType(30);
  future.set_AudioId(-5);
  list.Plist().Add(future);
  const std::string bytes = list.Encode();
  EXPECT_NE(bytes.find(std::string("\x98\x01\xFB\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 12)), std::string::npos)
      << "a negative sound takes ten bytes";
  const Ptr<PlotStepDBList> read = PlotAnimation::Decode(Any(New<TextAsset>(bytes)));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Plist()[0].StepType(), 30u);
  EXPECT_EQ(read->Plist()[0].AudioId(), -5);
  EXPECT_FALSE(PlotAnimation::Decode(Any(New<TextAsset>(std::string("\x12\x02\x08", 3)))));
}

TEST_F(Plot, AMapLoadsAheadOnlyThePlotsThatMayStillPlay) {
  Plots().AnalysisPlot("");
  Plots().PreLoad(100002, true);
  const auto ready = [](const char* path) {
    const Ptr<PlotAnimation::PreLoadItem>* item = Plots().PreLoadState.Find(path);
    return item && (*item)->State == 2;
  };
  ASSERT_TRUE(RunUntil([&] { return ready("Plot/Camera/ValeAni") && ready("Plot/Camera/ValeOne"); }, 5));
  Plots().PreLoad(100002, false);
  EXPECT_EQ(Plots().PreLoadState.Count(), 0) << "each call lets the objects before it go";

  Plots().AnalysisPlot(Format("{0}:1", kVale));
  Plots().PreLoad(100002, true);
  RunSeconds(1);
  EXPECT_EQ(Plots().PreLoadState.Count(), 0) << "a plot seen as often as it may play is not loaded";
}

TEST_F(Plot, AFigureActsUntilItsStateHasPlayedThroughThenStandsIdle) {
  PlotStepDB act = Step(EPlotStepType::ENTITYACTION, 0.1f);
  act.set_EntityInstId(1);
  act.set_EntityAction("leisure");
  act.mutable_InitPoint() = At(PlayerAt() + Vec3(2, 0, 0));
  act.mutable_InitEuler() = At({0, 180, 0});
  const Ref<PlotTimeLine> line = Preview({AddWenna(1, PlayerAt() + Vec3(3, 0, 0)), act});
  const auto state = [&] {
    const PlotTimeLine::EntityState* wenna = line->EntityDict.Find(1);
    return wenna ? std::optional(wenna->State) : std::nullopt;
  };
  ASSERT_TRUE(RunUntil([&] { return state() == PlotTimeLine::kActing; }, 5));
  const Ref<Animator> animator = line->EntityDict[1].L->loadGameObject()->GetComponentInChildren<Animator>();
  ASSERT_TRUE(animator);
  RunFrames(5);
  EXPECT_EQ(animator->CurrentState().name, "leisure");
  EXPECT_EQ(state(), PlotTimeLine::kActing);
  EXPECT_LT(Distance(line->EntityDict[1].L->loadGameObject()->Position(), PlayerAt() + Vec3(2, 0, 0)), 0.01f);
  ASSERT_TRUE(RunUntil([&] { return state() == PlotTimeLine::kIdle; }, 10));
  RunFrames(5);
  EXPECT_EQ(animator->CurrentState().name, "idle");
  line->Dispose();
}

TEST_F(Plot, ACameraEffectComesAndGoesByItsNameAndAnUnknownNameDoesNothing) {
  const auto sepia = [] {
    const Ref<ae_speia> effect = CameraEffect::get<ae_speia>();
    return effect && effect->IsEnabled() ? effect->Strength() : 0.0f;
  };
  const auto grey = [] {
    const Ref<ae_blackwhite> effect = CameraEffect::get<ae_blackwhite>();
    return effect && effect->IsEnabled() ? effect->Strength() : 0.0f;
  };
  PlotStepDB unknown = Step(EPlotStepType::CAMERAEFFECT, 0);
  unknown.set_EffectPath("ae_haze");
  unknown.set_EffectTime(1);
  PlotStepDB old = Step(EPlotStepType::CAMERAEFFECT, 0.5f);
  old.set_EffectPath("ae_speia");
  old.set_EffectTime(1.5f);
  const Ref<PlotTimeLine> line = Preview({unknown, old});
  RunSeconds(0.4f);
  EXPECT_EQ(sepia(), 0);
  EXPECT_EQ(grey(), 0);
  RunSeconds(1.2f);
  EXPECT_GT(sepia(), 0.9f) << "the sepia blends in over 1 s";
  EXPECT_EQ(grey(), 0);
  RunSeconds(2.5f);
  EXPECT_EQ(sepia(), 0) << "and leaves after its time";
  line->Dispose();
}

TEST_F(Plot, AnObjectWithItsOwnFlightCarriesTheCameraAlongIt) {
  PlotStepDB once = Step(EPlotStepType::ONE, 0);
  once.set_EffectPath("Plot/Camera/ValeOne");
  const Ref<PlotTimeLine> line = Preview({once});
  const Ref<Node> camera = SceneCameraMgr::Inst().camera()->GetNode();
  ASSERT_TRUE(RunUntil([] { return bool(Scene::FindNode("ValeOne")); }, 5));
  RunSeconds(1.2f);
  const Vec3 at = camera->Position();
  EXPECT_TRUE(at.x > 29 && at.x < 39 && at.z > 53 && at.z < 59) << at.x << " " << at.z;
  EXPECT_NEAR(at.y, 6, 0.5f);
  line->Dispose();
}

TEST_F(Plot, AnObjectThatLoadsAfterItsPlotEndedIsNeverShown) {
  PlotStepDB once = Step(EPlotStepType::ONE, 0);
  once.set_EffectPath("Plot/Camera/ValeOne");
  const Ref<PlotTimeLine> line = Preview({once});
  ASSERT_TRUE(RunUntil(
      [&] {
        const Ref<PlotStep> step = line->GetNode()->GetComponentInChildren<PlotStep>();
        return step && step->Executed;
      },
      2));
  line->Dispose();
  RunSeconds(1.5f);
  EXPECT_FALSE(Scene::FindNode("ValeOne"));
}

}  // namespace
}  // namespace kelm
