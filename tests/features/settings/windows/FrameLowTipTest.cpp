// The tip that slow frames bring up, its ladder of optimisations and the guide that marks its buttons.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "config/tables/Constant.h"
#include "config/tables/Guide.h"
#include "config/tables/Map.h"
#include "engine/platform/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/emblems/UIFightPower.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/settings/ChangeGraphicQualityGuideMgr.h"
#include "features/settings/PerformanceCheck.h"
#include "features/settings/SettingData.h"
#include "features/settings/windows/FrameLowTipUIMgr.h"
#include "hud/loading/LoadingMgr.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kField = 100002;

SWEEP_WINDOW(FrameLowTip) {
  // The countdown shows from the first tick.
  return nullptr;
}

SettingData& Settings() { return SettingData::Inst(); }
ChangeGraphicQualityGuideMgr& Guide() { return ChangeGraphicQualityGuideMgr::Inst(); }

class FrameLowTip : public InWorld {
 protected:
  bool Shown() { return player.Shows(WinID::FrameLowTip); }
  Ref<FrameLowTipUIMgr> Tip() { return player.Window<FrameLowTipUIMgr>(WinID::FrameLowTip); }
  // Collects the alerts of one step of the ladder; the last of them is in the system chat too.
  std::string Step() {
    Tip()->ProgressOptimize();
    const std::string alert = player.Alert();
    const auto& system = ChatMgr::Inst().SystemLibrary();
    EXPECT_GT(system->GetItemCount(), 0);
    if (system->GetItemCount() > 0) EXPECT_EQ(system->GetItemAtIndex(system->GetItemCount() - 1)->text, alert);
    return alert;
  }
};

TEST_F(FrameLowTip, SixSecondsOfSlowFramesOfferItAndItsGuide) {
  Ref<PerformanceCheck> check = Node::Create("Check")->AddComponent<PerformanceCheck>();
  // Off screen and headless the frames are drawn on demand: their length says nothing of the graphics.
  for (int frame = 0; frame < 28; ++frame) FrameLoop::Step(0.25f);
  EXPECT_FALSE(Shown());
  for (int frame = 0; frame < 24; ++frame) check->Measure(0.25f);
  check->Measure(5.5f);  // A pause, not a slow frame.
  EXPECT_FALSE(Shown());
  check->Measure(0.05f);  // A fast frame starts the count again, from its own length.
  for (int frame = 0; frame < 23; ++frame) check->Measure(0.25f);
  EXPECT_FALSE(Shown());
  check->Measure(0.25f);
  ASSERT_TRUE(Shown());
  player.Tap("CancelBtn");
  // It asks once while the program runs: a game that stays slow, here or on another map, does not bring it back.
  for (int frame = 0; frame < 60; ++frame) check->Measure(0.25f);
  EXPECT_FALSE(Shown()) << "Later came back";
  SandboxWorld::Of(server).Transfer(kField, {60, 0, 52});
  Await("the field", [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kField; });
  Await("the loading screen to go", [] { return !LoadingMgr::Inst().Covers(); });
  check = Node::Create("Check")->AddComponent<PerformanceCheck>();  // the last map's went with it
  for (int frame = 0; frame < 60; ++frame) check->Measure(0.25f);
  EXPECT_FALSE(Shown()) << "another map asked again";
  FrameLowTipUIMgr::asked = false;  // as if the program had started again
  // A frame of exactly five seconds still counts, and so does one of exactly a slow frame's length.
  check->Measure(0.05f);
  check->Measure(5);
  check->Measure(1 / PerformanceCheck::fpsMin);
  EXPECT_FALSE(Shown());
  check->Measure(0.9f);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Guide().isGuiding);
  EXPECT_EQ(Guide().guideEffects.Count(), 2);

  RunSeconds(0.6f);
  // Each rectangle frames its button itself, as the row sizes it, not the button with the highlights hung on it,
  // and the frames of the two neighbouring buttons stay apart.
  const Ref<Node> rect = player.Find("SureBtn/GuideRect");
  ASSERT_TRUE(rect);
  const List<Ref<Sprite>> frames = rect->GetComponentsInChildren<Sprite>();
  ASSERT_FALSE(frames.IsEmpty());
  EXPECT_EQ(frames[0]->Dimensions(), Vec2(158, 52));
  const Ref<Node> otherRect = player.Find("OptimizeBtn/GuideRect");
  ASSERT_TRUE(otherRect);
  const Node& window = *Tip()->GetNode();
  EXPECT_LT(SubtreeBounds(*rect, window).Max().x, SubtreeBounds(*otherRect, window).Min().x);
  EXPECT_TRUE(player.Sees("Or choose them yourself"));
  EXPECT_TRUE(player.Sees("Lower the graphics at once"));
  EXPECT_THAT(player.Texts(WinID::FrameLowTip), testing::Contains(HasSubstr("Later 10s")));
  EXPECT_THAT(player.Texts(WinID::FrameLowTip), testing::Contains("Optimise"));
  player.Shot("frame-low-tip");
  // The frame and the words lie in front of the tip's own window, not hidden behind it.
  const float windowZ = window.Position().z;
  for (const char* part : {"SureBtn/GuideRect", "SureBtn/GuideWord", "OptimizeBtn/GuideWord"})
    EXPECT_LT(player.Find(part)->Position().z, windowZ) << part;

  // The guide holds the tip back until it is cleared.
  player.Tap("CancelBtn");
  EXPECT_FALSE(Guide().isGuiding);
  EXPECT_FALSE(player.Find("SureBtn/GuideRect"));
}

