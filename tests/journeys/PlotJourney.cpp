// A new role's first sight of Mill Farm and of Boarwood Vale: the farm's scene with Wenna walking and speaking, its
// skip, the count that keeps it from playing twice even after a new login, and the vale's camera flight after the
// map has loaded.
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/settings/SettingData.h"
#include "features/tasks/npc/NpcBubble.h"
#include "protocol/Character.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/Stage.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// The farm is an area that GameData::isInArea tests, whereas the vale is a map of its own, reached
// by a transfer. The gate lies inside the farm's area and the square outside it.
constexpr int kMillFarm = 240100003;
constexpr Vec3 kFarmGate{30, 0, 41};
constexpr Vec3 kSquare{60, 0, 52};
constexpr int kVale = 100002;
constexpr Vec3 kHuntersCamp{36, 0, 61};
// Scene nodes of the running plots. The number after the dash is the plot's id, which PlotSaveReq
// also carries.
constexpr char kFarmPlot[] = "plot-950100001";
constexpr char kValePlot[] = "plot-950100002";

// A speech bubble over a figure's head, which the world shows rather than the interface.
bool Bubbled(std::string_view text) {
  // Matches part of the text and takes hidden bubbles too; a check that a bubble is out of sight
  // must also ask whether its node is active.
  return Scene::FindComponents<NpcBubble>().Exists(
      [&](const Ref<NpcBubble>& bubble) { return bubble->m_talkContent->GetText().find(text) != std::string::npos; });
}
// The main screen's buttons.
bool MainScreenShown(TestPlayer& player) { return bool(player.Find("Bag")); }

// With no camera action at all the answer is false, so this also serves before a scene starts and
// after it ends.
bool Locked() { return SceneCameraMgr::Inst().action() && SceneCameraMgr::Inst().action()->locked; }
Ref<Player> Hero() { return ActorMgr::Inst().GetPlayerMain(); }

// Wenna, as the plot names its figure.
bool WennaStands() {
  const Ref<Stage> stage = Stage::inst();
  for (int i = 0; i < stage->childCount(); ++i) {
    const Ref<DisplayObject> child = stage->GetChildAt(i);
    // A child may not have its game object yet, hence the test before the name is read.
    if (child && child->loadGameObject() && child->loadGameObject()->Name() == "1") return true;
  }
  return false;
}

class NewTraveller : public LoggingIn {
 protected:
  // The switch is set before EnterWorld so that the role already comes in as one that sees the
  // plots.
  NewTraveller() {
    server.State<Accounts>().newRolesSeeThePlots = true;
    EnterWorld();
    server.Mute<OpenPlaneReq>();
  }
  SandboxWorld& World() { return SandboxWorld::Of(server); }
  // The position is corrected on the server, and the client learns of it some frames later, so the
  // walk counts as done only when the client itself places the hero in the area.
  void WalkIntoTheFarm() {
    World().CorrectPlayer(kFarmGate);
    ASSERT_TRUE(RunUntil([] { return GameData::isInArea(kMillFarm); }, 5));
  }
  void LeaveTheFarm() {
    World().CorrectPlayer(kSquare);
    ASSERT_TRUE(RunUntil([] { return !GameData::isInArea(kMillFarm); }, 5));
  }
  // Checks the present moment without waiting, so call it only once the plot has ended. It covers
  // the camera, the main screen, the skip window, Wenna's figure and the hero's movement.
  void ExpectTheScreenBack() {
    EXPECT_FALSE(PlotTimeLine::IsRun);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(MainScreenShown(player));
    EXPECT_FALSE(player.Shows(WinID::PlotSkip));
    EXPECT_FALSE(WennaStands());
    EXPECT_TRUE(Hero()->CanRockerMove(false));
  }
};

