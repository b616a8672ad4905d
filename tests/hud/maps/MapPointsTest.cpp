/*
 * Builds a small map of clashing, hidden and inactive placements, then checks which points
 * MapPointList makes of it, in what order and with which icons. The fixture writes table rows and
 * a matching scene under one map id, and Points() turns that scene into a list, so a test changes
 * rows or adds placements first and calls Points() afterwards. The last test uses no placements:
 * it hands over points directly and marks bosses through UIMapMgr. The tables and managers are
 * singletons, so what a test changes in them outlives the fixture object.
 */
#include <gmock/gmock.h>

#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Teleport.h"
#include "core/events/GameEvent.h"
#include "hud/minimap/MapPointList.h"
#include "hud/minimap/UIMapMgr.h"
#include "tests/support/Tables.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using Kind = enumMapFindCrossType;
using testing::ElementsAre;
using testing::Pair;

constexpr int kMap = 100009;

// A map whose ids clash across kinds: 900001 is an NPC and a monster, 900002 a monster and a teleporter.
class MapPoints : public testing::Test {
 protected:
  void SetUp() override {
    LoadSandboxTables();
    ConfigMgr& tables = ConfigMgr::Inst();
    tables.MapMap.Put({.mapId = kMap, .mapName = "Marsh", .mapWide = 128, .mapHeight = 128});
    // The third value decides whether the NPC is listed: Ilse with 1 is, Idle with 0 is not.
    for (const auto& [id, name, function] : {std::tuple(900001, "Ilse", 1), std::tuple(900003, "Idle", 0)}) {
      NpcNpcConfig npc;
      npc.npcID = id;
      npc.npcName = name;
      npc.belongToSceneID = kMap;
      npc.isFunctionNPC = function;
      tables.NpcNpc.Put(npc);
    }
    // Id, name, level, type and hidden flag. Hag's type 3 earns the boss icon, and Hidden's last 1
    // keeps it off the list.
    const std::tuple<int, const char*, int, int, int> monsters[] = {
        {900001, "Shade", 3, 1, 0}, {900002, "Newt", 4, 1, 0}, {900004, "Hag", 9, 3, 0}, {900005, "Hidden", 1, 1, 1}};
    for (const auto& [id, name, level, type, hidden] : monsters) {
      MonsterMonsterConfig monster;
      monster.monsterID = id;
      monster.monsterName = name;
      monster.monsterLV = level;
      monster.monsterType = type;
      monster.isMinimapHide = hidden;
      monster.belongToSceneID = kMap;
      tables.MonsterMonster.Put(monster);
    }
    // Up leads to scene 0, which is no map here, and is still listed.
    for (const auto& [id, desc, to] : {std::tuple(900002, "Clash", 100001), std::tuple(900006, "Up", 0)}) {
      TeleportTeleportConfig teleporter;
      teleporter.teleportID = id;
      teleporter.desc = desc;
      teleporter.belongToSceneID = kMap;
      teleporter.toSceneID = to;
      tables.TeleportTeleport.Put(teleporter);
    }
    // Fen's 1 puts it on the map; Quiet's 0 leaves it out although it is placed like Fen.
    for (const auto& [id, name, shown] : {std::tuple(900007, "Fen", 1), std::tuple(900008, "Quiet", 0)}) {
      AreaAreaConfig area;
      area.id = id;
      area.nameOnMap = name;
      area.belongToSceneID = kMap;
      area.minimapType = shown;
      tables.AreaArea.Put(area);
    }

    scene.mapID = kMap;
    for (const int id : {900001, 900003}) scene.npc.Add(New<Jnpc>(Jnpc{.id = id, .pos = {10, 0, 20}}));
    for (const int id : {900001, 900002, 900004, 900005}) {
      scene.monster.Add(New<Jmonster>(Jmonster{.id = id, .pos = {30, 0, 40}}));
    }
    for (const int id : {900002, 900006})
      scene.teleporter.Add(New<Jteleporter>(Jteleporter{.id = id, .pos = {5, 0, 6}}));
    for (const int id : {900007, 900008}) scene.area.Add(New<Jarea>(Jarea{.id = id, .point = {{50, 0, 60}}}));
    SceneJsonMgr::Inst().execSceneJsonDataItem(scene);
  }

  // The instance test points the shared scene manager at its own map row; without this, later
  // tests would run as if inside that instance.
  void TearDown() override { SceneMgr::Inst().mapConfig = nullptr; }

  List<ResItemInfo> Points() const {
    // Doubling keeps the two positions of a point distinguishable: an area at (50, 0, 60) has that
    // as mapPos and (100, 0, 120) as Pos.
    return MapPointList::FromPlacements(scene, [](Vec3 at) { return at * 2.0f; });
  }

  SceneJsonItem scene;
};

std::vector<std::pair<std::string, std::string>> NamesAndIcons(const List<ResItemInfo>& points) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const ResItemInfo& point : points) found.emplace_back(point.Name, point.Icon);
  return found;
}

