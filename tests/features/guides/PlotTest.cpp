// Plots: the counts kept for the server, the rules of when one plays, the steps' figures and bubbles, and the promise
// that every plot ends with the camera, the main screen and the player's input given back.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Animation.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/CameraPathPlayer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/plots/BasePlot.h"
#include "features/guides/plots/CameraAniStep.h"
#include "features/guides/plots/PlotDialog.h"
#include "features/guides/plots/PlotMarkers.h"
#include "features/guides/plots/PlotMgr.h"
#include "features/guides/plots/PlotStep.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/guides/plots/TFTrackTF.h"
#include "features/guides/plots/TrackCamera.h"
#include "features/guides/windows/UIPlotSkip.h"
#include "features/settings/SettingData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/npc/NpcBubble.h"
#include "protocol/Character.h"
#include "protocol/Plot.h"
#include "resources/ResMgr.h"
#include "sandbox/server/SandboxTasks.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/PlotSteps.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/SpriteL.h"
#include "world/presentation/Stage.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/screen/ae_blackwhite.h"
#include "world/presentation/screen/ae_depthfield.h"
#include "world/presentation/screen/ae_motionblur.h"
#include "world/presentation/screen/ae_speia.h"
#include "world/presentation/screen/ae_vdepthfield.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/routing/MapFindCross.h"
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

// The effect of that template now shown, if any.
Ref<Effect> EffectOf(std::string_view path) {
  return EffectMgr::Inst().GetListUI<Effect>().Find([&](const Ref<Effect>& one) { return one->loadPath() == path; });
}
bool Under(Ref<Node> node, const Ref<Node>& root) {
  while (node && node != root) node = node->Parent();
  return bool(node);
}
int PlotSounds() { return AudioMgr::Inst().group(AudioMgr::Type10_plot)._list.Count(); }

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
  PlayerProperty& self = *GameData::Inst().m_playerProperty;
  const uint64_t profession = self.GetAttr64(PlayerAttr::P_PROF);
  struct Case {
    int prof, condition, value, number, seen;
    bool plays;
  } cases[] = {
      {1, 1, 1, 1, 0, true},  {1, 1, 2, 1, 0, false},   {1, 0, 2, 1, 0, true},  {1, 1, 1, 1, 1, false},
      {1, 1, 1, 0, 0, false}, {1, 1, 1, 999, 50, true}, {1, 1, 1, 3, 2, true},  {1, 1, 1, 3, 3, false},
      {5, 1, 2, 1, 0, false}, {2, 1, 1, 1, 0, true},    {3, 1, 1, 1, 0, false}, {4, 1, 2, 1, 0, true},
      {3, 1, 3, 1, 0, true},  {6, 1, 1, 1, 0, true},    {4, 2, 1, 1, 0, true},
  };
  for (const Case& c : cases) {
    self.SetAttr(PlayerAttr::P_PROF, c.prof);
    row->condition = c.condition;
    row->conditioValue = c.value;
    row->triggerNumber = c.number;
    Plots().AnalysisPlot(c.seen ? Format("{0}:{1}", kDraught, c.seen) : "");
    EXPECT_EQ(Plots().CheckCondition(kDraught) && Plots().CheckNumber(kDraught), c.plays)
        << c.prof << " " << c.condition << " " << c.value << " " << c.number << " " << c.seen;
  }
  self.SetAttr(PlayerAttr::P_PROF, profession);

  // A plot that may play asks for its plane first, then counts the play; one that may not sends nothing.
  row->condition = 1;
  row->conditioValue = 1;
  row->triggerNumber = 1;
  Plots().AnalysisPlot("");
  Plots().CommonEnterCheck(kDraught);
  const OpenPlaneReq plane = server.Expect<OpenPlaneReq>();
  EXPECT_EQ(plane.planeConfigID(), 560100000u);
  EXPECT_EQ(plane.playerID(), GameData::Inst().m_playerProperty->id);
  EXPECT_EQ(server.Expect<PlotSaveReq>().strSave(), Format("{0}:1", kDraught));
  const Ref<PlotTimeLine> line = Scene::FindNode(Format("plot-{0}", kDraught))->GetComponent<PlotTimeLine>();
  EXPECT_EQ(line->IfPlane, 0);
  EXPECT_EQ(line->PlotName, "farmdraught");
  line->Dispose();
  server.Expect<OpenPlaneReq>();
  Plots().CommonEnterCheck(kDraught);
  EXPECT_EQ(server.Unexpected<OpenPlaneReq>(), 0) << "seen as often as it may play";
  EXPECT_EQ(server.Unexpected<PlotSaveReq>(), 0);
}

TEST_F(Plot, AZoneWithATaskRowPlaysItOnlyWithTheTaskAndASkipOnlyOnceSeen) {
  Plots().AnalysisPlot("");
  Plots().FilterOutAccessTaskAndEnterZone(240100003);
  EXPECT_EQ(server.Unexpected<PlotSaveReq>(), 0) << "the errand is not held";
  EXPECT_FALSE(PlotTimeLine::IsRun);
  ASSERT_TRUE(RunUntil([] { return TaskMgr::reqStatus == 2; }, 5));
  ASSERT_TRUE(SandboxTasks::Of(server).Playing(server).Accept(server, 920006));
  server.Settle();
  ASSERT_TRUE(RunUntil([] { return TaskMgr::Inst().HasTask(920006); }, 3));
  server.Unexpected<PlotSaveReq>();
  Plots().FilterOutAccessTaskAndEnterZone(240100003);
  EXPECT_EQ(server.Expect<PlotSaveReq>().strSave(), Format("{0}:1", kDraught)) << "on the errand it plays";
  Scene::FindNode(Format("plot-{0}", kDraught))->GetComponent<PlotTimeLine>()->Dispose();
  Plots().AnalysisPlot("");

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
  enum class End { BeforeTheSkip, NoStepFile, TwoAtOnce, LatePath, NodeLost };
  for (const End end : {End::BeforeTheSkip, End::NoStepFile, End::TwoAtOnce, End::LatePath, End::NodeLost}) {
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
      case End::NodeLost:
        // As when a log-out clears the scenes.
        Plots().EnterPA(kFarm, "millfarm", true, 0, 1);
        ASSERT_TRUE(RunUntil([] { return Figures("1") == 1; }, 5));
        Scene::FindNode(Format("plot-{0}", kFarm))->Destroy();
        RunFrames(2);
        EXPECT_EQ(Figures("1"), 0);
        break;
    }
    ExpectGivenBack();
    TakeErrors();
  }
}

