/*
 * Drives the map panel of the main screen inside a running sandbox world and checks what the
 * player would see: coordinates, the line list, the leave button, an instance's layouts and the
 * fight marks. The fixture's helpers open the line list and fetch its cells; the tests then tap
 * nodes, push server messages or call the panel's handlers directly. Instances are staged, not
 * entered: a test puts rows under id 100010 into the config tables and points the scene's map
 * config at them. Because the scene manager is shared state, those tests keep the town's config,
 * and the scene id where they change it, and put them back at the end.
 */
#include "base/Text.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "hud/mapinfo/ChoiceLineItemUI.h"
#include "hud/mapinfo/ChoiceLineUI.h"
#include "hud/mapinfo/MapInfoUI.h"
#include "hud/minimap/MiniMap.h"
#include "protocol/Camp.h"
#include "protocol/Instances.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

class MapInfo : public InWorld {
 protected:
  // Lets 0.15 seconds of game time pass before reading, so that a position set just before the
  // call has reached the label.
  std::string Coordinates() {
    RunSeconds(0.15f);
    return player.Find("MapInfo/m_MapPointTxt")->GetComponent<sp2dUILabel>()->GetText();
  }

  // Gives null when the tap leaves no list on screen, which is why callers assert on the result
  // before they touch a cell.
  Ref<ChoiceLineUI> OpenLines() {
    player.Tap("LineSwitch");
    const Ref<Node> list = player.Find("LineList");
    return list ? list->GetComponent<ChoiceLineUI>() : nullptr;
  }

  // Lines count from 0, and the list has to be open already, since the cell is looked up in the
  // list's own container.
  Ref<ChoiceLineItemUI> LineCell(int line) {
    return player.Find("LineList/m_Container")->GetComponent<ItemContainer>()->CellAt<ChoiceLineItemUI>(line);
  }
};

TEST_F(MapInfo, TheMinimapHangsInThePanelUnderTheMapsName) {
  const Ref<Node> panel = player.Find("MapInfo");
  ASSERT_TRUE(panel);
  // The count is asserted before the first element is used, so a missing minimap ends the test
  // instead of indexing an empty list.
  const auto minimap = panel->GetComponentsInChildren<MiniMap>();
  ASSERT_EQ(minimap.Count(), 1);
  EXPECT_TRUE(minimap[0]->m_IsFromMain);
  EXPECT_TRUE(player.Sees("Kelmford"));
}

TEST_F(MapInfo, TheGroundCoordinatesRoundHalvesAwayFromZero) {
  const Ref<Player> hero = GameData::player();
  // Halves are the telling cases: 10.5 must give 11 and -2.5 must give -3, where rounding to even
  // would give 10 and -2. The middle value, the height, varies from 0 to 9 and must never show up
  // in the text.
  const struct {
    Vec3 place;
    std::string_view shown;
  } cases[] = {{{10.5f, 3, 20}, "(11,20)"},
               {{10.4f, 3, 20}, "(10,20)"},
               {{-2.5f, 9, -0.5f}, "(-3,-1)"},
               {{-2.4f, 0, 0.49f}, "(-2,0)"}};
  for (const auto& c : cases) {
    hero->SetPosition(c.place);
    const std::string text = Coordinates();
    // The label's text is padded to a fixed 32 characters, so it is trimmed before it is compared
    // with the short form.
    EXPECT_EQ(text.size(), 32u) << c.shown;
    EXPECT_EQ(Trim(text), c.shown);
  }
  // Standing still, the label is left as it is.
  const Ref<sp2dUILabel> label = player.Find("MapInfo/m_MapPointTxt")->GetComponent<sp2dUILabel>();
  // A text the panel would not write itself: if it survives the next wait, the panel did not
  // rewrite the label for an unchanged position.
  label->SetText("untouched");
  EXPECT_EQ(Coordinates(), "untouched");
}