JOURNEY(NewTraveller, PlotOnEnteringMillFarmShowsWennaWalkingAndSpeakingThenGivesTheScreenBack) {
  WalkIntoTheFarm();
  ASSERT_TRUE(RunUntil([] { return PlotTimeLine::IsRun; }, 2));
  // The plot's id and its count, sent while the scene still runs: the viewing is counted at the
  // start, not at the end.
  EXPECT_EQ(server.Expect<PlotSaveReq>().strSave(), "950100001:1");
  ASSERT_TRUE(RunUntil(Locked, 5)) << "the scene opens once its steps are read";
  EXPECT_FALSE(MainScreenShown(player)) << "the main screen hides";
  EXPECT_TRUE(Locked());
  EXPECT_FALSE(Hero()->CanRockerMove(false));
  EXPECT_FALSE(UIMgr::Inst().canShortKey(WinID::Package));
  ASSERT_TRUE(RunUntil(WennaStands, 3));

  const Ref<PlotTimeLine> plot = Scene::FindNode(kFarmPlot)->GetComponent<PlotTimeLine>();
  // Key 1 is the same figure that WennaStands finds by the name "1".
  const Ref<Node> wenna = plot->EntityDict[1].L->loadGameObject();
  // Taken before the wait for the bubble, so the distance checked below includes what she walks in
  // the meantime.
  const Vec3 from = wenna->Position();
  ASSERT_TRUE(RunUntil([&] { return Bubbled("Who comes down my lane?"); }, 3));
  player.Shot("plot-farm-bubble");
  EXPECT_GT(Distance(wenna->Position(), from), 1) << "she walks down the lane";

  ASSERT_TRUE(RunUntil([&] { return player.Sees("Ah, Aldric! You come just as the moonpetals open."); }, 4));
  EXPECT_TRUE(player.Sees("Wenna"));
  // She walks at the foot of the screen, so a bubble still over her head would stand under the dialog's panel.
  EXPECT_FALSE(Scene::FindComponents<NpcBubble>().Exists([](const Ref<NpcBubble>& bubble) {
    return bubble->GetNode()->IsActiveInHierarchy() &&
           bubble->m_talkContent->GetText().find("Who comes down my lane?") != std::string::npos;
  })) << "her bubble outlasts the moment the dialog opens";
  player.Shot("plot-farm-dialog");
  const Ref<Animator> moves = wenna->GetComponentInChildren<Animator>();
  ASSERT_TRUE(RunUntil([&] { return moves->CurrentState().name == "leisure"; }, 4))
      << "at the end of the lane she rests";
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Spring at the farm"); }, 6));
  RunSeconds(1.2f);
  player.Shot("plot-farm-caption");

  ASSERT_TRUE(RunUntil([] { return !PlotTimeLine::IsRun; }, 8));
  // The scene is cleared away over the next frames, so the screen is checked two frames after the
  // run ends.
  RunFrames(2);
  ExpectTheScreenBack();
  EXPECT_FALSE(Scene::FindNode(kFarmPlot));
}

JOURNEY(NewTraveller, PlotSkipOffersItselfAfterSixSecondsAndEndsTheSceneAtOnce) {
  WalkIntoTheFarm();
  ASSERT_TRUE(RunUntil(Locked, 5));
  // Five seconds without the button and then at most two more put its appearance between five and
  // seven seconds after the lock.
  RunSeconds(5);
  EXPECT_FALSE(player.Shows(WinID::PlotSkip));
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::PlotSkip); }, 2));
  player.Shot("plot-skip");
  player.Tap("Skip");
  // No frames are run in between: the tap itself must bring everything back.
  ExpectTheScreenBack();
  EXPECT_FALSE(player.Sees("Spring at the farm"));
  // Skip stands over the minimap, which comes back with the main screen under the lifted finger.
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::MapUI)) << "the tap on Skip opens the map";
}

// A role that walks there by the map leaves it open: the scene holds it, and gives it back as it was.
JOURNEY(NewTraveller, PlotHoldsTheMapThatWasOpenAndGivesItBack) {
  // The map must be open before the walk, since the case is about a window that the scene finds
  // already there.
  player.Open(WinID::MapUI);
  WalkIntoTheFarm();
  ASSERT_TRUE(RunUntil(Locked, 5));
  EXPECT_FALSE(player.Shows(WinID::MapUI)) << "the scene covers the map";
  // Eight seconds leave room for the six that pass before Skip is offered.
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::PlotSkip); }, 8));
  player.Tap("Skip");
  RunSeconds(1);
  EXPECT_TRUE(player.Shows(WinID::MapUI));
  EXPECT_FALSE(Locked());
  player.Close(WinID::MapUI);
  EXPECT_TRUE(MainScreenShown(player));
}