TEST_F(Plot, TheSkipEndsThePlotAtOnceAndTellsWhichEnded) {
  int over = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::PlotOver, [&over](const Any& plot) { over = *As<int>(plot); });
  PlayerAction::Start_mapfind();
  PlayerAction::Start_task();
  Plots().EnterPA(kFarm, "millfarm", true, 0, 0);
  RunFrames(2);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "a plot stops the player's route";
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_task)) << "and the errand's own walking";
  ASSERT_TRUE(RunUntil(Locked, 5));
  RunSeconds(5.5f);
  EXPECT_FALSE(player.Shows(WinID::PlotSkip));
  RunSeconds(1);
  ASSERT_TRUE(player.Shows(WinID::PlotSkip));
  player.Tap("Skip");
  ExpectGivenBack();
  EXPECT_EQ(over, kFarm);
  const OpenPlaneReq out = server.Expect<OpenPlaneReq>();
  EXPECT_EQ(out.planeConfigID(), 0u) << "a plot of the plane leaves it";
  EXPECT_EQ(out.playerID(), GameData::Inst().m_playerProperty->id);
  EXPECT_EQ(Figures("1"), 0) << "Wenna is gone";
}

// A walk to a place that the player set out on (the crafts' Go there) goes on after a plot that broke it off, and
// stops as short of the place as it was to (a boss's Go there ends beside the boss); the errand's walking is the
// automatic run's to take up again.
TEST_F(Plot, AWalkToAPlaceGoesOnAfterThePlot) {
  // West, on open ground: a tree's crown to the east keeps walkers out.
  const Vec3 goal = PlayerAt() + Vec3(-9, 0, 0);
  constexpr float kShort = 3;
  ASSERT_TRUE(MapFindCross::Inst().Start(0, goal, enumMapFindCrossType::MapPoint, 0, kShort, false,
                                         enumCallModule::None, MapFindCross::kWalk));
  ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
  Plots().EnterPA(kFarm, "millfarm", true, 0, 0);
  RunFrames(2);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "stopped for the plot";
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::PlotSkip); }, 10));
  player.Tap("Skip");
  ExpectGivenBack();
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "on the way again";
  const auto apart = [&] { return Length(Flat(PlayerAt() - goal)); };
  EXPECT_TRUE(RunUntil([&] { return apart() < kShort + 1.5f; }, 10)) << apart();
  RunSeconds(1);
  EXPECT_GT(apart(), kShort - 1) << "it stops short where it was to";
}

// So does a walk to someone, as the map's list of people starts it.
TEST_F(Plot, AWalkToSomeoneGoesOnAfterThePlot) {
  constexpr int kWrenAshby = 240150136;
  const Vec3 wren(72, 0, 62);
  ASSERT_TRUE(MapFindCross::Inst().Start(100001, wren, enumMapFindCrossType::NPC, kWrenAshby, 0, false,
                                         enumCallModule::None, MapFindCross::kWalk));
  Plots().EnterPA(kFarm, "millfarm", true, 0, 0);
  RunFrames(2);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "stopped for the plot";
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::PlotSkip); }, 10));
  player.Tap("Skip");
  ExpectGivenBack();
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "on the way again";
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  EXPECT_EQ(MapFindCross::Inst().targetId, kWrenAshby);
  const auto apart = [&] { return Length(Flat(PlayerAt() - wren)); };
  EXPECT_TRUE(RunUntil([&] { return apart() < 4; }, 30)) << apart();
}

// And a walk to a creature on another map, as the map's list of creatures starts it: the vale's first plot comes as
// the player arrives there.
TEST_F(Plot, AWalkToACreatureGoesOnAfterThePlot) {
  constexpr int kWildBoar = 150100001;
  ASSERT_TRUE(MapFindCross::Inst().StartMonster(kWildBoar, enumMapFindCrossType::Monster, MapFindCross::kWalk, 0));
  Plots().EnterPA(kFarm, "millfarm", true, 0, 0);
  RunFrames(2);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "stopped for the plot";
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::PlotSkip); }, 10));
  player.Tap("Skip");
  ExpectGivenBack();
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "on the way again";
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::Monster);
  EXPECT_EQ(MapFindCross::Inst().targetId, kWildBoar);
  EXPECT_TRUE(RunUntil([] { return SceneMgr::Inst().m_sceneID == 100002 && IsInWorld(); }, 40)) << "the vale";
}

