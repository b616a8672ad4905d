// The main screen, played as a player would.
#include <algorithm>
#include <vector>

#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Skill.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/ClippedSprite.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "hud/mapinfo/ChoiceLineUI.h"
#include "hud/minimap/MiniMap.h"
#include "hud/prompts/MainTipsMgr.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/hud/maps/MapScreens.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Plays the main screen against a sandbox server: taps and raw touches go in, and texts, nodes,
// client managers and the server's own records are read back. The steps of the long journey are
// methods of the fixture, run in one world, and later ones lean on what earlier ones leave, such
// as the hero standing still or the health at 300 of 400. The shorter tests each start from a
// fresh fixture and look at screen shapes, the row under the portrait and the buff icons.
class MainScreen : public InWorld {
 protected:
  static constexpr int kIronhide = 150100003;  // 3000 health in three sections.
  static constexpr int kBoar = 150100001;

  // The frames after each event let the screen handle one phase before the next is posted. The
  // finger's number keeps two touches apart, so one can hold the joystick while the other presses
  // a button.
  static void Touch(int finger, TouchPhase phase, Vec2 place) {
    Input::Post(TouchEvent{finger, phase, place});
    RunFrames(3);
  }

  // Sends one notice for each function and does not wait, so callers let time pass or settle the
  // server before they look at the result.
  void Unlock(std::initializer_list<uint32_t> functions) {
    for (const uint32_t function : functions) {
      FunctionUnlockNotify notice;
      notice.mutable_data().set_functionId(function);
      notice.mutable_data().set_isUnlock(true);
      server.Push(notice);
    }
  }

  void WalkByJoystick() {
    const Vec3 start = GameData::player()->GetPosition();
    const Vec2 pad = ScreenPointOf(*player.Find("Joystick/Pad"));
    Touch(0, TouchPhase::Began, pad);
    Touch(0, TouchPhase::Moved, pad + Vec2(0, 200));
    RunSeconds(0.5f);
    // The finger went 200 up, but the knob stops at the rim of the pad, 65 from its middle.
    EXPECT_NEAR(player.Find("Knob")->LocalPosition().y, 65, 0.5f);
    EXPECT_GT(glm::distance(GameData::player()->GetPosition(), start), 2);

    // Another finger is free to press a button meanwhile.
    const Vec2 fold = ScreenPointOf(*player.Find("FoldChat"));
    Touch(1, TouchPhase::Began, fold);
    Touch(1, TouchPhase::Ended, fold);
    EXPECT_FALSE(player.Sees("Each channel keeps")) << "the chat strip is folded away";
    EXPECT_FALSE(player.Find("FoldChat")) << "the one button gives way to the other";
    EXPECT_TRUE(GameData::player()->IsMove());

    Touch(0, TouchPhase::Ended, pad);
    EXPECT_FALSE(GameData::player()->IsMove());
    player.Tap("UnfoldChat");
    EXPECT_TRUE(player.Sees("Each channel keeps"));
    EXPECT_FALSE(player.Find("UnfoldChat"));
    EXPECT_TRUE(player.Find("FoldChat"));
  }

  void FollowOnTheMinimap() {
    // The place is taken before the wait, so the hero must be standing still; WalkByJoystick ends
    // by lifting the finger for that.
    const Vec3 here = GameData::player()->GetPosition();
    RunSeconds(0.2f);
    const Ref<Node> camera = player.Find("MapInfo")
                                 ->GetComponentInChildren<MiniMap>()
                                 ->GetNode()
                                 ->GetComponentInChildren<Camera>()
                                 ->GetNode();
    EXPECT_NEAR(camera->Position().x, here.x, 0.05f);
    EXPECT_NEAR(camera->Position().z, here.z, 0.05f);
    const std::string shown = player.Find("MapInfo/m_MapPointTxt")->GetComponent<sp2dUILabel>()->GetText();
    // The label shows whole numbers rounded to the nearest, so x 12.6 and z -3.2 read "(13,-3)".
    EXPECT_THAT(shown, testing::HasSubstr(fmt::format("({},{})", std::lround(here.x), std::lround(here.z))));
  }

