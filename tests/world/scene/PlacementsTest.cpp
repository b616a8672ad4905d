/*
 * Checks how placement files and table rows are joined into scenes, and the area geometry built on
 * the result. Most tests put rows into ConfigMgr first and then feed JSON text to SceneJsonMgr,
 * since a record is kept or dropped according to the row its id finds. Both managers are shared
 * singletons, so a test's rows and scenes are visible through either reference. The loading tests
 * go through execScenes instead, which reads one file for each map row and reports back over
 * several frames. The last tests need no scene: they build an area by hand and ask AreaUtils about
 * points.
 */
#include <gmock/gmock.h>

#include "base/Fault.h"
#include "base/LogRepeats.h"
#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Audio.h"
#include "config/tables/Block.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Teleport.h"
#include "config/tables/Thing.h"
#include "core/GlobalSettings.h"
#include "engine/scene/Asset.h"
#include "resources/ABResMgr.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"
#include "tests/support/Resources.h"
#include "world/scene/AreaUtils.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/teleport/TeleArea.h"

namespace kelm {
namespace {

class Placements : public EngineTest {
 protected:
  // The text takes the same path as a file that has just been read; the name "file" is what turns
  // up in the log messages.
  void Feed(const std::string& text) { placed.loadJsonComplete("file", New<TextAsset>(text)); }

  // How often done was reported.
  int LoadAll() {
    int done = 0;
    // Progress reports with isDone false add nothing. The wait ends at the first true one, and the
    // three further frames give a wrongly repeated one time to be counted.
    placed.execScenes([&](bool isDone, float) { done += isDone; });
    EXPECT_TRUE(RunUntil([&] { return done > 0; }));
    RunFrames(3);
    return done;
  }