TEST_F(Plot, FiguresAndBubblesGoWithThePlotAndAWalkWithNowhereToGoEnds) {
  PlotStepDB bubble = Step(EPlotStepType::ENTITYMESSAGE, 0.2f);
  bubble.set_EntityInstId(1);
  bubble.set_EntityMessage("Still talking when it ends");
  bubble.set_EffectTime(30);
  const Vec3 here = PlayerAt();
  // A walk with no way points: the figure acts once its walk is over.
  PlotStepDB stay = Step(EPlotStepType::ENTITYMOVE, 0.2f);
  stay.set_EntityInstId(2);
  stay.set_MoveSpeed(2);
  PlotStepDB stayThenAct = Step(EPlotStepType::ENTITYACTION, 0.3f);
  stayThenAct.set_EntityInstId(2);
  stayThenAct.set_EntityAction("leisure");
  PlotStepDB nobody = AddWenna(3, here);
  nobody.set_EntityConfigId(1);
  PlotStepDB stranger = Step(EPlotStepType::COUNT, 0);
  stranger.set_StepType(25);
  const Ref<PlotTimeLine> line =
      Preview({AddWenna(1, here + Vec3(2, 0, 0)), AddWenna(1, here + Vec3(3, 0, 0)), AddWenna(2, here + Vec3(0, 0, 2)),
               nobody, bubble, stay, stayThenAct, stranger});
  ASSERT_TRUE(RunUntil([&] { return Figures("1") == 2 && line->EntityDict.Count() == 2; }, 5));
  const auto acting = [&](uint32_t id) {
    const PlotTimeLine::EntityState* figure = line->EntityDict.Find(id);
    return figure && figure->State == PlotTimeLine::kActing;
  };
  EXPECT_TRUE(RunUntil([&] { return acting(2); }, 2)) << "its walk ended where it stood";
  EXPECT_FALSE(line->EntityDict.Find(3)) << "a figure of no row is not added";
  const Ref<Node> wenna = line->EntityDict[1].L->loadGameObject();
  ASSERT_TRUE(RunUntil([&] { return Bubbled("Still talking when it ends"); }, 3));
  EXPECT_EQ(Figures("1"), 2) << "the replaced figure still stands until the end";

  // A step can take its own figure away.
  const Ref<Node> second = line->EntityDict[2].L->loadGameObject();
  const Ref<PlotStep> adding = line->GetNode()->GetComponentsInChildren<PlotStep>().Find([](const Ref<PlotStep>& step) {
    return step->Data->StepType() == static_cast<uint32_t>(EPlotStepType::ADDNPC) && step->Data->EntityInstId() == 2;
  });
  adding->EntityDictDispose();
  EXPECT_FALSE(line->EntityDict.Find(2));
  RunFrames(1);
  EXPECT_FALSE(second);

  line->Dispose();
  RunFrames(2);
  EXPECT_FALSE(Bubbled("Still talking when it ends"));
  EXPECT_EQ(Figures("1"), 0);
  EXPECT_FALSE(wenna);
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
  dialog.set_MoveSpeed(26);
  dialog.set_EffectTime(30);
  PlotStepDB shout = dialog;
  shout.set_EntityAction("Player");
  shout.set_EntityMessage("Hold!");
  shout.set_MoveSpeed(20.5f);
  shout.set_TimePoint(1.5f);
  PlotStepDB hush = dialog;
  hush.set_EntityAction("");
  hush.set_EntityMessage("Hush now.");
  hush.set_EffectTime(1);
  hush.set_TimePoint(3);
  const Ref<PlotTimeLine> line = Preview({dialog, shout, hush});
  const auto box = [] { return Scene::FindComponents<PlotDialog>().GetOr(0); };
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Well met, Aldric, and Aldric again."); }, 3));
  EXPECT_TRUE(player.Sees("Aldric"));
  EXPECT_EQ(box()->LContent->FontSize(), 26);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Hold!"); }, 3));
  EXPECT_TRUE(player.Sees("Player"));
  EXPECT_FALSE(player.Sees("Aldric")) << "only the word itself names the player, and the box before is hidden";
  EXPECT_EQ(box()->LContent->FontSize(), 20) << "a size that is no whole number keeps the box's own";
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Hush now."); }, 3));
  EXPECT_FALSE(box()->LName->GetNode()->IsActiveSelf()) << "no speaker, no name";
  EXPECT_TRUE(RunUntil([&] { return !player.Sees("Hush now."); }, 1.5f)) << "gone after its time";
  EXPECT_FALSE(player.Sees("Hold!"));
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
  std::vector<Ref<SpriteL>> loaded;
  for (const auto& [path, item] : Plots().PreLoadState) loaded.push_back(item->L);
  Plots().PreLoad(100002, false);
  EXPECT_EQ(Plots().PreLoadState.Count(), 0) << "each call lets the objects before it go";
  RunFrames(1);
  for (const Ref<SpriteL>& one : loaded) EXPECT_FALSE(one) << "and takes them away";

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

// How strongly an image effect of the camera shows: 0 when it is off.
template <class T>
float Shown() {
  const Ref<T> effect = CameraEffect::get<T>();
  if (!effect || !effect->IsEnabled()) return 0;
  if constexpr (std::is_base_of_v<FadingEffect, T>) {
    return effect->Strength();
  } else {
    return 1;
  }
}

TEST_F(Plot, ACameraEffectComesAndGoesByItsNameAndAnUnknownNameDoesNothing) {
  SettingData::Inst().sceneQuality = 3;  // every screen effect may show
  RunFrames(3);
  const std::vector<std::pair<std::string, std::function<float()>>> effects = {
      {"ae_blackwhite", Shown<ae_blackwhite>},   {"ae_depthfield", Shown<ae_depthfield>},
      {"ae_motionblur", Shown<ae_motionblur>},   {"ae_speia", Shown<ae_speia>},
      {"ae_vdepthfield", Shown<ae_vdepthfield>},
  };
  const auto anyShown = [&] {
    return std::ranges::any_of(effects, [](const auto& effect) { return effect.second() > 0; });
  };
  for (const std::string name :
       {"ae_haze", "ae_blackwhite", "ae_depthfield", "ae_motionblur", "ae_speia", "ae_vdepthfield"}) {
    SCOPED_TRACE(name);
    PlotStepDB step = Step(EPlotStepType::CAMERAEFFECT, 0.5f);
    step.set_EffectPath(name);
    step.set_EffectTime(1.5f);
    const Ref<PlotTimeLine> line = Preview({step});
    RunSeconds(0.4f);
    EXPECT_FALSE(anyShown()) << "not before its time";
    RunSeconds(1.2f);
    for (const auto& [which, shown] : effects) {
      if (which == name) {
        EXPECT_GT(shown(), 0.9f) << "blended in";
      } else {
        EXPECT_EQ(shown(), 0) << which;
      }
    }
    line->Dispose();
    RunSeconds(2.5f);
    EXPECT_FALSE(anyShown()) << "it leaves after its time, whether the plot goes on or not";
  }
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
  PlotStepDB turn = Step(EPlotStepType::CAMERAANI, 0);
  turn.set_EffectPath("Plot/Camera/ValeAni");
  PlotStepDB dialog = Step(EPlotStepType::PLOTDIALOG, 0);
  dialog.set_EntityMessage("Too late to speak");
  dialog.set_EffectTime(5);
  PlotStepDB boar = Step(EPlotStepType::ADDMONSTER, 0);
  boar.set_EntityConfigId(150200001);
  boar.set_EntityInstId(7);
  boar.mutable_InitPoint() = At(PlayerAt());
  boar.mutable_InitEuler() = At({0, 0, 0});
  const std::pair<PlotStepDB, std::function<bool()>> late[] = {
      {once, [] { return bool(Scene::FindNode("ValeOne")); }},
      {turn, [] { return bool(Scene::FindNode("ValeAni")); }},
      {dialog, [this] { return player.Sees("Too late to speak"); }},
      {boar, [] { return Figures("7") > 0; }},
  };
  for (const auto& [step, shown] : late) {
    SCOPED_TRACE(step.StepType());
    const Ref<PlotTimeLine> line = Preview({step});
    ASSERT_TRUE(RunUntil(
        [&] {
          const Ref<PlotStep> running = line->GetNode()->GetComponentInChildren<PlotStep>();
          return running && running->Executed;
        },
        2));
    EXPECT_FALSE(shown()) << "still loading";
    line->Dispose();
    RunSeconds(1.5f);
    EXPECT_FALSE(shown());
  }
}

// Objects loaded ahead while the map loaded are the ones the steps take, once.
TEST_F(Plot, AStepTakesTheObjectLoadedAheadForItOnce) {
  Plots().AnalysisPlot("");
  Plots().PreLoad(100002, true);
  const auto item = [](const char* path) {
    const Ptr<PlotAnimation::PreLoadItem>* found = Plots().PreLoadState.Find(path);
    return found && (*found)->State == 2 ? (*found)->L->loadGameObject() : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return item("Plot/Camera/ValeAni") && item("Plot/Camera/ValeOne"); }, 5));
  const Ref<Node> ahead = item("Plot/Camera/ValeAni");
  EXPECT_FALSE(ahead->FindChild("Turn")->IsActiveSelf()) << "inert until a step takes it";
  const Ref<CameraPathPlayer> turning = ahead->GetComponentInChildren<CameraPathPlayer>(Inactive::Include);
  RunFrames(3);
  EXPECT_FALSE(turning->animatedObject);
  PlotStepDB turn = Step(EPlotStepType::CAMERAANI, 0);
  turn.set_EffectPath("Plot/Camera/ValeAni");
  PlotStepDB once = Step(EPlotStepType::ONE, 0);
  once.set_EffectPath("Plot/Camera/ValeOne");
  const Ref<PlotTimeLine> line = Preview({turn, once});
  ASSERT_TRUE(RunUntil([] { return Plots().PreLoadState.Count() == 0; }, 2)) << "each taken once";
  RunFrames(3);
  EXPECT_EQ(Scene::FindNode("ValeAni"), ahead) << "no second copy";
  EXPECT_EQ(turning->animatedObject, SceneCameraMgr::Inst().camera()->GetNode());
  const Ref<Node> camera = SceneCameraMgr::Inst().camera()->GetNode();
  RunSeconds(1.2f);
  const Vec3 at = camera->Position();
  EXPECT_TRUE(at.x > 29 && at.x < 39 && at.z > 53 && at.z < 59) << "the one-shot object flies: " << at.x << " " << at.z;
  line->Dispose();
  RunFrames(2);
  EXPECT_FALSE(ahead) << "taken, it goes with the plot";
  EXPECT_FALSE(Scene::FindNode("ValeOne"));
}