TEST_F(MapInfo, ALineIsRememberedAndTheNextChangeWaitsHalfAMinute) {
  // Both keys are cleared first, so that a line or a waiting time stored earlier cannot decide the
  // outcome.
  Preferences::Delete(ChoiceLineUI::kLineKey);
  Preferences::Delete(ChoiceLineUI::kTimeKey);
  ASSERT_TRUE(OpenLines());
  EXPECT_EQ(Preferences::GetInt(ChoiceLineUI::kLineKey, -1), 0);
  EXPECT_TRUE(player.Sees("Line0"));
  EXPECT_TRUE(player.Sees("Line2"));
  EXPECT_FALSE(player.Sees("Line3")) << "three lines";
  player.Shot("map-lines");

  player.Tap(LineCell(1)->GetNode());
  EXPECT_FALSE(player.Find("LineList"));
  EXPECT_EQ(Preferences::GetInt(ChoiceLineUI::kLineKey), 1);
  // The stored time is the moment from which the next change is allowed, not the moment of this
  // one.
  EXPECT_EQ(Preferences::GetInt(ChoiceLineUI::kTimeKey), ChoiceLineItemUI::SecondsNow() + 30);

  player.Tap("LineSwitch");
  ASSERT_TRUE(OpenLines());
  EXPECT_TRUE(LineCell(1)->GetNode()->FindChild("m_PlayerIcon")->IsActiveSelf());
  EXPECT_FALSE(LineCell(0)->GetNode()->FindChild("m_PlayerIcon")->IsActiveSelf());
  // Ten of the thirty seconds pass, so the refusal names 20 seconds left, or 19 if the clock has
  // just turned over. The remembered line must still be 1 afterwards.
  RunSeconds(10);
  player.Tap(LineCell(2)->GetNode());
  EXPECT_THAT(player.Alert(), testing::ContainsRegex("a moment ago.*(19|20)s"));
  EXPECT_EQ(Preferences::GetInt(ChoiceLineUI::kLineKey), 1);
}

TEST_F(MapInfo, TheLinesStayReadableOnASmallScreen) {
  OffScreen screen(854, 480);
  ASSERT_TRUE(OpenLines());
  // A load of 0.9 lies above 0.7 and so reads "Crowded", which needs the most room in a cell.
  for (int line = 0; line < 3; ++line) LineCell(line)->ShowStateByPer(0.9f);  // the longest state
  RunFrames(2);
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("map-lines-854x480");
}

TEST_F(MapInfo, ALinesLoadNamesItsState) {
  ASSERT_TRUE(OpenLines());
  const Ref<ChoiceLineItemUI> cell = LineCell(0);
  // As the lines come: the sandbox's third line is busier than the other two.
  const auto state = [&](int line) {
    return LineCell(line)->GetNode()->FindChild("m_StateName")->GetComponent<sp2dUILabel>()->GetText();
  };
  EXPECT_EQ(state(0), "Smooth");
  EXPECT_EQ(state(2), "Busy");
  // The loads sit on both sides of the limits: 0.29 is still "Smooth" and 0.3 already "Busy",
  // while 0.7 is still "Busy" and 0.71 "Crowded". NAN fails every ordered comparison, so it ends
  // up in the last state, "Full", which shares its icon with "Crowded".
  const struct {
    float load;
    std::string_view state;
    std::string_view icon;
  } cases[] = {{0, "Smooth", "ditu_zhiyd"}, {0.29f, "Smooth", "ditu_zhiyd"},   {0.3f, "Busy", "ditu_npcd"},
               {0.7f, "Busy", "ditu_npcd"}, {0.71f, "Crowded", "ditu_guaiwd"}, {NAN, "Full", "ditu_guaiwd"}};
  for (const auto& c : cases) {
    cell->ShowStateByPer(c.load);
    EXPECT_EQ(cell->GetNode()->FindChild("m_StateName")->GetComponent<sp2dUILabel>()->GetText(), c.state);
    EXPECT_EQ(cell->GetNode()->FindChild("m_StateIcon")->GetComponent<Sprite>()->SpriteName(), c.icon);
  }
}

TEST_F(MapInfo, AfterAWonResultTheLeaveButtonRestsForThreeSecondsAndStaysHidden) {
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 100010, .endTimes = 30});
  const Ref<MapInfoUI> panel = player.Find("MapInfo")->GetComponent<MapInfoUI>();
  panel->HandlerObjEnabled(true);
  ASSERT_TRUE(player.Find("LeaveInstance"));
  // Hands the result straight to the manager; code 0 is a win, and 1 stands here for a loss.
  const auto result = [](bool won) {
    Duplicate_ResultRsp reply;
    reply.set_result(won ? 0 : 1);
    reply.set_duplicate_id(100010);
    InstanceMgr::Inst().InstanceResultRetn(reply);
  };
  result(false);  // a loss changes nothing
  EXPECT_TRUE(player.Find("LeaveInstance"));
  result(true);
  EXPECT_FALSE(player.Find("LeaveInstance"));
  // The button is hidden by now and cannot be tapped, so its handler is called directly. Inside
  // the three seconds it must not ask anything.
  panel->ExitFuBenClickEvent();
  EXPECT_EQ(player.Alert(), "");
  // Just past the three seconds the handler asks again, although the button itself stays hidden.
  RunSeconds(3.1f);
  panel->ExitFuBenClickEvent();
  EXPECT_EQ(player.Alert(), "Leave this instance?") << Join(player.Texts(), "|");
  EXPECT_FALSE(player.Find("LeaveInstance"));
  scene.mapConfig = town;
}