TEST_F(FrameLowTip, TheGuideWaitsForItsTargetsAndMarksThemWithinHalfASecond) {
  ConfigMgr::GetGuideBitemCfg(ChangeGraphicQualityGuideMgr::performanceSettingGuide)->wordsdir = 0;
  Guide().StartGuide();
  RunSeconds(2);
  EXPECT_TRUE(Guide().isGuiding);
  EXPECT_FALSE(Guide().guideEffects[0]->hasCreated);

  player.Open(WinID::FrameLowTip);
  RunSeconds(0.5f);
  EXPECT_TRUE(player.Find("SureBtn/GuideRect"));
  // Later rounds of the guide leave a marked button as it is.
  RunSeconds(1.1f);
  const List<Ref<Node>> marks = player.Find("SureBtn")->Children();
  EXPECT_EQ(std::ranges::count(marks, std::string("GuideRect"), [](const Ref<Node>& n) { return n->Name(); }), 1);
  EXPECT_FALSE(player.Find("SureBtn/GuideWord"));  // The row asks for no words.
  EXPECT_TRUE(player.Find("OptimizeBtn/GuideWord"));

  Guide().ClearData();
  EXPECT_FALSE(player.Find("OptimizeBtn/GuideWord"));
  EXPECT_FALSE(player.Find("SureBtn/GuideRect"));
  Guide().ClearData();  // An idle guide stays idle.
  EXPECT_FALSE(Guide().isGuiding);
  EXPECT_TRUE(Guide().guideEffects.IsEmpty());
}

TEST_F(FrameLowTip, OpensOnlyWhenItCanHelpAndNothingElseGoesOn) {
  Settings().graphicQuality = 0;
  FrameLowTipUIMgr::numberCurrent = 99;  // The count of the last attempt: each attempt counts afresh.
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown());  // The lowest level, and few players.
  // As many players as the limit still leave nothing to offer; one more is a crowd.
  const int drawn = ActorMgr::Inst().getPlayerModelCount();
  FrameLowTipUIMgr::numberLimited = drawn;
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown());
  FrameLowTipUIMgr::numberLimited = drawn - 1;
  FrameLowTipUIMgr::TryOpen();
  EXPECT_TRUE(Shown());
  player.Tap("CancelBtn");
  FrameLowTipUIMgr::asked = false;  // as if the program had started again

  Settings().graphicQuality = 1;
  NewGuideManager::Instance().IsRun = true;
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown());
  NewGuideManager::Instance().IsRun = false;
  player.Open(WinID::SystemSetting);
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown());
  player.Close(WinID::SystemSetting);
  // Nor in an instance, with its window closed.
  const Row<MapMapConfig> town = SceneMgr::Inst().mapConfig;
  SceneMgr::Inst().mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown());
  SceneMgr::Inst().mapConfig = town;

  RunSeconds(2);  // past the quiet after the last tap
  FrameLowTipUIMgr::TryOpen();
  ASSERT_TRUE(Shown());
  player.Tap("m_checkBox").Tap("CancelBtn");
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown());
}