TEST_F(Plot, StepsOnThePlayerAndTheScreenShowWhatTheySay) {
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  const Vec3 here = PlayerAt();
  PlotStepDB salute = Step(EPlotStepType::PLAYERACTION, 0);
  salute.set_EntityAction("behavior_salute");
  salute.mutable_InitPoint() = At(here + Vec3(1, 0, 0));
  salute.mutable_InitEuler() = At({0, -90, 0});
  PlotStepDB glow = Step(EPlotStepType::PLAYEREFFECT, 0.6f);
  glow.set_EffectPath("Effect/Common/LevelUp");
  glow.set_EffectTime(30);
  glow.mutable_InitEuler() = At({0, 45, 0});
  PlotStepDB heal = Step(EPlotStepType::SCENEEFFECT, 0);
  heal.set_EffectPath("Effect/Common/Heal");
  heal.set_EffectTime(30);
  heal.mutable_InitPoint() = At(here + Vec3(0, 0, 3));
  heal.mutable_InitEuler() = At({0, 0, 0});
  PlotStepDB flash = Step(EPlotStepType::UIEFFECT, 0);
  flash.set_EffectPath("Efx_equip_up01");
  flash.set_EffectTime(30);
  flash.mutable_InitPoint() = At({0, 120, 7});
  PlotStepDB caption = Step(EPlotStepType::TITLEMSG, 0);
  caption.set_EntityMessage("Mill Farm");
  caption.set_MoveSpeed(0.8f);
  caption.set_EffectTime(10);
  caption.set_EntityAction("0");
  PlotStepDB inserted = Step(EPlotStepType::INSERTTITLE, 1.5f);
  inserted.set_EntityMessage("The moonpetals open for player");
  PlotStepDB greeting = Step(EPlotStepType::PLAYERMESSAGE, 0);
  greeting.set_EntityMessage("Good day to you, player.");
  greeting.set_EffectTime(30);
  const Ref<PlotTimeLine> line = Preview({salute, glow, heal, flash, caption, inserted, greeting});
  ASSERT_TRUE(RunUntil([] { return Bubbled("Good day to you, player."); }, 3)) << "the player's words as written";
  EXPECT_TRUE(Locked()) << "a plot takes the camera";
  EXPECT_FALSE(MainScreenShown(player)) << "and the main screen";

  const Ref<Node> body = hero->GetTransform();
  const auto faces = [&](float yaw) { return Dot(hero->rotation() * kForward, FromEuler({0, yaw, 0}) * kForward); };
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::BEHAVIOR_SALUTE);
  EXPECT_LT(Distance(PlayerAt(), here + Vec3(1, 0, 0)), 0.05f) << "put where the step says";
  EXPECT_GT(faces(-90), 0.99f) << "and turned as it says";
  ASSERT_TRUE(RunUntil([] { return bool(EffectOf("Effect/Common/LevelUp")); }, 2));
  EXPECT_GT(faces(45), 0.99f) << "an effect on the player turns the player first";
  const Ref<Node> words =
      Scene::FindComponents<NpcBubble>()
          .Find([](const Ref<NpcBubble>& one) { return one->m_talkContent->GetText().find("Good day") == 0; })
          ->GetNode();
  EXPECT_TRUE(Under(words, body)) << "the bubble stands over the player";

  const Ref<Effect> levelUp = EffectOf("Effect/Common/LevelUp");
  ASSERT_TRUE(levelUp);
  const Ref<TFTrackTF> follower = body->GetComponent<TFTrackTF>();
  ASSERT_TRUE(follower) << "the player's effect goes where the player goes";
  EXPECT_EQ(follower->Servant, levelUp->GetTrans());
  EXPECT_LT(Distance(levelUp->GetPosition(), PlayerAt()), 0.05f) << "at the player's feet";
  const Ref<Effect> healing = EffectOf("Effect/Common/Heal");
  ASSERT_TRUE(healing);
  EXPECT_LT(Distance(healing->GetPosition(), here + Vec3(0, 0, 3)), 0.01f);
  const Ref<Effect> screen = EffectOf("Effect/UI/New/Efx_equip_up01");
  ASSERT_TRUE(screen) << "screen effects come from their own folder";
  EXPECT_EQ(screen->GetPosition(), Vec3(0, 120, 0)) << "a screen effect has no depth";

  EXPECT_TRUE(RunUntil([&] { return player.Sees("The moonpetals open for Aldric"); }, 3));
  line->Dispose();
  EXPECT_FALSE(body->GetComponent<TFTrackTF>()) << "the end of the plot takes the follower away";
  RunFrames(2);
  EXPECT_FALSE(Bubbled("Good day to you, player."));
  ExpectGivenBack();
}