  void TrackAQuest() {
    const auto entry = New<MainTrackerData>();
    entry->id = 31;
    entry->typeName = "Main";
    entry->name = "The boars of the vale";
    entry->state = "On the way";
    entry->trackerbar = {"Hunt the boars", "Report to the elder"};
    // States go with the goals above by position: "0/3" belongs to the boars, and the report has
    // none to show.
    entry->trackerState = {"0/3", ""};
    int runs = 0;
    entry->selectedAction = [&runs](const Ptr<MainTrackerData>&) { ++runs; };
    MainTrackerMgr::Inst().resData = {entry};
    // Filling resData does not redraw the tracker by itself here; this call passes the new entries
    // on.
    BindTaskAndTeamData::updateTrackerData(2);
    RunFrames(2);
    EXPECT_TRUE(player.Sees("Hunt the boars"));

    player.Tap("The boars of the vale");
    EXPECT_EQ(runs, 1);
    RunFrames(5);
    const Ref<Node> light = player.Find("TrackerLight");
    ASSERT_TRUE(light);
    RunSeconds(0.5f);
    player.Shot("main-tracker");

    // One button both folds and unfolds, and each turn gets 0.6 seconds to finish before the state
    // is read. The tracker is left open.
    player.Tap("FoldTracker");
    RunSeconds(0.6f);
    EXPECT_TRUE(BindTaskAndTeamData::Current()->IsFolded());
    player.Tap("FoldTracker");
    RunSeconds(0.6f);
    EXPECT_FALSE(BindTaskAndTeamData::Current()->IsFolded());
  }

  void ChooseALine() {
    player.Tap("LineSwitch");
    EXPECT_TRUE(player.Sees("Line2"));
    player.Tap("Line2");
    EXPECT_FALSE(player.Sees("Line2"));
    // The list has closed by now, so the choice is read from where it is kept between runs.
    EXPECT_EQ(Preferences::GetInt(ChoiceLineUI::kLineKey), 2);
  }

  void WalkByTheBigMap() {
    const Ref<Player> hero = GameData::player();
    const Vec3 target{60, hero->GetPosition().y, 40};
    MapScreens::TapBigMapAt(target);
    // Both halves are needed: the hero also stands still before the walk begins, and passes within
    // 3 of the target while still moving. Flat leaves height out of the distance.
    Await("the walk's end", [&] { return !hero->IsMove() && Length(Flat(hero->GetPosition() - target)) < 3; });
    // A walk on the same map leaves the map window open, unlike the journey to another map, which
    // closes it on OK.
    player.Close(WinID::MapUI);
  }

  void SetOutByTheWorldMap() {
    MapScreens::TapWorldMap(100002);
    MapScreens::TapBigMapAt({40, 0, 40});
    EXPECT_THAT(player.Alert(), testing::HasSubstr("Walk to Boarwood Vale?"));
    player.Tap("OK");
    EXPECT_FALSE(player.Shows(WinID::MapUI));
    // The long walk is only begun, not finished, so this step belongs at the end of the journey,
    // with the hero still on the way.
    RunSeconds(1);
    EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
    EXPECT_TRUE(GameData::player()->IsMove());
  }

  void ClearAGroupByAutoFight() {
    SandboxWorld& world = SandboxWorld::Of(server);
    const Vec3 here = GameData::player()->GetPosition();
    std::vector<uint64_t> boars;
    for (const Vec3& offset : {Vec3(1.5f, 0, -1), Vec3(-1.5f, 0, -1), Vec3(0, 0, -2)})
      boars.push_back(world.AddMonster(kBoar, here + offset)->id);
    // The boars are added on the server, and the client hears of them a little later. Without this
    // wait the check for a cleared group would pass at once, since it counts an actor that is not
    // there as beaten.
    Await("the boars",
          [&] { return std::ranges::all_of(boars, [](uint64_t id) { return bool(ActorMgr::Inst().FindActor(id)); }); });
    player.Tap("StartAutoFight");
    ASSERT_TRUE(FightHelper::Inst().InIntelligenceFight());
    const bool cleared = RunUntil(
        [&] {
          return std::ranges::all_of(boars, [](uint64_t id) {
            const Ref<Actor> boar = ActorMgr::Inst().FindActor(id);
            // A dead boar may already have been taken from the scene, so a missing actor and a
            // dead one count alike.
            return !boar || boar->IsDead();
          });
        },
        60);
    ASSERT_TRUE(cleared) << testing::PrintToString(player.Texts());
    for (const uint64_t id : boars) {
      // The client's view is not enough: the server must also have removed the boar or brought its
      // health to 0.
      const auto boar = world.Find(id);
      EXPECT_TRUE(!boar || boar->health == 0) << "the server's boar " << id << " still lives";
    }
    // Auto fight stays on when nothing is left to fight, so it is the joystick below that ends it.
    EXPECT_TRUE(FightHelper::Inst().InIntelligenceFight());

    // The joystick takes over.
    const Vec2 pad = ScreenPointOf(*player.Find("Joystick/Pad"));
    Touch(0, TouchPhase::Began, pad);
    Touch(0, TouchPhase::Moved, pad + Vec2(0, -60));
    EXPECT_FALSE(FightHelper::Inst().InIntelligenceFight());
    Touch(0, TouchPhase::Ended, pad);
    EXPECT_TRUE(player.Sees("Auto"));
  }