  ConfigMgr& tables = ConfigMgr::Inst();
  SceneJsonMgr& placed = SceneJsonMgr::Inst();
};

TEST_F(Placements, KeysMatchInAnyCaseAndAbsentOnesKeepTheirDefaults) {
  // The text opens with a UTF-8 byte order mark, spells mapID in another case and holds an unknown
  // key; none of these may stop the parse. The position has two numbers, so z becomes 0.
  const auto scene = SceneJsonItem::Parse(
      "\xEF\xBB\xBF"
      R"({"MAPid":7,"x":{},"Audio":[{"id":2,"pos":[1,2.5]}]})");
  EXPECT_EQ(scene->mapID, 7);
  EXPECT_EQ(sjo::asVector3(scene->audio[0]->pos), Vec3(1, 2.5f, 0));
  EXPECT_EQ(scene->audio[0]->maxDistance, 30);
  EXPECT_TRUE(scene->audio[0]->is3d);
}

TEST_F(Placements, DamagedFilesAreLoggedAndEmptyOnesAreNot) {
  // In turn: broken JSON, a list at the root, a fraction for an integer, a number beyond 32 signed
  // bits, an object where a list belongs, a null record, text for a coordinate, and a number too
  // large for a float.
  for (const char* text : {"{", "[]", R"({"mapID":1.5})", R"({"mapID":3000000000})", R"({"npc":{}})",
                           R"({"npc":[null]})", R"({"born":[{"pos":["1"]}]})", R"({"area":[{"radius":1e300}]})"}) {
    Feed(text);
    EXPECT_TRUE(Logged("The placements at file cannot be read")) << text;
  }
  Feed(" ");
  Feed("null");
  // The count covers the damaged texts as well: none of them left a half-read scene behind.
  EXPECT_EQ(placed.SceneCount(), 0);
}

TEST_F(Placements, AStrayRecordIsDroppedAndShiftsTheServersIndices) {
  tables.MonsterMonster.Put({.monsterID = 1, .belongToSceneID = 7});
  tables.MonsterMonster.Put({.monsterID = 2, .belongToSceneID = 8});
  Feed(R"({"mapID":7,"monster":[{"id":2},{"id":1,"group":5},{"id":1,"group":6}]})");
  EXPECT_TRUE(Logged("Map 7 names monster 2 of another scene"));

  const auto scene = placed.getScene(7);
  // Indices count the records that were kept. With monster 2 gone, group 5 has index 0 and group 6
  // index 1, though the file had them at 1 and 2.
  const auto second = placed.GetMonsterByNowSceneIndex(1, scene, 1);
  EXPECT_EQ(second->group, 6);
  EXPECT_EQ(placed.FindMonster(second), placed.GetMonster(1, 1));
  // Two records of monster 1 remain, so a 7 here does not reach the second one but yields the
  // first, of group 5.
  EXPECT_EQ(placed.GetMonster(1, 7)->data->group, 5);
  EXPECT_FALSE(placed.GetMonsterByNowSceneIndex(2, scene, 0));
  EXPECT_FALSE(placed.GetMonsterByNowSceneIndex(1, scene, -1));

  Feed(R"({"mapID":7})");
  EXPECT_TRUE(Logged("The placements of map 7 are already loaded"));
  // The pointers are compared: the second file neither replaces nor empties the scene, so records
  // held by callers stay valid.
  EXPECT_EQ(placed.getScene(7), scene);
}

// A map keeps the things and sounds placed on it that belong to it, and drops with a word one that belongs to
// another map, or a sound that its table lacks.
TEST_F(Placements, AThingOfAnotherMapOrAnUnknownSoundIsDroppedAndTheMapsOwnKept) {
  tables.ThingThing.Put({.id = 1, .belongToSceneID = 7});
  tables.ThingThing.Put({.id = 2, .belongToSceneID = 8});
  tables.AudioUi.Put({.id = 1});
  Feed(R"({"mapID":7,"thing":[{"id":2},{"id":1,"pos":[3,0,4]}],"audio":[{"id":3},{"id":1}]})");
  EXPECT_TRUE(Logged("Map 7 names thing 2 of another scene"));
  EXPECT_TRUE(Logged("Map 7 names a sound 3 that does not exist"));
  const auto scene = placed.getScene(7);
  ASSERT_EQ(scene->thing.Count(), 1);
  EXPECT_EQ(scene->thing[0]->id, 1);
  // The lookup goes by the record itself rather than by its id, so it must be the one kept in the
  // scene.
  EXPECT_TRUE(placed.FindThing(scene->thing[0]));
  ASSERT_EQ(scene->audio.Count(), 1);
  EXPECT_EQ(placed.GetListAudio(1), List{placed.GetAudio(scene->audio[0])});
}

TEST_F(Placements, AReadingForgetsWhatTheOneBeforePlaced) {
  tables.MonsterMonster.Put({.monsterID = 1, .belongToSceneID = 7});
  tables.NpcNpc.Put({.npcID = 1, .belongToSceneID = 7});
  tables.TeleportTeleport.Put({.teleportID = 1, .belongToSceneID = 7});
  tables.TeleportBorn.Put({.id = 1, .scene = 7});
  tables.ThingCollect.Put({.id = 1, .mapId = 7});
  tables.ThingThing.Put({.id = 1, .belongToSceneID = 7});
  tables.AreaPath.Put({.id = 1, .belongToSceneID = 7});
  tables.AreaArea.Put({.id = 1, .belongToSceneID = 7});
  tables.BlockBlock.Put({.id = 1, .belongto = 7});
  tables.AudioUi.Put({.id = 1});
  // Four kinds get a record here; the other six are placed from their rows alone, as the map is
  // read.
  Feed(R"({"mapID":7,"monster":[{"id":1}],"npc":[{"id":1}],"thing":[{"id":1}],"audio":[{"id":1}]})");
  // A lambda, so that the same ten lookups can be made before and after the new reading.
  const auto placements = [&] {
    return std::vector<bool>{!placed.GetListMonster(1).IsEmpty(),
                             !placed.GetListNpc(1).IsEmpty(),
                             bool(placed.GetTele(1)),
                             bool(placed.GetBorn(1)),
                             bool(placed.GetCollect(1)),
                             !placed.GetListThing(1).IsEmpty(),
                             bool(placed.GetPath(1)),
                             bool(placed.GetArea(1)),
                             bool(placed.GetBlock(1)),
                             !placed.GetListAudio(1).IsEmpty()};
  };
  EXPECT_EQ(placements(), std::vector<bool>(10, true));
  EXPECT_EQ(LoadAll(), 1);  // no map rows: no files
  // The rows are still in their tables, but a lookup by id does not place them anew.
  EXPECT_EQ(placements(), std::vector<bool>(10, false));
  EXPECT_EQ(placed.SceneCount(), 0);
}

TEST_F(Placements, ShortRecordsArePaddedAndUnplacedRowsMadeUp) {
  tables.ThingCollect.Put({.id = 1, .mapId = 7, .makeCount = 3});
  tables.ThingCollect.Put({.id = 2, .type = 4, .mapId = 7});
  tables.AreaPath.Put({.id = 1, .belongToSceneID = 7});
  tables.AreaArea.Put({.id = 1, .belongToSceneID = 7, .shapeType = 1});
  tables.BlockBlock.Put({.id = 1, .belongto = 7});
  // The ids become 11, 10 and 12, for camps 1, 0 and 2.
  for (const int camp : {1, 0, 2}) tables.TeleportBorn.Put({.id = 10 + camp, .scene = 7, .camp = camp});
  GlobalSettings::logLevel = 2;  // warnings too
  std::vector<std::string> warnings;
  // The list is declared before the sink that writes to it, and so outlives it.
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  Feed(R"({"mapID":7,"collect":[{"id":2},{"id":3},{"id":1,"point":[[1.234,0,2]]}],"path":[{"id":1}]})");
  FlushLog();
  // Collect 3 has no row at all, yet is logged in the same words as one whose row names another
  // map.
  EXPECT_TRUE(Logged("Map 7 names collect 3 of another scene"));
  // A skinning place is found on a slain beast: the map's own record of one is a slip of its maker.
  EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("skinning gathering point 2")));