// Leaving asks in the place's own words, and only the yes leaves; an instance that shows its end shows it instead.
// The camp war's field asks too.
TEST_F(MapInfo, LeavingAsksInThePlacesOwnWordsAndLeavesOnlyOnYes) {
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  InstanceMgr::Inst().curInstanceId = 100010;
  const Ref<MapInfoUI> panel = player.Find("MapInfo")->GetComponent<MapInfoUI>();
  server.Mute<Duplicate_LeaveReq>();
  const std::pair<InstanceMgr::DuplicateType, const char*> places[] = {
      {InstanceMgr::DuplicateType::Team, "Leave this instance?"},
      {InstanceMgr::DuplicateType::Arena, "Leave the arena? The fight counts as lost."},
      {InstanceMgr::DuplicateType::Compete, "Leave the duel? It counts as lost."},
  };
  for (const auto& [type, question] : places) {
    SCOPED_TRACE(question);
    // Putting a row under the same id replaces the previous one, so the panel's next question
    // follows the new type.
    ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 100010, .duplicateType = static_cast<int>(type)});
    panel->ExitFuBenClickEvent();
    EXPECT_EQ(player.Alert(), question);
    player.Tap("Cancel");
    // Settling first gives a wrongly sent request time to arrive, so that the count of 0 means
    // something.
    server.Settle();
    EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 0);
    panel->ExitFuBenClickEvent();
    player.Tap("Exit");
    server.Expect<Duplicate_LeaveReq>();
  }
  // A won instance that shows its end opens its spoils in place of the question; an arena that shows its end asks.
  Duplicate_ResultRsp won;
  won.set_result(0);
  won.set_duplicate_id(100010);
  const auto showsItsEnd = [](InstanceMgr::DuplicateType type) {
    ConfigMgr::Inst().DuplicateDuplicate.Put(
        {.duplicateID = 100010, .duplicateType = static_cast<int>(type), .isShowEnd = 1});
  };
  showsItsEnd(InstanceMgr::DuplicateType::Team);
  InstanceMgr::Inst().InstanceResultRetn(won);
  // Set again after the result, so that the panel still finds row 100010 whatever handling the
  // result did to the current id.
  InstanceMgr::Inst().curInstanceId = 100010;
  // Waits out the rest that follows a win; before that the click would do nothing.
  RunSeconds(3.1f);
  panel->ExitFuBenClickEvent();
  EXPECT_EQ(player.Alert(), "");
  EXPECT_TRUE(player.Shows(WinID::InstanceDrop));
  player.Close(WinID::InstanceDrop);
  // The win and the flag to show the end stay as they were and just the type changes, so the
  // question that comes back is due to the arena alone.
  showsItsEnd(InstanceMgr::DuplicateType::Arena);
  panel->ExitFuBenClickEvent();
  EXPECT_EQ(player.Alert(), "Leave the arena? The fight counts as lost.");
  player.Tap("Cancel");
  // The camp war's field asks in the words of its result window.
  const int townId = scene.m_sceneID;
  // The map config and the arena row are still in place, so this also shows that the scene id
  // outranks the instance's type in choosing the question.
  scene.m_sceneID = 210105003;
  server.Mute<ProtoBuf::CampWarLeaveReq>();
  panel->ExitFuBenClickEvent();
  EXPECT_EQ(player.Alert(), "Leave the Embattled Field?");
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::CampWarLeaveReq>(), 0);
  panel->ExitFuBenClickEvent();
  player.Tap("Exit");
  server.Expect<ProtoBuf::CampWarLeaveReq>();
  scene.m_sceneID = townId;
  scene.mapConfig = town;
}