  void CastOnTheRun() {
    const Vec2 pad = ScreenPointOf(*player.Find("Joystick/Pad"));
    const Vec2 skill = ScreenPointOf(*player.Find("FightUI/Skill3"));
    // The step before ended auto fight, so this tap turns it on again. The first finger then takes
    // over and stays down through the cast.
    player.Tap("StartAutoFight");
    ASSERT_TRUE(FightHelper::Inst().InIntelligenceFight());
    Touch(0, TouchPhase::Began, pad);
    Touch(0, TouchPhase::Moved, pad + Vec2(60, 0));
    EXPECT_FALSE(FightHelper::Inst().InIntelligenceFight());

    // Measured from just before the cast, so the distance covers the time in which the skill could
    // have stopped the walk.
    const Vec3 before = GameData::player()->GetPosition();
    Touch(1, TouchPhase::Began, skill);
    Touch(1, TouchPhase::Ended, skill);
    server.Expect<UseSkillReq>();
    RunSeconds(0.5f);
    EXPECT_GT(glm::distance(GameData::player()->GetPosition(), before), 1) << "the first finger still walks";
    Touch(0, TouchPhase::Ended, pad);
  }

  void WatchTheBars() {
    SandboxWorld& world = SandboxWorld::Of(server);
    // The health stays where it is set: none comes back while the screen is watched.
    world.SetPlayerAttribute(PlayerAttr::P_RESTORE_HP, 0);
    world.SetPlayerAttribute(PlayerAttr::P_MAX_HP, 400);
    // 300 of 400 gives the text "300/400" and a bar at 0.75. The character menu check in the
    // journey looks for the same text.
    world.SetPlayerHealth(300);
    world.SetPlayerAttribute(PlayerAttr::P_EXP, 40);
    const auto boss = world.AddMonster(kIronhide, GameData::player()->GetPosition() + Vec3(3, 0, 5));
    // Selecting works on the client's actor, which exists only once the server's news of the
    // monster has arrived.
    Await("the monster", [&] { return bool(ActorMgr::Inst().FindActor(boss->id)); });
    ActorMgr::Inst().FindActor(boss->id)->SelectedEvent();
    // Three sections of 3000 health are 1000 each. 1500 leaves one full and one half full, hence
    // "X2" and a front bar at 0.5.
    world.SetHealth(boss, 1500);
    // The changes above travel from the server, so the bars are read after they have arrived.
    server.Settle();

    EXPECT_THAT(player.Texts(WinID::Main), IsSupersetOf({"300/400", "Old Ironhide", "1500/3000", "X2"}));
    EXPECT_FLOAT_EQ(player.Find("Health")->GetComponent<ProgressBar>()->Value(), 0.75f);
    const auto front = player.Find("Target/Front")->GetComponent<ProgressBar>();
    EXPECT_FLOAT_EQ(front->Value(), 0.5f);
    EXPECT_EQ(front->fill->SpriteName(), "common_guaiwxt2");
  }