// Every step that carries a sound plays it in the plot's group; a sound of 0 is none.
TEST_F(Plot, EachStepWithASoundPlaysItWhenItActs) {
  constexpr int kChime = 580140033;
  const Vec3 here = PlayerAt();
  const auto with = [](PlotStepDB step, int audio) {
    step.set_AudioId(audio);
    return step;
  };
  PlotStepDB act = Step(EPlotStepType::ENTITYACTION, 0.1f);
  act.set_EntityInstId(1);
  act.set_EntityAction("leisure");
  act.mutable_InitPoint() = At(here + Vec3(2, 0, 0));
  act.mutable_InitEuler() = At({0, 0, 0});
  PlotStepDB aura = Step(EPlotStepType::ENTITYEFFECT, 0.1f);
  aura.set_EntityInstId(1);
  aura.set_EffectPath("Effect/Common/Aura");
  aura.set_EffectTime(1);
  PlotStepDB words = Step(EPlotStepType::ENTITYMESSAGE, 0.1f);
  words.set_EntityInstId(1);
  words.set_EntityMessage("Hm.");
  words.set_EffectTime(1);
  PlotStepDB heal = Step(EPlotStepType::SCENEEFFECT, 0);
  heal.set_EffectPath("Effect/Common/Heal");
  heal.set_EffectTime(1);
  heal.mutable_InitPoint() = At(here);
  PlotStepDB glow = Step(EPlotStepType::PLAYEREFFECT, 0);
  glow.set_EffectPath("Effect/Common/LevelUp");
  glow.set_EffectTime(1);
  PlotStepDB salute = Step(EPlotStepType::PLAYERACTION, 0);
  salute.set_EntityAction("behavior_salute");
  PlotStepDB flash = Step(EPlotStepType::UIEFFECT, 0);
  flash.set_EffectPath("Efx_equip_up01");
  flash.set_EffectTime(1);
  PlotStepDB mine = Step(EPlotStepType::PLAYERMESSAGE, 0);
  mine.set_EntityMessage("So.");
  mine.set_EffectTime(1);
  const PlotStepDB wenna = AddWenna(1, here + Vec3(3, 0, 0));
  const std::vector<std::vector<PlotStepDB>> plots = {
      {with(wenna, kChime)},
      {wenna, with(act, kChime)},
      {wenna, with(aura, kChime)},
      {wenna, with(words, kChime)},
      {with(heal, kChime)},
      {with(glow, kChime)},
      {with(salute, kChime)},
      {with(flash, kChime)},
      {with(mine, kChime)},
      {with(Step(EPlotStepType::PLAYAUDIO, 0), kChime)},
      {wenna, act, aura, words, heal, glow, flash, mine, Step(EPlotStepType::PLAYAUDIO, 0)},
  };
  for (size_t i = 0; i < plots.size(); ++i) {
    SCOPED_TRACE(i);
    AudioMgr::Inst().StopEffects();
    auto list = New<PlotStepDBList>();
    for (const PlotStepDB& step : plots[i]) list->Plist().Add(step);
    const Ref<PlotTimeLine> line = Preview({});
    line->PreviewPlist = list;
    const bool sounds = i + 1 < plots.size();
    EXPECT_EQ(RunUntil([] { return PlotSounds() > 0; }, 1.5f), sounds);
    line->Dispose();
    RunFrames(2);
  }
}