  // The row asks for three points and the file gives one. The given point stays as it is, and the
  // two added ones repeat it rounded to two decimals: 1.234 becomes 1.23.
  EXPECT_EQ(placed.GetCollect(1)->data->point, (List<Jvector>{{1.234f, 0, 2}, {1.23f, 0, 2}, {1.23f, 0, 2}}));
  EXPECT_FALSE(placed.GetCollect(2));
  EXPECT_EQ(placed.getScene(7)->collect.Count(), 1) << "a skinning place and one with no row are left out";
  EXPECT_EQ(placed.GetPath(1)->data->point, (List<Jvector>{{0, 0, 0}, {0, 0, 0}}));
  // This area has no record. Shape 1 needs a centre and four corners, hence five points, all at
  // the same default place.
  EXPECT_EQ(placed.GetArea(1)->data->point, List<Jvector>::Filled(5, {150, 30, 150}));
  EXPECT_EQ(placed.GetBlock(1)->data->num, 1);
  // The born point of camp 0 is preferred even though camp 2 has a row of its own.
  EXPECT_EQ(placed.GetBorn(7, 2)->conf->camp, 0);
}

// A map that no file placed, asked for by a transfer, is made up from its rows: its born point is found.
TEST_F(Placements, AMapWithoutAFileIsMadeUpFromItsRows) {
  tables.TeleportBorn.Put({.id = 17, .scene = 7, .camp = 0});
  // Nothing was fed, so the request itself has to make up the scene. The row of camp 0 serves a
  // player of camp 1.
  const Ptr<PlacedBorn> born = placed.GetBorn(7, 1);
  ASSERT_TRUE(born);
  EXPECT_EQ(born->conf->id, 17);
}

TEST_F(Placements, AnEmptyMapTableIsDoneAtOnce) { EXPECT_EQ(LoadAll(), 1); }

TEST_F(Placements, AMissingFirstFileLosesOnlyItsOwnMap) {
  StartResources();
  // The maps without a file stand on both sides of the one that has one, so a failure at either
  // end must not stop the reading or the report of its end.
  for (const int id : {999, 100001, 998}) tables.MapMap.Put({.mapId = id});
  tables.TeleportBorn.Put({.id = 220100001, .scene = 100001});
  for (const bool fromBundle : {true, false}) {
    ABResMgr::use_ab = fromBundle;
    EXPECT_EQ(LoadAll(), 1);
    // A born point made up from its row would exist too, so its mere presence proves little; a
    // position other than vdef is asked for.
    EXPECT_NE(sjo::asVector3(placed.GetBorn(220100001)->data->pos), sjo::vdef);
    EXPECT_TRUE(Logged("No placements at Config/json/999"));
    EXPECT_TRUE(Logged("No placements at Config/json/998"));
    TakeErrors();  // The rest of the town has no rows here.
  }
}