// In an instance the top menu's place shows the place's own layout; an arena waits three seconds before the fight, a
// challenge and a duel ten. The camp war's field has a layout of its own whatever its instance, and a newcomer's
// instance shows none. Each place's layout gives way to the next one's, the cloud train's too.
TEST_F(MapInfo, EachKindOfInstanceShowsItsLayoutAndItsWaitBeforeTheFight) {
  // The waits are compared in whole seconds with the current time, so a second turning over
  // between opening the window and reading the clock would put them off by one.
  BeginOnAFreshSecond();
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  const int townId = scene.m_sceneID;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  InstanceMgr::Inst().curInstanceId = 100010;
  ArenaMgr& arena = ArenaMgr::Inst();
  using Type = InstanceMgr::DuplicateType;
  // The order matters, as each place must clear away the layout of the one before it. The last row
  // is an arena by type, yet expects no wait, because its scene is the camp war's.
  const struct {
    Type type;
    const char* banner;  // "": none
    int wait;            // 0: no fight to wait for
    bool entered;
    bool campWar = false;
  } places[] = {
      {Type::CloudTrain, "Cloud train", 0, false},
      {Type::Challenge, "Arena", 10, true},
      {Type::Arena, "Arena", 3, true},
      {Type::Compete, "Duel", 10, false},
      {Type::Plague, "Plague", 0, false},
      {Type::Team, "Instance", 0, false},
      {Type::GuildCombat, "Guild battle", 0, false},
      {Type::NewRole, "", 0, false},
      {Type::Arena, "Camp war", 0, false, true},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.banner);
    ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 100010, .duplicateType = static_cast<int>(place.type)});
    scene.m_sceneID = place.campWar ? ActivityMgr::kWarSceneId : townId;
    // Both times are cleared, so that a value left by the previous place cannot pass for one set
    // by this opening.
    arena.LeftTime = arena.EnterTime = 0;
    player.Open(WinID::DuplicateMain);
    const std::vector<std::string> shown = player.Texts(WinID::DuplicateMain);
    // Every banner is counted, not just the expected one: its own must appear exactly once and the
    // others not at all. With an empty banner none matches, so all counts must be 0.
    for (const char* banner : {"Arena", "Duel", "Plague", "Instance", "Guild battle", "Camp war", "Cloud train"}) {
      EXPECT_EQ(std::ranges::count(shown, std::string(banner)), banner == std::string(place.banner) ? 1 : 0) << banner;
    }
    const uint32_t now = GameData::Inst().CurTime();
    // With the clock at 1000, an arena gives 1003 for both times, while a duel gives 1010 for the
    // first and leaves the second at 0.
    EXPECT_EQ(arena.LeftTime, place.wait ? now + place.wait : 0u);
    EXPECT_EQ(arena.EnterTime, place.entered ? arena.LeftTime : 0u);
    player.Close(WinID::DuplicateMain);
  }
  scene.m_sceneID = townId;
  scene.mapConfig = town;
}

// In an instance the fight marks say which way the fight runs, as each answer to a change of it comes; while the
// instance fights all by itself, the badge under the hero says so too.
TEST_F(MapInfo, TheFightMarkFollowsEachAnswerToAChangeOfTheFight) {
  player.Find("MapInfo")->GetComponent<MapInfoUI>()->HandlerObjEnabled(true);
  const struct {
    int mode;
    const char* mark;  // "": none
    bool badge;
  } modes[] = {{1, "Auto-fight on", false}, {2, "Full auto-fight", true}, {0, "", false}};
  for (const auto& [mode, mark, badge] : modes) {
    SCOPED_TRACE(mode);
    // The pushed answer is empty, so the marks can take the mode from nowhere but this field; it
    // has to be set before the push.
    InstanceMgr::Inst().curFightType = mode;
    server.Push(Duplicate_AutoFightRsp());
    RunFrames(2);
    for (const char* other : {"Auto-fight on", "Full auto-fight"}) {
      EXPECT_EQ(player.Sees(other), std::string(other) == mark) << other;
    }
    // The badge may come or go later than the marks, so it gets up to two seconds rather than two
    // frames.
    EXPECT_TRUE(RunUntil([&] { return player.Sees("Fighting") == badge; }, 2)) << "the badge";
  }
  // The fight stops while a window hides the main screen: the badge does not come back with the screen.
  InstanceMgr::Inst().curFightType = 2;
  server.Push(Duplicate_AutoFightRsp());
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Fighting"); }, 2));
  player.Open(WinID::Task);
  // The mode changes while the main screen is hidden, so closing the window must bring the screen
  // back in its new state, not the one it was hidden in.
  InstanceMgr::Inst().curFightType = 0;
  server.Push(Duplicate_AutoFightRsp());
  RunFrames(2);
  player.Close(WinID::Task);
  RunFrames(2);
  EXPECT_FALSE(player.Sees("Fighting"));
}

TEST_F(MapInfo, OutsideInstancesTheLeaveButtonOnlyHidesTheFightMarks) {
  const Ref<MapInfoUI> panel = player.Find("MapInfo")->GetComponent<MapInfoUI>();
  EXPECT_FALSE(player.Find("LeaveInstance"));
  // Enabling the panel's objects by hand brings up the leave button even in the open world, where
  // it is otherwise absent.
  panel->HandlerObjEnabled(true);
  ASSERT_TRUE(player.Find("LeaveInstance"));
  // In the open world the top menu lies over it.
  panel->ExitFuBenClickEvent();
  EXPECT_FALSE(player.Find("LeaveInstance"));
  EXPECT_EQ(player.Alert(), "");
}

}  // namespace
}  // namespace kelm