// A figure's walks and acts take turns; what it says or shows may come while it walks.
TEST_F(Plot, AFiguresWalksAndActsWaitForEachOtherWhileWordsAndEffectsDoNot) {
  const Vec3 here = PlayerAt();
  const auto walk = [&](Vec3 to, float at) {
    PlotStepDB step = Step(EPlotStepType::ENTITYMOVE, at);
    step.set_EntityInstId(1);
    step.set_MoveSpeed(2);
    step.MovePoints().Add(At(to));
    return step;
  };
  PlotStepDB words = Step(EPlotStepType::ENTITYMESSAGE, 0.3f);
  words.set_EntityInstId(1);
  words.set_EntityMessage("On my way");
  words.set_EffectTime(1);
  PlotStepDB aura = Step(EPlotStepType::ENTITYEFFECT, 0.3f);
  aura.set_EntityInstId(1);
  aura.set_EffectPath("Effect/Common/Aura");
  aura.set_EffectTime(0.5f);
  aura.mutable_InitEuler() = At({0, 0, 0});
  PlotStepDB act = Step(EPlotStepType::ENTITYACTION, 0.3f);
  act.set_EntityInstId(1);
  act.set_EntityAction("leisure");
  act.mutable_InitPoint() = At(here + Vec3(4, 0, 4));
  act.mutable_InitEuler() = At({0, 0, 0});
  PlotStepDB lost = aura;
  lost.set_EntityInstId(9);
  lost.set_EffectPath("Effect/Common/LevelUp");
  const Vec3 first = here + Vec3(4, 0, 0);
  const Vec3 second = here + Vec3(4, 0, 4);
  const Ref<PlotTimeLine> line =
      Preview({AddWenna(1, here), walk(first, 0.2f), walk(second, 0.2f), words, aura, act, lost});
  ASSERT_TRUE(
      RunUntil([&] { return line->EntityDict.Find(1) && line->EntityDict[1].State == PlotTimeLine::kMoving; }, 3));
  const Ref<Node> wenna = line->EntityDict[1].L->loadGameObject();
  ASSERT_TRUE(RunUntil([] { return Bubbled("On my way"); }, 1)) << "her words come while she walks";
  const Ref<Effect> glowing = EffectOf("Effect/Common/Aura");
  ASSERT_TRUE(glowing) << "and so does her effect";
  EXPECT_EQ(line->EntityDict[1].State, PlotTimeLine::kMoving);
  RunSeconds(0.3f);
  EXPECT_EQ(wenna->GetComponentInChildren<Animator>()->CurrentState().name, "run");
  EXPECT_GT(glm::dot(wenna->Forward(), Vec3(1, 0, 0)), 0.99f) << "she faces the way she walks";
  EXPECT_LT(Distance(glowing->GetTrans()->Position(), wenna->Position()), 0.2f) << "her effect goes along with her";
  // A bubble over a figure's head, facing the camera.
  const Ref<Node> said =
      Scene::FindComponents<NpcBubble>()
          .Find([](const Ref<NpcBubble>& one) { return one->m_talkContent->GetText() == "On my way"; })
          ->GetNode();
  Ref<Node> bubble = said;
  while (bubble && bubble->Parent() != wenna) bubble = bubble->Parent();
  ASSERT_TRUE(bubble) << "the bubble stands on the figure";
  EXPECT_EQ(bubble->LocalPosition(), Vec3(0, 2, 0));
  EXPECT_EQ(bubble->LocalScale(), Vec3(0.01f, 0.01f, 0.01f));
  EXPECT_EQ(bubble->GetLayer(), LayerStatic::layerActor);
  EXPECT_TRUE(bubble->GetComponent<TrackCamera>());
  EXPECT_EQ(wenna->GetLayer(), LayerStatic::layerActor);
  EXPECT_EQ(wenna->GetComponentInChildren<Animator>()->GetInteger("ToState"), 2048);
  RunSeconds(0.4f);
  EXPECT_FALSE(wenna->GetComponent<TFTrackTF>()) << "the effect's follower goes after its time";
  RunSeconds(0.5f);
  EXPECT_FALSE(Bubbled("On my way")) << "the words go after their time";

  // The second walk starts where the first ended, and the act only after both.
  ASSERT_TRUE(RunUntil([&] { return Distance(wenna->Position(), first) < 0.3f; }, 4));
  RunSeconds(0.3f);
  EXPECT_GT(Distance(wenna->Position(), first), 0.2f) << "on to the second point";
  EXPECT_GT(glm::dot(wenna->Forward(), Vec3(0, 0, 1)), 0.99f) << "and turns to it";
  EXPECT_EQ(line->EntityDict[1].State, PlotTimeLine::kMoving) << "no act while she walks";
  ASSERT_TRUE(RunUntil([&] { return line->EntityDict[1].State == PlotTimeLine::kActing; }, 4));
  EXPECT_LT(Distance(wenna->Position(), second), 0.05f);
  EXPECT_FALSE(EffectOf("Effect/Common/LevelUp")) << "a step for a figure never added waits";
  line->Dispose();
}

// The end of a plot takes away all that its steps still show: a dialog box, a camera flight, an animated object.
TEST_F(Plot, TheEndTakesAwayTheDialogTheFlightAndTheObjectsStillShown) {
  PlotStepDB dialog = Step(EPlotStepType::PLOTDIALOG, 0);
  dialog.set_EntityAction("Wenna");
  dialog.set_EntityMessage("Stay a while.");
  dialog.set_MoveSpeed(20);
  dialog.set_EffectTime(30);
  PlotStepDB flight = Step(EPlotStepType::CAMERAPATH, 0);
  flight.set_EffectPath("Plot/Camera/MillFarm");
  flight.set_EffectTime(30);
  PlotStepDB turn = Step(EPlotStepType::CAMERAANI, 0);
  turn.set_EffectPath("Plot/Camera/ValeAni");
  const Ref<PlotTimeLine> line = Preview({dialog, flight, turn});
  ASSERT_TRUE(RunUntil(
      [&] {
        return player.Sees("Stay a while.") && Scene::FindNode("MillFarm") && Scene::FindNode("ValeAni") &&
               line->PathPlotLi.Count() == 1;
      },
      5));
  const Ref<Node> camera = SceneCameraMgr::Inst().camera()->GetNode();
  RunFrames(3);
  const Ref<CameraPathPlayer> turning =
      Scene::FindNode("ValeAni")->GetComponentInChildren<CameraPathPlayer>(Inactive::Include);
  EXPECT_EQ(turning->animatedObject, camera) << "the animated object's flight is the camera's";
  EXPECT_EQ(Scene::FindNode("MillFarm")->GetComponent<CameraPathPlayer>()->animatedObject, camera);
  EXPECT_FALSE(Scene::FindNode("ValeAni")->FindChild("Turn")->IsActiveSelf()) << "its parts wait for its own animation";
  line->Dispose();
  RunFrames(2);
  EXPECT_FALSE(player.Sees("Stay a while."));
  EXPECT_FALSE(Scene::FindNode("MillFarm"));
  EXPECT_FALSE(Scene::FindNode("ValeAni"));
  ExpectGivenBack();
}