JOURNEY(NewTraveller, PlotSeenOnceDoesNotPlayAgainNotEvenAfterANewLogin) {
  WalkIntoTheFarm();
  ASSERT_TRUE(RunUntil([] { return PlotTimeLine::IsRun; }, 2));
  // Nobody taps Skip here, so the plot runs to its own end and the count is tested for a scene
  // seen in full.
  ASSERT_TRUE(RunUntil([] { return !PlotTimeLine::IsRun; }, 20));
  // Expect takes this request off the record, so the Unexpected count at the end sees only a
  // second save.
  EXPECT_EQ(server.Expect<PlotSaveReq>().strSave(), "950100001:1");
  // The server must have handled the save before the role's stored plots are read.
  server.Settle();
  EXPECT_EQ(Role().info.strPlot(), "950100001:1");

  // The plot starts on entering the area, so the hero has to leave before a second entry can test
  // anything.
  LeaveTheFarm();
  WalkIntoTheFarm();
  RunSeconds(1);
  EXPECT_FALSE(PlotTimeLine::IsRun);

  // The new login starts from the role as the server kept it, which shows that the count outlives
  // the client's session.
  EnterAgainAs(Role());
  WalkIntoTheFarm();
  RunSeconds(1);
  EXPECT_FALSE(PlotTimeLine::IsRun);
  EXPECT_EQ(server.Unexpected<PlotSaveReq>(), 0);
}

JOURNEY(NewTraveller, PlotOfBoarwoodValeWaitsForTheMapThenFliesTheCameraAndHandsItBack) {
  World().Transfer(kVale, kHuntersCamp);
  // The run begins while the map may still be loading, so the camera and the screen are examined
  // only after IsInWorld holds and half a second has passed.
  ASSERT_TRUE(RunUntil([] { return PlotTimeLine::IsRun; }, 10));
  ASSERT_TRUE(RunUntil([] { return IsInWorld(); }));
  RunSeconds(0.5f);
  EXPECT_TRUE(Locked());
  EXPECT_FALSE(MainScreenShown(player));
  EXPECT_FALSE(Hero()->CanRockerMove(false));
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  ASSERT_TRUE(camera);
  RunSeconds(2);
  // Measured against the hero's own height, so the ground level of the camp doesn't matter.
  EXPECT_GT(camera->GetNode()->Position().y, Hero()->GetPosition().y + 9) << "the camera flies over the woods";
  player.Shot("plot-vale-flight");
  EXPECT_FALSE(Scene::FindNode(kValePlot)->GetComponent<PlotTimeLine>()->Skip) << "no skip the first time";
  EXPECT_EQ(AudioMgr::Inst().volume(), 0) << "the vale's plot silences the music";
  EXPECT_TRUE(RunUntil([] { return !Scene::FindNode("ValeFlight"); }, 6)) << "the flight's object goes after its hold";
  // The flight's object goes before the plot does: its removal alone must not end the run or hand
  // back the camera.
  EXPECT_TRUE(PlotTimeLine::IsRun);

  ASSERT_TRUE(RunUntil([] { return !PlotTimeLine::IsRun; }, 15));
  RunFrames(2);
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(MainScreenShown(player));
  EXPECT_TRUE(Hero()->CanRockerMove(false));
  EXPECT_TRUE(UIMgr::Inst().canShortKey(WinID::Package));
  // Guards the next comparison, which would also pass with silent music if the player's setting
  // were 0.
  EXPECT_GT(AudioMgr::Inst().volume(), 0);
  EXPECT_EQ(AudioMgr::Inst().volume(), SettingData::Inst().volume) << "the music comes back as the player set it";
}

}  // namespace
}  // namespace kelm