// A tap may have a second one coming, which a tip opened between them would take, and the better-equipment prompt,
// shown or waiting for the fight to end, goes first: the tip waits for a quiet moment without either.
TEST_F(FrameLowTip, ItWaitsForAQuietMomentAfterATapAndForTheBetterEquipmentPrompt) {
  Settings().graphicQuality = 3;
  Input::Post(MouseButtonEvent{MouseButton::Left, true});
  RunFrames(1);
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown()) << "over a held press";
  Input::Post(MouseButtonEvent{MouseButton::Left, false});
  RunSeconds(1);
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown()) << "between two taps";

  GameData::player()->IsFightState = true;
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(20)));
  server.Settle();
  ASSERT_TRUE(BagOperateDataMgr::Inst().GetBagItemFromList());
  GameData::player()->IsFightState = false;
  RunSeconds(2);
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown()) << "over the better equipment";
  ASSERT_TRUE(player.CanTap("Wear"));
  player.Tap("Close");
  RunSeconds(2.1f);
  FrameLowTipUIMgr::TryOpen();
  EXPECT_TRUE(Shown());
}

// On a slow machine the tip's window comes some frames after it is asked for. A window on its way is no moment to ask,
// nor is a loading screen still over a map that has come in (it would hide the tip as it counted down), and a tap or a
// window that comes before the tip does keeps it away, as Later would.
TEST_F(FrameLowTip, ATapOrAWindowThatComesBeforeItKeepsItAway) {
  Settings().graphicQuality = 3;
  LoadingMgr::Inst().SetGameObjectActive(true);
  ASSERT_TRUE(LoadingMgr::Inst().Covers());
  FrameLowTipUIMgr::TryOpen();
  player.Settle();
  EXPECT_FALSE(Shown()) << "under the loading screen";
  LoadingMgr::Inst().SetGameObjectActive(false);
  ASSERT_FALSE(LoadingMgr::Inst().Covers());
  UIMgr::Inst().Open(WinID::Package);
  FrameLowTipUIMgr::TryOpen();
  player.Settle();
  EXPECT_FALSE(Shown()) << "over a window on its way";
  player.Close(WinID::Package);
  RunSeconds(2.1f);
  FrameLowTipUIMgr::TryOpen();
  Input::Post(MouseButtonEvent{MouseButton::Left, true});
  RunFrames(1);
  Input::Post(MouseButtonEvent{MouseButton::Left, false});
  player.Settle();
  EXPECT_FALSE(Shown()) << "over a tap";
  EXPECT_FALSE(Guide().isGuiding) << "its marks go with it";
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown()) << "it has asked";
}

// A window that the player opens after the tip was asked for, and before its own window came, keeps it away too.
TEST_F(FrameLowTip, AWindowOpenedBeforeItsOwnCameKeepsItAway) {
  Settings().graphicQuality = 3;
  FrameLowTipUIMgr::TryOpen();
  UIMgr::Inst().Open(WinID::Package);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Package));
  EXPECT_FALSE(Shown()) << "over the bag";
  EXPECT_FALSE(Guide().isGuiding) << "its marks go with it";
}

// A window that hides the main screen stands open though the opened-window test leaves it out (the bag, opened by
// its key): the tip does not open over it, and comes once it has closed.
TEST_F(FrameLowTip, ItDoesNotOpenOverTheBag) {
  Settings().graphicQuality = 3;
  UIMgr::Inst().Open(WinID::Package);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Package));
  RunSeconds(2.1f);
  FrameLowTipUIMgr::TryOpen();
  player.Settle();
  EXPECT_FALSE(Shown()) << "over the bag";
  player.Close(WinID::Package);
  RunSeconds(2.1f);
  FrameLowTipUIMgr::TryOpen();
  player.Settle();
  EXPECT_TRUE(Shown());
}