// The authoring tool's markers write where they stand into the steps.
TEST_F(Plot, MarkersWriteWhereTheyStandIntoTheirSteps) {
  const Vec3 here = PlayerAt();
  const Ref<Node> marker = Node::Create("marker");
  Node::Create("label", marker)->AddComponent<TextMesh>();
  marker->SetPosition(here + Vec3(1, 0, 2));
  marker->SetEuler({0, 90, 0});
  const Ref<TrackTF> track = marker->AddComponent<TrackTF>();
  track->Index = 2;
  const auto label = [&] { return marker->GetComponentInChildren<TextMesh>()->GetText(); };

  PlotStepDB added = AddWenna(5, {0, 0, 0});
  track->Data = &added;
  RunFrames(1);
  EXPECT_LT(Distance(PlotStep::ToVec(added.InitPoint()), here + Vec3(1, 0, 2)), 0.001f);
  EXPECT_NEAR(added.InitEuler().y(), 90, 0.01f);

  PlotStepDB walk = Step(EPlotStepType::ENTITYMOVE, 0);
  walk.set_EntityInstId(5);
  walk.MovePoints().Add(At({0, 0, 0}));
  track->Data = &walk;
  track->V3DB = &walk.MovePoints()[0];
  RunFrames(1);
  EXPECT_LT(Distance(PlotStep::ToVec(walk.MovePoints()[0]), here + Vec3(1, 0, 2)), 0.001f);
  EXPECT_FALSE(walk.has_InitPoint());
  EXPECT_EQ(label(), "ID:5, waypoint 2");

  walk.set_StepType(static_cast<uint32_t>(EPlotStepType::PLAYERMOVE));
  RunFrames(1);
  EXPECT_EQ(label(), "Player's waypoint 2");

  PlotStepDB other = Step(EPlotStepType::PLOTDIALOG, 0);
  track->Data = &other;
  RunFrames(1);
  EXPECT_FALSE(other.has_InitPoint()) << "a step of another kind takes nothing";

  // A ground marker stands on the ground until it is told not to.
  const Ref<Node> stone = Node::Create("stone");
  stone->SetPosition(here + Vec3(0, 2, 0));
  const Ref<TrackSurface> surface = stone->AddComponent<TrackSurface>();
  PlotStepDB placed = Step(EPlotStepType::SCENEEFFECT, 0);
  surface->Data = &placed;
  RunFrames(1);
  EXPECT_NEAR(stone->Position().y, here.y, 0.3f);
  EXPECT_TRUE(placed.Surface());
  surface->Surface = false;
  RunFrames(1);
  EXPECT_FALSE(placed.Surface());
  stone->SetPosition(here + Vec3(0, 2, 0));
  RunFrames(2);
  EXPECT_NEAR(stone->Position().y, here.y + 2, 0.01f) << "switched off, it no longer snaps";
}

// Each kind of event starts the plot stored under its key; a map's plot holds every plot until the map has loaded.
TEST_F(Plot, EachKindOfEventStartsItsOwnPlotAndAMapsPlotWaitsForTheMap) {
  using FType = PlotAnimation::FType;
  const Row<AnimationAnimationConfig> farm = ConfigMgr::GetAnimationAnimationCfg(kFarm);
  farm->triggerNumber = 999;
  const std::pair<FType, std::function<void(int)>> kinds[] = {
      {FType::AccessTask, [](int key) { Plots().FilterOutAccessTask(key); }},
      {FType::SubmitTask, [](int key) { Plots().FilterOutSubmitTask(key); }},
      {FType::CompleteTask, [](int key) { Plots().FilterOutCompleteTask(key); }},
      {FType::EnterGame, [](int key) { Plots().FilterOutEnterGame(key); }},
      {FType::EnterMap, [](int key) { Plots().FilterOutEnterMap(key); }},
      {FType::EnterZone, [](int key) { Plots().FilterOutEnterZone(key); }},
  };
  for (const auto& [kind, filter] : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    auto& keyed = Plots().All.GetOrAdd(static_cast<int>(kind));
    const bool had = keyed.Contains(4711);
    keyed.Set(4711, farm);
    filter(4712);
    EXPECT_EQ(server.Unexpected<PlotSaveReq>(), 0) << "another key plays nothing";
    filter(4711);
    EXPECT_THAT(server.Expect<PlotSaveReq>().strSave(), HasSubstr(Format("{0}:", kFarm)));
    EXPECT_EQ(Plots().Delay, kind == FType::EnterMap) << "only a map's plot waits for the map";
    GameEvent::Inst().DispatchEvent(enumGameEvent::SceneLoad, 0);
    EXPECT_FALSE(Plots().Delay) << "the map has loaded";
    Scene::FindNode(Format("plot-{0}", kFarm))->GetComponent<PlotTimeLine>()->Dispose();
    if (!had) keyed.Remove(4711);
  }
  EXPECT_TRUE(Plots().All[static_cast<int>(FType::AccessTaskAndEnterZone)].Contains(240100003))
      << "a zone's errand plot is stored under its zone";
  EXPECT_TRUE(Plots().All[static_cast<int>(FType::EnterMap)].Contains(100002));
}

// Loading ahead reads a plot's steps and keeps its screen effects at hand.
TEST_F(Plot, LoadingAPlotAheadKeepsItsScreenEffectsAtHand) {
  Plots().PreLoadOne("millfarm", true);
  const auto atHand = [] {
    const Ref<Node> copy = ResMgr::Inst().cacheMgr.getCache("Effect/UI/New/Efx_equip_up01");
    return copy && ResMgr::Inst().cacheMgr.DestroyCache(copy);
  };
  EXPECT_TRUE(RunUntil(atHand, 5));
}