// Done is told once the last map's file has been read, not before.
TEST_F(Placements, DoneIsToldOnceTheLastMapIsRead) {
  StartResources();
  for (const int id : {999, 100001}) tables.MapMap.Put({.mapId = id});
  tables.TeleportBorn.Put({.id = 220100001, .scene = 100001});
  for (const bool fromBundle : {true, false}) {
    ABResMgr::use_ab = fromBundle;
    int done = 0;
    bool placedAtDone = false;
    placed.execScenes([&](bool isDone, float) {
      // The lookup is made inside the first done report. Made after the wait, it would also pass
      // if the file arrived a frame late.
      if (isDone && done++ == 0) placedAtDone = bool(placed.GetBorn(220100001));
    });
    ASSERT_TRUE(RunUntil([&] { return done > 0; }));
    RunFrames(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(placedAtDone) << fromBundle;
    TakeErrors();
  }
}

TEST_F(Placements, ATransitAreaIsOfferedWhenItIsNearerThanTheTarget) {
  tables.AreaArea.Put({.id = 1, .belongToSceneID = 7, .TransitAre = 1});
  Feed(R"({"mapID":7,"area":[{"id":1,"point":[[10,0,0]]}]})");
  // The area lies 10 from the start: nearer than a target at 11, farther than one at 9. Map 8 has
  // no such area to offer.
  EXPECT_TRUE(TeleArea::needTrans(7, kZero, {0, 0, 11}));
  EXPECT_FALSE(TeleArea::needTrans(7, kZero, {0, 0, 9}));
  EXPECT_FALSE(TeleArea::needTrans(8, kZero, {0, 0, 11}));
}

// The shape doubles as the row's id, so an area of shape 1 is logged as row 1.
Ptr<PlacedArea> Area(int shape, List<Jvector> points) {
  return New<PlacedArea>(ConfigMgr::Inst().AreaArea.Put({.id = shape, .shapeType = shape}),
                         New<Jarea>(Jarea{.point = std::move(points)}));
}

TEST(Areas, EdgesBelongToThemAndHeightsDoNotCount) {
  // No radius is given, so the default of 5 applies: x = 15 lies on the edge and still belongs.
  const auto circle = Area(0, {{10, 3, 10}});
  EXPECT_TRUE(AreaUtils::isInArea(circle, {15, 99, 10}));
  EXPECT_FALSE(AreaUtils::isInArea(circle, {15.001f, 3, 10}));
  // The drawn point lies on the rim of the circle, a full radius from the centre, not somewhere
  // within.
  EXPECT_NEAR(Distance(AreaUtils::randInArea(circle), {10, 3, 10}), 5, 1e-4);

  // The same far from the origin, where rounding could exceed the tolerance.
  for (const float o : {0.0f, 3000.25f}) {
    // The first point is the centre, the other four are the corners in order around the square.
    const auto square = Area(1, {{o + 5, 2, o + 5}, {o, 0, o}, {o + 10, 0, o}, {o + 10, 0, o + 10}, {o, 0, o + 10}});
    EXPECT_TRUE(AreaUtils::isInArea(square, {o + 10, 0, o + 5}));
    EXPECT_FALSE(AreaUtils::isInArea(square, {o + 10.5f, 0, o + 5}));
    // Drawn points keep a margin from the edges and fill the rest.
    Vec3 least{o + 10, 0, o + 10}, most{o, 0, o};
    for (int i = 0; i < 200; ++i) {
      const Vec3 drawn = AreaUtils::randInArea(square);
      EXPECT_TRUE(AreaUtils::isInArea(square, drawn));
      // The box starts inside out, so the first draw sets both ends, and later ones widen it axis
      // by axis.
      least = glm::min(least, drawn);
      most = glm::max(most, drawn);
    }
    EXPECT_LT(least.x, o + 2) << least.x;
    EXPECT_LT(least.z, o + 2) << least.z;
    EXPECT_GT(most.x, o + 8) << most.x;
    EXPECT_GT(most.z, o + 8) << most.z;
    // The margin is 1 on a side of 10: draws fall between 1 and 9, and the checks above want them
    // to come within 1 of those limits.
    EXPECT_GE(least.x, o + 1);
    EXPECT_LE(most.z, o + 9);
  }
  // The result is the place of the first value between the other two: 1 is halfway from 0 to 2.
  EXPECT_EQ(AreaUtils::range(1, 0, 2), 0.5f);
}

TEST(Areas, MissingCornersAreLogged) {
  // With its corners absent the square shuts nobody out: even a point far from its centre counts
  // as inside. The log gives the number of points found.
  EXPECT_TRUE(AreaUtils::isInArea(Area(1, {{1, 0, 1}}), {50, 0, 50}));
  EXPECT_TRUE(Logged("does not match its row: 1  Point 1"));
  // A centre and three corners are still a corner short.
  AreaUtils::isInArea(Area(1, {{5, 0, 5}, {0, 0, 0}, {10, 0, 0}, {10, 0, 10}}), {5, 0, 5});
  EXPECT_TRUE(Logged("does not match its row: 1  Point 4"));
}

}  // namespace
}  // namespace kelm