// The frames of a map that loads are slow by nature: those under the loading screen count for nothing, and the tip
// comes only after six seconds of slow frames with the map in sight.
TEST_F(FrameLowTip, SlowFramesUnderTheLoadingScreenCountForNothing) {
  const Ref<PerformanceCheck> check = Node::Create("Check")->AddComponent<PerformanceCheck>();
  LoadingMgr::Inst().SetGameObjectActive(true);
  for (int frame = 0; frame < 40; ++frame) check->Measure(0.25f);
  LoadingMgr::Inst().SetGameObjectActive(false);
  player.Settle();
  EXPECT_FALSE(Shown());
  for (int frame = 0; frame < 20; ++frame) check->Measure(0.25f);
  EXPECT_FALSE(Shown()) << "five seconds after the loading screen";
  for (int frame = 0; frame < 5; ++frame) check->Measure(0.25f);
  EXPECT_TRUE(Shown());
}

// Silence is no answer: untouched, the tip counts Later down and closes as Later does, changing nothing, and the game
// that stays slow does not bring it back.
TEST_F(FrameLowTip, UntouchedItClosesAsLaterAndChangesNothing) {
  Settings().graphicQuality = 3;
  FrameLowTipUIMgr::TryOpen();
  ASSERT_TRUE(Shown());
  // Slow frames are why it opens: its first picture already reads the countdown, not a blank button.
  EXPECT_THAT(player.Texts(WinID::FrameLowTip), testing::Contains(HasSubstr("Later 10s")));
  RunSeconds(10.5f);
  EXPECT_TRUE(Shown());
  EXPECT_THAT(player.Texts(WinID::FrameLowTip), testing::Contains(HasSubstr("Later 0s")));
  RunSeconds(1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Settings().hideOtherSkillState);
  EXPECT_FALSE(Settings().hideOtherBuffState);
  EXPECT_EQ(Settings().graphicQuality, 3);
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(Settings().guidePerformanceSetting);
  EXPECT_FALSE(Settings().guideSystemSettingOptimize);
  EXPECT_FALSE(Guide().isGuiding) << "its marks go with it";
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown()) << "it asked again";
  FrameLowTipUIMgr::asked = false;  // as if the program had started again
  FrameLowTipUIMgr::TryOpen();
  EXPECT_TRUE(Shown());
}

// A piece worn while the tip counts down changes the fight power: the tip is a question that answers itself, so its
// buttons stay in front of that notice and of the others.
TEST_F(FrameLowTip, ItsButtonsStandInFrontOfTheNotices) {
  FrameLowTipUIMgr::TryOpen();
  ASSERT_TRUE(Shown());
  UIFightPower::Show(120, 148);
  ASSERT_TRUE(RunUntil([] {
    const Ref<Node> power = Scene::FindNode("UIFightPower");
    return power && power->IsActiveInHierarchy();
  }));
  const Ref<Node> power = Scene::FindNode("UIFightPower");
  for (const Ref<Button>& button : Tip()->GetNode()->GetComponentsInChildren<Button>()) {
    for (const Ref<Graphic>& graphic : power->GetComponentsInChildren<Graphic>()) {
      if (!graphic->IsShown()) continue;
      EXPECT_LT(button->GetNode()->Position().z, graphic->GetNode()->Position().z)
          << button->GetNode()->Name() << " is behind " << graphic->GetNode()->Name();
    }
  }
}

// A walk on the map is the player's order: the tip does not come over it, the walk goes on, and the tip comes once she
// stands.
TEST_F(FrameLowTip, AWalkIsNoMomentToAskAndGoesOnToItsEnd) {
  const Ref<Player> hero = GameData::player();
  const Vec3 road{66, 0, 60};
  hero->SetPosition(road);
  ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, road + Vec3(12, 0, 0), enumCallModule::None));
  RunFrames(2);
  ASSERT_TRUE(hero->IsMove());
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown()) << "over the walk";
  RunFrames(2);
  EXPECT_TRUE(hero->IsMove()) << "the walk goes on";
  ASSERT_TRUE(RunUntil([&] { return !hero->IsMove() && !PlayerAction::Has(PlayerAction::enum_mapfind); }, 10));
  EXPECT_GT(Distance(hero->GetPosition(), road), 10.0f) << "the walk came to its end";
  FrameLowTipUIMgr::TryOpen();
  EXPECT_TRUE(Shown()) << "once she stands";
}

