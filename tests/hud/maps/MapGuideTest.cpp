/*
 * Drives the map window from the ordering of its guide list to the walks that its entries start.
 * The ordering cases need no world; the other tests run in the sandbox, where they arrange config
 * rows, scene data or the player's state, then work the window by taps and read back lists, labels
 * and alerts. The tests of whole walks go on from the chosen entry, polling the map-find action,
 * the scene or the distance until the player has arrived. Config tables and managers are shared by
 * the window and the test, so what is arranged there is what the window shows.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "config/tables/Map.h"
#include "config/tables/Npc.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/escort/EscortMgr.h"
#include "hud/maps/CurMapUI.h"
#include "hud/maps/GuideOrder.h"
#include "hud/maps/MapUI.h"
#include "hud/maps/NavListItemMgr.h"
#include "hud/maps/WorldMapItemUI.h"
#include "hud/maps/WorldMapUI.h"
#include "hud/minimap/MapTravel.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/hud/maps/MapScreens.h"
#include "tests/support/InWorld.h"
#include "ui/framework/touch/TouchScroll2Axis.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/monsters/Monster.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MathfEx.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(GuideOrder, ChineseNamesGoByTheirInitialsAndOthersKeepTheirPlace) {
  const struct {
    // A Chinese character gives the lower-case initial of its reading, a Latin letter stays as it
    // is, case included, an empty text stays empty, and a character that is neither becomes an
    // asterisk.
    const char* text;
    const char* initial;
  } cases[] = {{"啊", "a"}, {"北", "b"}, {"张", "z"}, {"Z", "Z"}, {"", ""}, {"é", "*"}};
  for (const auto& c : cases) EXPECT_EQ(GuideOrder::getSpell(c.text), c.initial) << c.text;
  // The spelling goes character by character: b and j from the two Chinese ones, then the x
  // unchanged.
  EXPECT_EQ(GuideOrder::GetChineseSpell("北京x"), "bjx");
  EXPECT_EQ(GuideOrder::Asc("b"), 'b');
  // A text of more than one letter has no code and gives 0.
  EXPECT_EQ(GuideOrder::Asc("bj"), 0);

  const auto entry = [](const char* name, bool transfer) {
    NavListItemData data;
    data.name = name;
    data.isTransNpc = transfer;
    return data;
  };
  // A transfer goes first whatever the names say: Zed comes before Abe here.
  EXPECT_LT(GuideOrder::Compare(entry("Zed", true), entry("Abe", false)), 0);
  // Zero means that neither goes before the other, so two Latin names stay in the order in which
  // they were listed.
  EXPECT_EQ(GuideOrder::Compare(entry("Zed", false), entry("Abe", false)), 0);
  // Both names are Chinese, so their initials decide: b comes before z.
  EXPECT_LT(GuideOrder::Compare(entry("北方", false), entry("张三", false)), 0);
  EXPECT_EQ(GuideOrder::Compare(entry("北方", false), entry("Abe", false)), 0);
}

class MapGuide : public InWorld {
 protected:
  // An NPC needs both halves to be listed: the config row gives its name, camp and sign, and the
  // scene's entry puts it on the town's map. Camp 0 belongs to both camps, and sign 1 makes it a
  // transfer.
  static void AddNpc(int id, const char* name, int camp, int sign) {
    NpcNpcConfig npc;
    npc.npcID = id;
    npc.npcName = name;
    npc.belongToSceneID = 100001;
    npc.isFunctionNPC = 1;
    npc.npcCamp = camp;
    npc.sign = sign;
    ConfigMgr::Inst().NpcNpc.Put(npc);
    SceneJsonMgr::Inst().getScene(100001)->npc.Add(New<Jnpc>(Jnpc{.id = id, .pos = {70, 0, 70}, .near = {70, 0, 71}}));
  }

  // Opens the map and asks the current map's page for its list anew at each call, so a camp
  // changed between two calls shows in the second result. The names come back in the order of the
  // list.
  std::vector<std::string> Guide() {
    player.Open(WinID::MapUI);
    std::vector<std::string> names;
    for (const Any& entry : player.Window<MapUI>(WinID::MapUI)->CurMap()->ShowLeftGuideList(0)) {
      names.push_back(Cast<NavListItemData>(entry)->name);
    }
    return names;
  }
};

TEST_F(MapGuide, ShowsTheNpcsOfThePlayersCampWithTransfersFirst) {
  AddNpc(140109001, "Sola", 1, 0);
  AddNpc(140109002, "Umbra", 2, 0);
  // Ferry is added last, yet as a transfer it has to come before Elder Rowan, and with camp 0 it
  // shows for either camp.
  AddNpc(140109003, "Ferry", 0, 1);
  GameData::playerProperty()->set_campID(1);
  const std::vector<std::string> keepers = {"Taskmaster Hale",        "Union Steward Ysolde", "Day Warden Corin",
                                            "Bounty Keeper Greta",    "Matchmaker Aveline",   "Room Keeper Wren Ashby",
                                            "Herald of Events Tamsin"};
  const std::vector<std::string> traders = {"Trade Master Wendel", "Saltworks Society Bertrand",
                                            "Weavers' Society Ilsa", "Potion Seller Perrin"};
  // The story's people are listed with the rest.
  std::vector<std::string> expected = {"Wayfinder Edda",   "Herbalist Wren", "Ferry",
                                       "Elder Rowan",      "Grocer Marta",   "Smith Bram",
                                       "Gatekeeper Osric", "Herbalist Wenna"};
  expected.insert(expected.end(), keepers.begin(), keepers.end());
  const std::vector<std::string> dawn = {"Leader of the Dawn Aurelian", "Dawn Administrator Cassia",
                                         "War Herald Brannoc"};
  // The Dawn's list is built on a copy, because the common part in `expected` is extended again
  // below for a player without a camp.
  std::vector<std::string> ofTheDawn = expected;
  ofTheDawn.insert(ofTheDawn.end(), dawn.begin(), dawn.end());
  ofTheDawn.insert(ofTheDawn.end(), traders.begin(), traders.end());
  ofTheDawn.push_back("Arena Master Garrick");
  ofTheDawn.push_back("Sola");
  // The order is compared too, not just the names; for the other camp below it is enough that
  // certain names are present or missing.
  EXPECT_THAT(Guide(), ElementsAreArray(ofTheDawn));
  // A player of the other camp sees its people and none of the first camp's.
  GameData::playerProperty()->set_campID(2);
  const std::vector<std::string> ofTheDusk = Guide();
  EXPECT_THAT(ofTheDusk, testing::IsSupersetOf(std::vector<std::string>{
                             "Leader of the Dusk Morwen", "Dusk Administrator Dorran", "Umbra", "Ferry"}));
  for (const char* other : {"Sola", "Leader of the Dawn Aurelian", "Dawn Administrator Cassia"}) {
    EXPECT_THAT(ofTheDusk, testing::Not(testing::Contains(std::string(other))));
  }
  // Without a camp, both camps' people are listed.
  GameData::playerProperty()->set_campID(0);
  // The gods' statues stand in the square for all to see, and are left out.
  const std::vector<std::string> both = {"Leader of the Dawn Aurelian", "Leader of the Dusk Morwen",
                                         "Dawn Administrator Cassia", "Dusk Administrator Dorran",
                                         "War Herald Brannoc"};
  expected.insert(expected.end(), both.begin(), both.end());
  expected.insert(expected.end(), traders.begin(), traders.end());
  expected.push_back("Arena Master Garrick");
  expected.push_back("Sola");
  // Without a camp, Sola of camp 1 and Umbra of camp 2 are both listed, in the order in which they
  // were added.
  expected.push_back("Umbra");
  EXPECT_THAT(Guide(), ElementsAreArray(expected));
}

// An NPC without a name of its own is listed by its title.
TEST_F(MapGuide, AnNpcWithoutANameIsListedByItsTitle) {
  AddNpc(140109004, "", 0, 0);
  // The title goes straight into the stored row, since AddNpc has no parameter for it.
  ConfigMgr::GetNpcNpcCfg(140109004)->npcTitle = "Lamplighter";
  EXPECT_THAT(Guide(), testing::Contains("Lamplighter"));
  // Catches a title joined to the empty name with the space between them left over.
  EXPECT_THAT(Guide(), testing::Not(testing::Contains("Lamplighter ")));
}

TEST_F(MapGuide, AMapWithPeopleAndCreaturesOpensOnItsPeople) {
  // The hunter's row is copied, changed and put back under the same id before the page is opened,
  // so that the vale has somebody to list beside its creatures.
  NpcNpcConfig hunter = *ConfigMgr::GetNpcNpcCfg(140100006);
  hunter.isFunctionNPC = 1;
  ConfigMgr::Inst().NpcNpc.Put(hunter);
  MapScreens::TapWorldMap(100002);
  const Ref<CurMapUI> page = player.Window<MapUI>(WinID::MapUI)->CurMap();
  // People come first among the page's buttons, and the page opens on the first, so the boar stays
  // out of sight until Creatures is tapped.
  EXPECT_THAT(page->BtnList(), ElementsAre(SHOWTYPE::NPC, SHOWTYPE::MONSTER));
  EXPECT_TRUE(player.Sees("Hunter Finn"));
  EXPECT_FALSE(player.Sees("Wild Boar (Lv 2)"));
  player.Tap("Creatures");
  EXPECT_TRUE(player.Sees("Wild Boar (Lv 2)"));
}

// Each creature leads to the map whose guide lists it: here without a question, elsewhere after one.
TEST_F(MapGuide, ACreatureLeadsToTheMapThatListsIt) {
  // The wolf is added to the town's own scene, so that the map the player stands on has a creature
  // to tap.
  SceneJsonMgr::Inst().getScene(100001)->monster.Add(New<Jmonster>(Jmonster{.id = 150100002, .pos = {60, 0, 60}}));
  player.Open(WinID::MapUI);
  player.Tap("Grey Wolf (Lv 5)");
  // A target on the player's own map needs no consent: the walk is set at once, with the town as
  // its target.
  EXPECT_EQ(player.Alert(), "");
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 100001);
  // The vale's only group is open from the start.
  MapScreens::TapWorldMap(100002);
  player.Tap("Creatures").Tap("Wild Boar (Lv 2)");
  EXPECT_EQ(player.Alert(), "Walk to Wild Boar (Lv 2)?");
  player.Tap("OK");
  // Agreeing to a walk to another map closes the window, whereas an entry of the player's own map
  // leaves it open.
  EXPECT_FALSE(player.Shows(WinID::MapUI));
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 100002);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::Monster);
}

// The entry tapped last is the one highlighted: the list opens on the first.
TEST_F(MapGuide, AnEntrySendsThePlayerToItsNpcAndIsTheOneHighlighted) {
  // A row wears one of its two looks at a time.
  const auto highlighted = [&](std::string_view entry) {
    // The entry's text is a child of its row, and the two looks hang from the row. Exactly one of
    // them may be active, which is checked on each call.
    const Ref<Node> row = player.Find(entry)->Parent();
    const bool on = row->RequireChild("On")->IsActiveSelf();
    EXPECT_NE(on, row->RequireChild("Off")->IsActiveSelf()) << entry;
    return on;
  };
  player.Open(WinID::MapUI);
  // Nothing has been tapped yet, so the highlight is on the first entry.
  EXPECT_TRUE(highlighted("Wayfinder Edda"));
  player.Tap("Smith Bram");
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_TRUE(player.Shows(WinID::MapUI));
  EXPECT_TRUE(highlighted("Smith Bram"));
  EXPECT_FALSE(highlighted("Wayfinder Edda"));
  // The second tap shows that the highlight moves on from a tapped entry as well, not just from
  // the first one.
  player.Tap("Grocer Marta");
  EXPECT_TRUE(highlighted("Grocer Marta"));
  EXPECT_FALSE(highlighted("Smith Bram"));
}

TEST_F(MapGuide, AWorldCellOpensAMapWithoutBornPointsAndNotThePlayersOwn) {
  // The new map borrows the field's row under an id of its own. The check below makes sure that
  // its scene really has no born points, without which the test would prove nothing.
  MapMapConfig row = *ConfigMgr::GetMapMapCfg(100002);
  row.mapId = 100011;
  row.mapName = "Nowhere";
  ConfigMgr::Inst().MapMap.Put(row);
  ASSERT_TRUE(SceneJsonMgr::Inst().getScene(100011)->born.IsEmpty());
  player.Open(WinID::MapUI);
  const Ref<Node> lands = player.Window<MapUI>(WinID::MapUI)->GetNode()->FindInTree("Lands");
  // World cells are named after their map's id, so the copied cell is renamed before the World
  // page is opened, and moved so that the tap falls on it and not on the cell it was copied from.
  const Ref<Node> nowhere = lands->RequireChild("100002")->Instantiate(lands);
  nowhere->SetName("100011");
  nowhere->SetLocalPosition({40, -175, 0});
  player.Tap("World").Tap("100011");
  EXPECT_TRUE(player.Sees("Nowhere"));
  player.Tap("World").Tap("100001");
  // The player's own map answers with a message instead of opening its page.
  EXPECT_EQ(player.Alert(), "You are in Kelmford already.");
}

TEST_F(MapGuide, TheMapsPageIsBuiltAgainOnlyAfterItWasHidden) {
  player.Open(WinID::MapUI);
  const Ref<MapUI> window = player.Window<MapUI>(WinID::MapUI);
  const Ref<sp2dUILabel> name = window->GetNode()->FindInTree("MapName")->GetComponent<sp2dUILabel>();
  EXPECT_EQ(name->GetText(), "Kelmford");
  // A marker that a rebuild would overwrite: it survives ShowAreaMap while the page is already
  // showing, and gives way to the real name once the page has been hidden by World and shown
  // again.
  name->SetText("stale");
  window->ShowAreaMap();
  EXPECT_EQ(name->GetText(), "stale");
  player.Tap("World").Tap("Area");
  EXPECT_EQ(name->GetText(), "Kelmford");
}

// Which of a world cell's name and level band show at each zoom, by the map's display priority.
TEST_F(MapGuide, AWorldCellShowsItsNameAndLevelsByPriorityAndZoom) {
  struct Case {
    int priority;
    float zoom;
    bool name, levels;
  };
  // Priorities 1 and 4 show both parts at zoom 1. Priority 2 shows the name at once and the levels
  // at zoom 2. Priority 3 shows neither at 1 or at 2.5, and both at 3.
  const Case cases[] = {{1, 1, true, true},      {2, 1, true, false}, {2, 2, true, true}, {3, 1, false, false},
                        {3, 2.5f, false, false}, {3, 3, true, true},  {4, 1, true, true}};
  player.Open(WinID::MapUI).Tap("World");
  // The level sign reads as one, where the bare letter that stands for it would not.
  EXPECT_TRUE(player.Sees("Lv 1~10"));
  EXPECT_FALSE(player.Sees("j1"));
  // Whichever cell comes first will do, because each case binds it to a new item of its own.
  const Ref<WorldMapItemUI> cell = Scene::FindComponents<WorldMapItemUI>().First();
  const Ref<Node> place = player.Window<MapUI>(WinID::MapUI)->GetNode()->FindInTree("Lands")->RequireChild("100002");
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "priority " << test.priority << " at " << test.zoom);
    MapMapConfig row = *ConfigMgr::GetMapMapCfg(100002);
    row.displayPriority = test.priority;
    const auto item = New<WorldMapItem>();
    // Put hands back the stored row, which the item refers to, so the cell reads the priority of
    // this case.
    item->mapConfig = ConfigMgr::Inst().MapMap.Put(row);
    item->mapClickBtn = place->GetComponent<Button>();
    cell->BindData(item, 0);
    // The zoom is applied after the binding, since the same zoom gives different results for
    // different priorities.
    cell->UpdateScale(test.zoom);
    EXPECT_EQ(cell->GetNode()->RequireChild("Name")->IsActiveSelf(), test.name);
    EXPECT_EQ(cell->GetNode()->RequireChild("Levels")->IsActiveSelf(), test.levels);
  }
}

TEST_F(MapGuide, TheWorldsUnopenedPlacesSaySoAndItsCloudsGoWhenZoomedIn) {
  player.Open(WinID::MapUI).Tap("World").Tap("Peaks");
  EXPECT_EQ(player.Alert(), "This is not open yet.");
  const Ref<WorldMapUI> world = Scene::FindComponents<WorldMapUI>().First();
  const Ref<TouchScroll2Axis> scroll = world->GetNode()->GetComponentInChildren<TouchScroll2Axis>();
  const Ref<Node> clouds = world->GetNode()->RequireChild("Clouds");
  EXPECT_TRUE(clouds->IsActiveSelf());
  // The clouded lands say what they are; there is no zoom on the desktop to send the player to.
  EXPECT_TRUE(player.Sees("The lands under cloud are not open yet."));
  EXPECT_TRUE(player.Sees("Not open yet"));
  scroll->set_CurScale(1.5f);
  // The scroll's scale is set by hand, so the page is told of it by hand as well; without this
  // call the clouds would be checked before the page had been given the new scale.
  world->TouchScrollUpdate(scroll);
  EXPECT_FALSE(clouds->IsActiveSelf());
  scroll->set_CurScale(1);
  world->TouchScrollUpdate(scroll);
  EXPECT_TRUE(clouds->IsActiveSelf());
}

TEST_F(MapGuide, TheWindowComesBackOnThePageItLeftAndCountsDownAnInstancesTime) {
  player.Open(WinID::MapUI).Tap("World");
  // As when a screen that covered it closes.
  const Ref<MapUI> window = player.Window<MapUI>(WinID::MapUI);
  window->GetNode()->SetActive(false);
  window->ReShow();
  // The window was left on World, so that page has to be there after ReShow and the current map's
  // page must not be.
  EXPECT_TRUE(Scene::FindNode("WorldMap"));
  EXPECT_FALSE(Scene::FindNode("CurMap"));
  player.Close(WinID::MapUI);

  MapMapConfig instance = *ConfigMgr::GetMapMapCfg(100001);
  // The script's name makes the town's map pass for an instance. The changed copy goes to SceneMgr
  // alone, so the config table keeps its row, and the real row is put back at the end.
  instance.mapInitScript = "DuplicateScene";
  const Row<MapMapConfig> town = SceneMgr::Inst().mapConfig;
  SceneMgr::Inst().mapConfig = New<MapMapConfig>(instance);
  Preferences::SetInt("DuplicateTime", 10);
  player.Open(WinID::MapUI);
  RunSeconds(2.5f);
  // Three steps in 2.5 seconds: one on opening and one after each full second, so 10 goes to 9, 8
  // and 7. The half second keeps the check well away from the next step.
  EXPECT_EQ(Preferences::GetInt("DuplicateTime"), 7);
  player.Close(WinID::MapUI);
  RunSeconds(2);
  // A countdown that went on behind the closed window would have reached about 5 by now.
  EXPECT_EQ(Preferences::GetInt("DuplicateTime"), 7);
  SceneMgr::Inst().mapConfig = town;
}

// On the world page each place wears the picture of its name; the player's own glows, and a cart's wears its sign.
TEST_F(MapGuide, OnTheWorldPageThePlayersPlaceGlowsAndACartsPlaceWearsItsSign) {
  EscortLibrary& escorts = EscortMgr::Inst().EscortLib();
  const Ptr<EscortItem> cart = escorts.NewItemToEnd();
  cart->uid = 7001;
  cart->configid = 480100001;  // a guild's cart
  cart->mapid = 100002;
  cart->time = GameData::Inst().CurTime();
  // The sandbox has no such cart: its news is given here.
  server.Mute(ClientToServerCmd::CLIENT_TO_SERVER_ESCORT_GET_INFO);
  player.Open(WinID::MapUI).Tap("World");
  const auto news = New<EscortMgr::EscortRetn>();
  news->type = EscortMgr::EscortRetnType::Info;
  // The event stands in for the muted reply. It is sent once the page is open, with the cart
  // already in the library for the page to find.
  GameEvent::Inst().DispatchEvent(enumGameEvent::Escort, news);
  std::map<std::string, Ref<Node>> places;
  for (const Ref<WorldMapItemUI>& cell : Scene::FindComponents<WorldMapItemUI>()) {
    // Each cell is filed under the picture of its name, so the test does not depend on the order
    // in which the scene returns the cells.
    places[cell->GetNode()->RequireChild("Name")->GetComponent<Sprite>()->SpriteName()] = cell->GetNode();
  }
  // Both keys are checked first, because the lookups below would otherwise add an empty entry for
  // a missing one.
  ASSERT_TRUE(places.contains("map_name_town") && places.contains("map_name_field"));
  const Ref<Node> town = places["map_name_town"], field = places["map_name_field"];
  EXPECT_TRUE(RunUntil([&] { return town->RequireChild("Glow")->ChildCount() > 0; }, 1));
  EXPECT_EQ(field->RequireChild("Glow")->ChildCount(), 0);
  EXPECT_FALSE(town->RequireChild("Escort")->IsActiveSelf());
  ASSERT_TRUE(field->RequireChild("Escort")->IsActiveSelf());
  EXPECT_EQ(field->RequireChild("Escort")->GetComponent<Sprite>()->SpriteName(), "ditu_biaos7");
  // The cart leaves the library before the news of it goes out, so that the page finds none when
  // it looks again.
  escorts.ClearAllToCache();
  const auto gone = New<EscortMgr::EscortRetn>();
  gone->type = EscortMgr::EscortRetnType::Del;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Escort, gone);
  EXPECT_FALSE(field->RequireChild("Escort")->IsActiveSelf());
}

// From the far bank of the river, the walk to someone on the town's side of the bridge stays in the town and ends
// beside them: it never runs into the vale's teleporter on the way.
TEST_F(MapGuide, AWalkToSomeoneInTownFromTheFarBankStaysInTheTown) {
  constexpr int kWrenAshby = 240150136;
  // The walk starts about 37 units from the goal at (72, 62): 35 along x and 11 along z. The
  // arrival test of less than 4 can therefore not hold at the outset.
  SandboxWorld::Of(server).CorrectPlayer({107, 0, 51});
  server.Settle();
  player.Open(WinID::MapUI);
  Ptr<NavListItemData> entry;
  for (const Any& row : player.Window<MapUI>(WinID::MapUI)->CurMap()->ShowLeftGuideList(0)) {
    // The entry is looked up by id, and stays null if the guide does not list her, which the
    // assertion below reports.
    if (Cast<NavListItemData>(row)->id == kWrenAshby) entry = Cast<NavListItemData>(row);
  }
  ASSERT_TRUE(entry);
  MapTravel::Go({entry->mapId, entry->v, entry->type, entry->id});
  const auto fromWren = [] {
    const Vec3 at = GameData::player()->GetPosition();
    return Distance(Vec2(at.x, at.z), Vec2(72, 62));
  };
  bool left = false;
  const bool arrived = RunUntil(
      [&] {
        // The scene is noted at each poll, because a walk that left the town and came back would
        // look right at its end.
        left = left || SceneMgr::Inst().m_sceneID != 100001;
        return fromWren() < 4;
      },
      60);
  EXPECT_FALSE(left) << "the walk left the town";
  EXPECT_TRUE(arrived) << "she stands " << fromWren() << " from Wren Ashby";
}

// The walk to a creature that the player picks on the map ends a few steps short of it, turned to it, and leaves the
// fight to the player: a boss is not attacked on arrival, however high her level.
TEST_F(MapGuide, AWalkToACreatureEndsBesideItFacingItAndOutOfItsFight) {
  constexpr int kField = 100002;
  constexpr int kOldTusk = 7400511;
  SandboxWorld& world = SandboxWorld::Of(server);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "level", {"20"}), 0u);
  world.Transfer(kField, {90, 0, 30});
  // The server and the client both have to be done with the transfer before the boss can be looked
  // up among the actors of the field.
  Await("the field", [&] { return world.IsShown() && SceneMgr::Inst().isTranSceneCompleteAndNotSendCmd(); });
  const Ref<Monster> tusk = ActorMgr::Inst().GetMonsterbyId(kOldTusk);
  ASSERT_TRUE(tusk) << "Old Tusk stands in its lair";
  // The window is closed by hand, since an entry of the player's own map leaves it open.
  player.Open(WinID::MapUI).Tap("Creatures").Tap("Old Tusk (Lv 10)").Close(WinID::MapUI);
  const Ref<Player> me = ActorMgr::Inst().GetPlayerMain();
  const auto apart = [&] { return MathfEx::Distance2D(me->GetPosition(), tusk->GetPosition()); };
  ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
  // The map-find action lasts as long as the walk, so its absence marks the end.
  ASSERT_TRUE(RunUntil([] { return !PlayerAction::Has(PlayerAction::enum_mapfind); }, 40)) << "the walk ends";
  // Gives a fight the time to break out, so that the checks below do not pass merely by coming too
  // early.
  RunSeconds(3);
  EXPECT_GT(apart(), 2.5f) << "short of the boss, not inside it";
  EXPECT_LT(apart(), 6) << "beside the boss";
  // The product of two unit vectors is the cosine of the angle between them, so more than 0.9
  // means turned to within about 26 degrees of the boss. Height is left out of both.
  EXPECT_GT(
      Dot(Normalized(Flat(me->GetTransform()->Forward())), Normalized(Flat(tusk->GetPosition() - me->GetPosition()))),
      0.9f)
      << "turned to it";
  EXPECT_FALSE(me->AutoFight());
  EXPECT_FALSE(me->IsFightState) << "no fight until she attacks";
  // The sandbox's own record is read here: full health means that no blow has landed, whatever the
  // client shows.
  EXPECT_EQ(world.Find(tusk->GetActorId())->health, world.Find(tusk->GetActorId())->maxHealth);
}

// A walk that only passes the doors of the fort's dungeons goes on past them: their questions are for a walk that
// ends there.
TEST_F(MapGuide, AWalkPastADungeonsDoorGoesOnWithoutItsQuestion) {
  constexpr int kTown = 100001;
  constexpr int kField = 100002;
  constexpr int kHunterFinn = 140100006;
  SandboxWorld& world = SandboxWorld::Of(server);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "level", {"20"}), 0u);
  // Both walks start from the same spot, and each waits for the transfer to be complete before the
  // map is opened.
  const auto fromBelowTheFort = [&] {
    world.Transfer(kField, {80, 0, 84});
    Await("the field", [&] { return world.IsShown() && SceneMgr::Inst().isTranSceneCompleteAndNotSendCmd(); });
  };
  // Whatever was asked until `done`: no door's question.
  const auto walkUntil = [&](const std::function<bool()>& done) {
    std::set<std::string> said;
    const bool arrived = RunUntil(
        [&] {
          said.insert(player.Alert());
          return done();
        },
        60);
    for (const std::string& line : said) {
      EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::HasSubstr("Find a team?"), testing::HasSubstr("alone?"))));
    }
    return arrived;
  };

  // To someone on this map.
  fromBelowTheFort();
  player.Open(WinID::MapUI).Tap("Hunter Finn").Close(WinID::MapUI);
  ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
  ASSERT_TRUE(walkUntil([] { return !PlayerAction::Has(PlayerAction::enum_mapfind); }));
  const auto finn = ActorMgr::Inst().GetNPCbyId(kHunterFinn);
  ASSERT_TRUE(finn);
  // The end of the action alone does not prove an arrival, as a walk that was broken off ends it
  // too, so the distance is checked as well.
  EXPECT_LT(MathfEx::Distance2D(GameData::player()->GetPosition(), finn->GetPosition()), 4);

  // To someone in the town, by the vale's teleporter.
  fromBelowTheFort();
  player.Open(WinID::MapUI);
  MapScreens::TapWorldMap(kTown);
  // Bram is on another map, so the walk starts after the question is answered with OK.
  player.Tap("Smith Bram").Tap("OK");
  ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
  // The walk is followed as far as the change of scene, not to Bram himself: by then the doors lie
  // behind the player.
  EXPECT_TRUE(walkUntil([] { return SceneMgr::Inst().m_sceneID == kTown; })) << "on to the town";
}

}  // namespace
}  // namespace kelm