TEST_F(MapPoints, EachIdIsListedOnceWhateverItsKind) {
  const List<ResItemInfo> points = Points();
  // NPCs come first, then monsters, teleporters and areas, and the first to claim an id keeps it.
  // So Ilse displaces the monster Shade (900001), and Newt displaces the teleporter Clash
  // (900002).
  EXPECT_THAT(NamesAndIcons(points),
              ElementsAre(Pair("Ilse", "ditu_biaos15"), Pair("Newt", "ditu_biaos11"), Pair("Hag", "icon_map_boss"),
                          Pair("Up", "ditu_biaos9"), Pair("Fen", "")));
  EXPECT_EQ(points[1].Lv, 4);
  EXPECT_EQ(points[1].crossType, Kind::Monster);
  EXPECT_EQ(points[4].crossType, Kind::Area);
  EXPECT_EQ(points[4].mapPos, Vec3(50, 0, 60));
  EXPECT_EQ(points[4].Pos, Vec3(100, 0, 120));
}

// Each kind of point has its own icon: a marked NPC's sign, a tower, an elite, and a way to an open or a hidden map.
TEST_F(MapPoints, EachKindOfPointWearsItsOwnIcon) {
  ConfigMgr& tables = ConfigMgr::Inst();
  // These edits go straight into the table rows, so they must precede Points(). The sign number
  // ends up in the icon's name: 4 gives icon_radar_kongjian_4.
  ConfigMgr::GetNpcNpcCfg(900001)->sign = 4;
  ConfigMgr::GetMonsterMonsterCfg(900002)->parentType = 2;
  ConfigMgr::GetMonsterMonsterCfg(900004)->monsterType = 2;
  ConfigMgr::GetMonsterMonsterCfg(900004)->parentType = 0;
  TeleportTeleportConfig open;
  open.teleportID = 900009;
  open.desc = "Out";
  open.belongToSceneID = kMap;
  open.toSceneID = 100001;
  tables.TeleportTeleport.Put(open);
  tables.MapMap.Put({.mapId = 100011, .mapName = "Crypt", .mapType = 9});
  // The copy keeps the map it belongs to; a new id is needed, since a repeated one would be
  // dropped from the list. Its target has mapType 9, which gives it the same icon as Up, whose
  // target is 0.
  TeleportTeleportConfig hidden = open;
  hidden.teleportID = 900010;
  hidden.desc = "Down";
  hidden.toSceneID = 100011;
  tables.TeleportTeleport.Put(hidden);
  for (const int id : {900009, 900010}) scene.teleporter.Add(New<Jteleporter>(Jteleporter{.id = id, .pos = {5, 0, 6}}));
  SceneJsonMgr::Inst().execSceneJsonDataItem(scene);
  EXPECT_THAT(
      NamesAndIcons(Points()),
      ElementsAre(Pair("Ilse", "icon_radar_kongjian_4"), Pair("Newt", "icon_map_tower"), Pair("Hag", "icon_map_elite"),
                  Pair("Up", "ditu_biaos9"), Pair("Out", "ditu_biaos3"), Pair("Down", "ditu_biaos9"), Pair("Fen", "")));
}

TEST_F(MapPoints, AnOrdinaryMonsterGoesUnmarkedInAnInstance) {
  // The current map's script name is what makes it an instance. Newt, of type 1, drops out, while
  // the boss Hag stays.
  SceneMgr::Inst().mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  EXPECT_THAT(NamesAndIcons(Points()), ElementsAre(Pair("Ilse", "ditu_biaos15"), Pair("Hag", "icon_map_boss"),
                                                   Pair("Up", "ditu_biaos9"), Pair("Fen", "")));
}

TEST_F(MapPoints, PassedPointsAndBossesOfTheShownMapFollow) {
  const MapPointList::ToPicture same = [](Vec3 at) { return at; };
  // The second point has an effect but no icon: it is still listed, with an empty Icon and the
  // effect in EffectPath.
  const List<ResItemInfo> passed = MapPointList::Passed(
      {{.icon = "ditu_biaos16", .content = "Target", .pos = {1, 2, 3}}, {.effect = "efx", .content = "Plain"}}, kMap,
      same);
  EXPECT_THAT(NamesAndIcons(passed), ElementsAre(Pair("Target", "ditu_biaos16"), Pair("Plain", "")));
  EXPECT_EQ(passed[1].EffectPath, "efx");
  EXPECT_EQ(passed[0].crossType, Kind::None);

  int announced = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Map, [&](const Any&) { ++announced; });
  UIMapMgr& bosses = UIMapMgr::Inst();
  bosses.AddBoss(900004, kMap, {1, 0, 1});
  // The same id again moves the mark instead of adding another, so one boss is left, at (7, 0, 8).
  // The next one belongs to another map and is filtered out.
  bosses.AddBoss(900004, kMap, {7, 0, 8});
  bosses.AddBoss(900002, 100001, {7, 0, 8});
  const List<ResItemInfo> marked = MapPointList::Bosses(kMap, same);
  ASSERT_EQ(marked.Count(), 1);
  EXPECT_EQ(marked[0].mapPos, Vec3(7, 0, 8));
  EXPECT_EQ(marked[0].Icon, "icon_map_boss");
  bosses.RemoveBoss(900004);
  bosses.RemoveBoss(900004);
  EXPECT_TRUE(MapPointList::Bosses(kMap, same).IsEmpty());
  // Three additions and two removals make five: moving a boss, adding one on another map and
  // removing one already gone are each announced too.
  EXPECT_EQ(announced, 5);
  // The boss on map 100001 was not removed above and would otherwise stay in the shared manager.
  bosses.Reset();
}

}  // namespace
}  // namespace kelm