// A player who goes on past the tip has left it unanswered: once she sets out, on the tracker's walk into a talk or
// into a talk with someone at her side, it closes as Later does, and the talk comes without it over it.
TEST_F(FrameLowTip, APlayerWhoGoesOnPastItIntoATalkLeavesItAsLater) {
  constexpr int kEdda = 140100004;
  Settings().graphicQuality = 3;
  // From the square, and then again from Edda's side, where the first talk left her.
  for (const bool walks : {true, false}) {
    SCOPED_TRACE(walks ? "the walk there" : "at her side");
    FrameLowTipUIMgr::asked = false;  // as if the program had started again
    FrameLowTipUIMgr::TryOpen();
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(MapFindCross::Inst().StartNpc(kEdda, 0, 0));
    RunFrames(2);
    if (walks) {
      EXPECT_TRUE(GameData::player()->IsMove());
      EXPECT_FALSE(Shown()) << "it stayed as she set out";
    }
    Await("the talk", [this] { return player.Shows(WinID::NPC); });
    EXPECT_FALSE(Shown());
    // Nor does a tip asked for just before the talk, whose window arrives only once the talk is up.
    FrameLowTipUIMgr::offered = true;
    UIMgr::Inst().Open(WinID::FrameLowTip);
    EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::FrameLowTip)) << "it came over the talk";
    EXPECT_FALSE(Guide().isGuiding) << "its marks go with it";
    EXPECT_EQ(Settings().graphicQuality, 3);
    EXPECT_FALSE(Settings().hideOtherSkillState);
    FrameLowTipUIMgr::TryOpen();
    EXPECT_FALSE(Shown()) << "it has asked";
    player.Close(WinID::NPC);
    RunSeconds(2.1f);  // past the quiet after the last tap
  }
}

// In a fight, while a plot plays its scene, or while the player reads a window over the world (the chat that a tap
// on its strip opened), the tip does not ask, and an open one does not go: its countdown stands still until the
// moment is over, and goes on from there.
// A fight, a plot or a window over the world is no moment to ask; once asked, the count goes on through them, and its
// end closes the tip as Later does, changing nothing.
TEST_F(FrameLowTip, AFightAPlotOrAWindowIsNoMomentToAskAndTheCountGoesOnThroughThem) {
  struct Moment {
    const char* what;
    std::function<void(bool)> set;
  };
  const Moment moments[] = {
      {"a fight", [](bool on) { GameData::player()->IsFightState = on; }},
      {"a plot", [](bool on) { PlotTimeLine::IsRun = on; }},
      {"the chat", [this](bool on) { on ? player.Open(WinID::Chat) : player.Close(WinID::Chat); }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.what);
    FrameLowTipUIMgr::asked = false;  // as if the program had started again
    moment.set(true);
    FrameLowTipUIMgr::TryOpen();
    EXPECT_FALSE(Shown());
    moment.set(false);
    FrameLowTipUIMgr::TryOpen();
    ASSERT_TRUE(Shown());
    RunSeconds(3.5f);
    moment.set(true);
    RunSeconds(2);
    EXPECT_THAT(player.Texts(WinID::FrameLowTip), testing::Contains(HasSubstr("Later 5s"))) << "the count goes on";
    RunSeconds(9);
    EXPECT_FALSE(Shown());
    moment.set(false);
    EXPECT_FALSE(Settings().hideOtherSkillState) << "untouched afterwards, it changed something";
  }
}

TEST_F(FrameLowTip, EachButtonMarksItsStepOfTheGuideForGood) {
  FrameLowTipUIMgr::TryOpen();
  player.Tap("Settings");
  EXPECT_FALSE(Shown()) << "the tip gives way to the settings";
  EXPECT_FALSE(Guide().isGuiding) << "and its marks go with it";
  EXPECT_TRUE(player.Shows(WinID::SystemSetting));
  EXPECT_TRUE(player.Sees("View distance"));
  EXPECT_TRUE(Settings().guidePerformanceSetting);
  player.Close(WinID::SystemSetting);

  FrameLowTipUIMgr::asked = false;  // as if the program had started again
  RunSeconds(2);                    // past the quiet after the last tap
  FrameLowTipUIMgr::TryOpen();
  ASSERT_EQ(Guide().guideEffects.Count(), 1);
  EXPECT_EQ(Guide().guideEffects[0]->guideData->id, ChangeGraphicQualityGuideMgr::optimizeSettingGuide);
  player.Tap("OptimizeBtn");
  EXPECT_FALSE(Shown()) << "the answer closes the tip";
  EXPECT_TRUE(Settings().guideSystemSettingOptimize);
  EXPECT_TRUE(Settings().hideOtherSkillState);
  // It has asked: it does not come back to ask for the next step a minute later.
  FrameLowTipUIMgr::TryOpen();
  EXPECT_FALSE(Shown());

  Guide().StartGuide();
  EXPECT_FALSE(Guide().isGuiding);
}