  void AnswerPrompts() {
    std::vector<MainBtnState> heard;
    // Both prompts report to this one listener, which keeps the states in the order they come.
    const MainBtnCallback listen = [&](const Any&, MainBtnState state) { heard.push_back(state); };
    MainTipsMgr::Inst().AddButtonId(MainBtnType::Medicinal, 7, {}, listen, 0.5f);
    player.Tap("Prompt");
    RunSeconds(0.25f);
    EXPECT_THAT(heard, ElementsAre(MainBtnState::Click)) << "the half second is not up";
    // 0.25 + 0.45 = 0.7 seconds since the tap, past the half second given to the button, so
    // Complete must have followed Click.
    RunSeconds(0.45f);
    EXPECT_THAT(heard, ElementsAre(MainBtnState::Click, MainBtnState::Complete));
    EXPECT_FALSE(player.Sees("Gather"));

    // Emptied so that the states of the first prompt are not taken for those of the second.
    heard.clear();
    const auto travel = New<MainBtnTipsParam>();
    travel->btnType = MainBtnType::TranMaping;
    travel->callback = listen;
    MainTipsMgr::Inst().Show(travel);
    RunSeconds(0.5f);
    EXPECT_TRUE(player.Sees("Travelling"));
    player.Shot("main-progress");
    // Pressed while the bar is still running. The journey is broken off, so Break has to be the
    // one state heard, with no Complete after it.
    player.Press(Key('w'));
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre(MainBtnState::Break));
    EXPECT_FALSE(player.Sees("Travelling"));
  }

  // Every entry but the events is open from the start; the events are welcomed in the middle of the screen and then
  // take their place in the menu, and the others keep theirs.
  void WelcomeAnEntry() {
    EXPECT_FALSE(player.Find("Entries/Events"));
    Unlock({640134002});
    RunSeconds(0.5f);
    EXPECT_LT(glm::length(Vec2(player.Find("Entries/Events")->Position())), 101);
    RunSeconds(4);
    // Three entries a line, 76 apart, and lines 74 apart.
    EXPECT_EQ(Vec2(player.Find("Entries/Events")->LocalPosition()), Vec2(-76, -222));
    // Events has gone one column left and three lines down, -222 = 3 x -74. Ranking stays in the
    // middle column of the first line, not pushed aside by the newcomer.
    EXPECT_EQ(Vec2(player.Find("Entries/Ranking")->LocalPosition()), Vec2(0, -74));
  }
};

JOURNEY(MainScreen, MainScreen) {
  WalkByJoystick();
  FollowOnTheMinimap();
  TrackAQuest();
  ChooseALine();
  WatchTheBars();
  AnswerPrompts();
  WelcomeAnEntry();

  player.Tap("Portrait").Shot("main-menu");
  // The health text set by WatchTheBars serves as the sign that the main screen is covered, and
  // below that it is back.
  EXPECT_FALSE(player.Sees("300/400"));
  player.Tap("Guild");
  EXPECT_EQ(player.Alert(), "Join a camp first.");
  player.Tap("CharacterMenu/Close");
  EXPECT_TRUE(player.Sees("300/400"));

  // Old Ironhide still stands near the hero after WatchTheBars. He has to go before auto fight
  // starts, or it could turn on him instead of the boars.
  SandboxWorld::Of(server).Clear();
  server.Settle();
  ClearAGroupByAutoFight();
  CastOnTheRun();
  WalkByTheBigMap();
  SetOutByTheWorldMap();
}

TEST_F(MainScreen, AFullScreenFitsEveryShape) {
  // Opens more entries, so that the screen is as crowded as the test needs when its texts are
  // checked for being cut.
  Unlock({640116001, 640140001, 640134001, 640127001, 640128001, 640122001});
  player.Tap("TopMenuSwitch");
  RunSeconds(0.6f);
  // Folding hides the market and the second tap brings it back, which the check at every size
  // below relies on.
  EXPECT_FALSE(player.Sees("Market"));
  player.Tap("TopMenuSwitch");
  RunSeconds(0.6f);
  WatchTheBars();
  MainTipsMgr::Inst().AddButtonId(MainBtnType::Mining, 7, {}, nullptr, 0);
  const auto entry = New<MainTrackerData>();
  entry->typeName = "Main";
  entry->name = "The boars of the vale";
  entry->trackerbar = {"Hunt the boars", "Report to the elder"};
  entry->trackerState = {"0/3", ""};
  // The same entry twice fills two places in the tracker. Nothing here taps it, so it needs
  // neither an id nor an action.
  MainTrackerMgr::Inst().resData = {entry, entry};
  BindTaskAndTeamData::updateTrackerData(2);
  // About 1.78, 1.33 and 2.33 wide for each 1 high: a small common screen, a squarer one and a
  // very wide one.
  for (const glm::ivec2& size : {glm::ivec2(854, 480), {1024, 768}, {1680, 720}}) {
    Screen::Resize(size.x, size.y);
    RunFrames(2);
    player.Shot(fmt::format("main-{}x{}", size.x, size.y));
    EXPECT_THAT(player.Texts(WinID::Main), Contains("Market"));
    EXPECT_THAT(player.CutTexts(), IsEmpty());
  }
}