// A camera flight may start and end where the camera stands, and takes the time its object gives it either way.
TEST_F(Plot, AFlightStartsAndEndsWhereTheCameraStandsWhenAskedAndKeepsItsTime) {
  const Vec3 farmFrom{20, 6, 34};
  const Vec3 farmTo{36, 6, 36};
  struct Case {
    uint32_t begin, end;
  } cases[] = {{1, 1}, {0, 0}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.begin * 10 + c.end);
    const Ref<PlotTimeLine> line = Preview({});
    RunFrames(2);
    const Ref<Node> camera = SceneCameraMgr::Inst().camera()->GetNode();
    Ref<BasePlot> flight;
    int finished = 0;
    PlotMgr::Instance().Play(
        "Plot/Camera/MillFarm", 0.5f, [&finished] { ++finished; },
        [&flight](const Ref<BasePlot>& plot) { flight = plot; }, c.begin, c.end, 2);
    ASSERT_TRUE(RunUntil([&] { return bool(flight); }, 3));
    EXPECT_EQ(flight->animator->PointCount(), 3 + static_cast<int>(c.begin + c.end));
    // Where the camera stood when the flight began, if it was asked to come from there.
    const Vec3 stood = flight->GetNode()->Children()[0]->Position();
    RunFrames(1);
    EXPECT_LT(Distance(camera->Position(), c.begin == 1 ? stood : farmFrom), 1.5f)
        << "a time point matters only when held";
    RunSeconds(3.6f);
    EXPECT_EQ(finished, 0) << "the ride takes its four seconds";
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }, 1));
    EXPECT_LT(Distance(camera->Position(), c.end == 1 ? stood : farmTo), 0.5f);
    EXPECT_TRUE(flight);
    EXPECT_TRUE(Scene::FindNode("MillFarm")) << "it holds a while";
    RunSeconds(0.75f);
    EXPECT_FALSE(Scene::FindNode("MillFarm")) << "gone after its hold";
    line->Dispose();
  }
}

// While a map's plot waits for its map, a flight holds; it starts its time point after the map is there.
TEST_F(Plot, AFlightLoadedWhileTheMapLoadsStartsItsTimePointAfterTheMapIsThere) {
  const Ref<PlotTimeLine> line = Preview({});
  Plots().Delay = true;
  Ref<BasePlot> flight;
  PlotMgr::Instance().Play(
      "Plot/Camera/MillFarm", 0.5f, nullptr, [&flight](const Ref<BasePlot>& plot) { flight = plot; }, 1, 1, 1.5f);
  ASSERT_TRUE(RunUntil([&] { return bool(flight); }, 3));
  RunSeconds(1);
  EXPECT_FALSE(flight->animator->IsPlaying()) << "held while the map loads";
  EXPECT_EQ(flight->animator->PointCount(), 3);
  GameEvent::Inst().DispatchEvent(enumGameEvent::SceneLoad, 0);
  RunSeconds(1.2f);
  EXPECT_FALSE(flight->animator->IsPlaying());
  RunSeconds(0.5f);
  EXPECT_TRUE(flight->animator->IsPlaying()) << "its time point after the map is there";
  EXPECT_EQ(flight->animator->PointCount(), 5);
  flight->Dispose();
  line->Dispose();

  // A flight whose object is missing says so and calls back for nothing.
  PlotMgr::Instance().Play(
      "Plot/Camera/Nowhere", 1, [] { ADD_FAILURE() << "finished"; },
      [](const Ref<BasePlot>&) { ADD_FAILURE() << "initialised"; }, 0, 0, 0);
  RunSeconds(1);
  EXPECT_TRUE(Logged("plot/camera/nowhere"));
}

// The player is sent to the step's points, the next one as each is reached; with none, no route is asked for.
TEST_F(Plot, ThePlayerIsSentThroughTheStepsPointsInTurn) {
  const Vec3 here = PlayerAt();
  const Vec3& asked = MapFindCross::Inst().targetPoint;
  MapFindCross::Inst().targetPoint = kZero;
  PlotStepDB none = Step(EPlotStepType::PLAYERMOVE, 0);
  PlotStepDB walk = Step(EPlotStepType::PLAYERMOVE, 0.5f);
  walk.MovePoints().Add(At(here + Vec3(3, 0, 0)));
  walk.MovePoints().Add(At(here + Vec3(3, 0, 3)));
  const Ref<PlotTimeLine> line = Preview({none, walk});
  RunSeconds(0.3f);
  EXPECT_EQ(asked, kZero) << "no points, no route";
  ASSERT_TRUE(RunUntil([&] { return Distance(asked, here + Vec3(3, 0, 0)) < 0.01f; }, 1));
  EXPECT_EQ(MapFindCross::Inst().targetMapId, SceneMgr::Inst().json->mapID);
  // As the route finder says when the player arrives.
  GameEvent::Inst().DispatchEvent(enumGameEvent::ArrivedMapPoint, 0);
  RunFrames(2);
  EXPECT_LT(Distance(asked, here + Vec3(3, 0, 3)), 0.01f) << "then the next";
  line->Dispose();
}

// An animated object of a plot keeps still until the map is there, then its own animation and its flights play.
TEST_F(Plot, AnAnimatedObjectPlaysItsOwnAnimationOnceTheMapIsThere) {
  const Ref<Node> object = Node::Create("turning");
  const Ref<Animator> own = object->AddComponent<Animator>();
  const Ref<Node> part = Node::Create("part", object);
  const Ref<CameraPathPlayer> path = part->AddComponent<CameraPathPlayer>();
  path->playOnStart = false;
  const Ref<CameraAniStep> step = object->AddComponent<CameraAniStep>();
  Plots().Delay = true;
  step->Init(false);
  RunFrames(3);
  EXPECT_FALSE(own->IsEnabled()) << "still while the map loads";
  EXPECT_FALSE(part->IsActiveSelf());
  EXPECT_FALSE(path->animatedObject);
  Plots().Delay = false;
  RunFrames(2);
  EXPECT_TRUE(own->IsEnabled()) << "its animation shows its parts";
  EXPECT_EQ(path->animatedObject, SceneCameraMgr::Inst().camera()->GetNode());
  EXPECT_TRUE(path->playOnStart);

  // Loaded ahead, it stays still until a step plays it.
  step->Init(true);
  RunFrames(3);
  EXPECT_FALSE(own->IsEnabled());
}

}  // namespace
}  // namespace kelm