TEST_F(FrameLowTip, TheLadderGoesFromPlayersToLevelsToEffects) {
  SettingData& settings = Settings();
  settings.sameScreenNumber = 100;
  settings.graphicQuality = 3;
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 130100228, .constantdata = 4});  // Read as the tip is made.
  FrameLowTipUIMgr::TryOpen();
  player.Tap("CancelBtn");
  FrameLowTipUIMgr::numberCurrent = 30;
  EXPECT_EQ(Step(), "Players drawn nearby: from 100 to 25.");
  EXPECT_EQ(settings.sameScreenNumber, 25);

  // As many players as the limit are not a crowd.
  FrameLowTipUIMgr::numberCurrent = FrameLowTipUIMgr::numberLimited;
  EXPECT_EQ(Step(), "The graphics are now at high.");
  for (const int level : {settings.graphicQuality.get(), settings.sightDistance.get(), settings.effectDetail.get(),
                          settings.actorDetail.get(), settings.sceneQuality.get(), settings.pixelQuality.get(),
                          settings.waterWaveDetail.get()}) {
    EXPECT_EQ(level, 2);
  }
  EXPECT_EQ(Step(), "The graphics are now at medium.");
  EXPECT_EQ(Step(), "Other players' skill and buff effects are hidden.");
  EXPECT_TRUE(settings.hideOtherSkillState && settings.hideOtherBuffState);

  // The last of three announcements.
  EXPECT_EQ(Step(), "Your own skill and buff effects are hidden.");
  EXPECT_EQ(settings.graphicQuality, 0);
  EXPECT_EQ(settings.sameScreenNumber, 0);
  EXPECT_TRUE(settings.hideSelfSkillState && settings.hideSelfBuffState);

  // Nothing is left to lower.
  RunSeconds(5);
  EXPECT_EQ(Step(), "The graphics are now at low.");
  EXPECT_EQ(settings.sameScreenNumber, 0);

  // Half of a pair hidden by hand counts as not hidden.
  settings.hideOtherSkillState = false;
  EXPECT_EQ(Step(), "Other players' skill and buff effects are hidden.");
  settings.hideSelfSkillState = false;
  EXPECT_EQ(Step(), "Your own skill and buff effects are hidden.");
  EXPECT_TRUE(settings.hideSelfSkillState && settings.hideSelfBuffState);
}

// A Later tapped while the chat stands over the world is an answer like any other.
TEST_F(FrameLowTip, LaterOverTheChatChangesNothing) {
  FrameLowTipUIMgr::TryOpen();
  ASSERT_TRUE(Shown());
  RunSeconds(4.5f);
  player.Tap("Lines/Open");
  ASSERT_TRUE(player.Shows(WinID::Chat));
  RunSeconds(2);
  ASSERT_TRUE(Shown()) << "it still counts";
  player.Tap("CancelBtn");
  EXPECT_FALSE(Shown());
  player.Close(WinID::Chat);
  RunSeconds(12);
  EXPECT_FALSE(Settings().hideOtherSkillState);
  EXPECT_EQ(player.Alert(), "");
  const auto& system = ChatMgr::Inst().SystemLibrary();
  for (int i = 0; i < system->GetItemCount(); ++i)
    EXPECT_THAT(system->GetItemAtIndex(i)->text, Not(HasSubstr("hidden")));
}

TEST_F(FrameLowTip, NotAgainAndLaterChangeNothing) {
  Settings().graphicQuality = 3;
  FrameLowTipUIMgr::TryOpen();
  ASSERT_TRUE(Shown());
  player.Tap("Not again until I restart");
  EXPECT_TRUE(FrameLowTipUIMgr::noFrameLowTipThisLogin) << "the words tick the box";
  player.Tap("CancelBtn");
  RunSeconds(12);
  EXPECT_EQ(Settings().graphicQuality, 3);
  EXPECT_FALSE(Settings().hideOtherSkillState);
  EXPECT_EQ(player.Alert(), "");
}

}  // namespace
}  // namespace kelm