// The row under the portrait keeps fixed places, so what is shown must fill them from the left.
TEST_F(MainScreen, TheEntriesUnderThePortraitLeaveNoGap) {
  const Ref<Node> panel = player.Find("PlayerInfo");
  // Takes the places of all four entries, hidden ones included, and expects the shown ones to hold
  // the leftmost. With places 0, 40, 80 and 120 and three entries shown, 0, 40, 80 passes and 40,
  // 80, 120 fails. Sorting leaves the order of the entries themselves out of it.
  const auto expectNoGap = [&](std::string_view when) {
    std::vector<float> places;
    std::vector<float> shown;
    for (const char* name : {"PkMode", "Calendar", "Strengthen", "Forum"}) {
      const Ref<Node> entry = panel->RequireChild(name);
      places.push_back(entry->LocalPosition().x);
      if (entry->IsActiveSelf()) shown.push_back(entry->LocalPosition().x);
    }
    std::ranges::sort(places);
    std::ranges::sort(shown);
    places.resize(shown.size());
    EXPECT_EQ(shown, places) << when;
  };
  // With nothing hidden the check would compare all four places with themselves and prove nothing,
  // so one entry must start out locked.
  ASSERT_FALSE(panel->RequireChild("PkMode")->IsActiveSelf()) << "player killing starts locked";
  expectNoGap("while player killing is locked");
  // It opens at its level, once the server says so.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 20);
  Unlock({640112001});
  server.Settle();
  // Sent once the level and the unlocking have both arrived, so that the panel looks again with
  // the two in place.
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Info_Update, GameData::playerProperty());
  EXPECT_TRUE(panel->RequireChild("PkMode")->IsActiveSelf());
  expectNoGap("once it is unlocked");
}

TEST_F(MainScreen, BuffIconsStackAndCloseRanks) {
  const Ref<Player> hero = GameData::player();
  // Sets a buff as the client would hold it: first the row with its icon, then the stacks, and
  // last the event, so that a listener finds both ready. Stacks of 0 send Remove; a higher number
  // sends Add, also for a buff that is already there.
  const auto change = [&](uint32_t id, int stacks) {
    using enum BuffAction::BuffActionType;
    ConfigMgr::Inst().SkillBuff.Put({.stateBagID = static_cast<int>(id), .stateBagIcon = "main_guild"});
    hero->BUFFBagDict.Set(id, New<BuffInstData>(BuffInstData{.Num = stacks}));
    GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Buff_Update,
                                    BuffAction{stacks > 0 ? Add : Remove, id, hero->GetActorId()});
  };
  // Looked up anew on each call, since icons come and go between the checks.
  const auto icons = [&] { return player.Find("PlayerInfo/BuffContainer")->GetComponentsInChildren<Sprite>(); };

  for (uint32_t id = 1; id <= 5; ++id) change(id, 1);
  // A second Add for the same buff must raise its count and not bring a sixth icon.
  change(5, 3);
  ASSERT_EQ(icons().Count(), 5);
  // Icons stand 30 apart, four to a line, so the fifth begins the second line.
  EXPECT_EQ(icons()[4]->GetNode()->LocalPosition(), Vec3(0, -30, 0));
  EXPECT_TRUE(player.Sees("x3"));
  EXPECT_FALSE(player.Sees("x1"));

  // With the first buff gone the others move up: the last of four stands at 3 x 30 = 90 on the
  // first line, and the second line is empty.
  change(1, 0);
  ASSERT_EQ(icons().Count(), 4);
  EXPECT_EQ(icons()[3]->GetNode()->LocalPosition(), Vec3(90, 0, 0));
}

}  // namespace

}  // namespace kelm
