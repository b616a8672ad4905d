// The rules of tasks that need no server: the compact chapter set, the condition base's names and guards, the accept
// requirements and what the hand-in condition counts.
#include <gmock/gmock.h>

#include <array>

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Area.h"
#include "config/tables/Choice.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Role.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskCanGet.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/uintc.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/TaskConditions.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// Checks task rules by calling them directly on small hand-built conditions, tasks and config
// rows. The first test works on bare lists; the rest run in the InWorld fixture, where a test
// first writes player attributes, config rows or finished chapters into shared singletons and then
// asks the rule, so set-up has to come before the question. Accept requirements go through the
// static kind looked up by type, while hand-in and tracker checks go through the condition's own
// logic object, which for hand-ins also needs an owning task. Lists are copied into standard
// vectors so the matchers can compare them element by element.
std::vector<uint32_t> Std(const List<uint32_t>& list) { return {list.begin(), list.end()}; }

// The compact form is a flat list of pairs: a multiple of 32, then a mask whose bit n stands for
// that key plus n. Mask 5 under key 32 has bits 0 and 2 set, giving 32 and 34.
TEST(TaskChapterSet, DecodesEncodesAndAddsInPlace) {
  List<uint32_t> ids;
  uintc::decode({}, ids);
  EXPECT_EQ(ids.Count(), 0);
  uintc::decode({32, 5, 32, (1u << 31) | 1u, 64}, ids);
  EXPECT_THAT(Std(ids), ElementsAre(32, 34, 32, 63)) << "pairs in order, bits from 0 up, a lone key ignored";

  // Unsorted input matters here: encode sorts the caller's list in place, which the last check
  // pins. 3 and 5 share key 0 as 8 + 32 = 40; 64 and 70 share key 64 as 1 + 64 = 65.
  List<uint32_t> raw = {70, 3, 64, 5};
  List<uint32_t> encoded;
  uintc::encode(raw, encoded);
  EXPECT_THAT(Std(encoded), ElementsAre(0, 40, 64, 65));
  EXPECT_THAT(Std(raw), ElementsAre(3, 5, 64, 70));

  // The first mask is deliberately 32, equal to the second key. A search through every element
  // would stop at index 1 and change the wrong entry; stepping by pairs reaches index 2, where
  // adding 33 sets bit 1 and turns mask 1 into 3.
  List<uint32_t> kv = {0, 32, 32, 1};
  uintc::decodeAdd(kv, 33);
  EXPECT_THAT(Std(kv), ElementsAre(0, 32, 32, 3)) << "only the even places are keys";
  // With no pair for the key, one is appended: 100 is 96 + 4, so the mask is 1 << 4 = 16.
  List<uint32_t> fresh;
  uintc::decodeAdd(fresh, 100);
  EXPECT_THAT(Std(fresh), ElementsAre(96, 16));
}

class TaskRules : public InWorld {
 protected:
  static Ptr<TaskComplex> Condition(int type, int id, int target, int current = 0, int param1 = 0) {
    return MakeCondition(type, id, target, current, param1);
  }
  // A task handed in at that NPC, owning the condition.
  static Ptr<TaskItemData> OwnerOf(const Ptr<TaskComplex>& condition, int subnpc) {
    // The condition receives the bare pointer from Get(), while the task holds the condition in
    // needConds. Callers therefore keep the returned Ptr in a local for as long as they use the
    // condition, even where they never read it.
    auto task = New<TaskItemData>();
    auto row = New<TaskDataConfig>();
    row->id = 920001;
    row->subnpc = subnpc;
    task->config = row;
    task->dynamicId = 920001;
    task->status(enumTaskStatus::HasGet);
    task->needConds.Add(condition);
    condition->data(task.Get());
    return task;
  }
  // Fills a requirement slot by slot and asks the kind for its type. param3 comes before the three
  // middle slots in the argument list because the power and coin amounts sit there; the chapter
  // types instead list their ids in id and more, with zero for an unused slot.
  static bool Requirement(int type, int id, int param3 = 0, std::array<int, 3> more = {}) {
    TaskComplex requirement;
    requirement.type_0 = type;
    requirement.id_1 = id;
    requirement.finValue_2 = more[0];
    requirement.param1_3 = more[1];
    requirement.param2_4 = more[2];
    requirement.param3_5 = param3;
    // The lookup result is dereferenced unchecked, so it must yield an object even for a type
    // without a kind of its own, as the case of type 6 relies on.
    return TaskStatic::Inst().getRece(type, true)->CanGet(requirement);
  }
};

TEST_F(TaskRules, MapNamesFallBackToTheKindAndTheId) {
  // One area leads to a map with a row, the other to map 929009, which has none. The fallback thus
  // stops at the last link found: a missing area is named by the area id, a known area with a
  // missing map by the map id.
  ConfigMgr::Inst().MapMap.Put({.mapId = 929001, .mapName = "Mill Farm"});
  ConfigMgr::Inst().AreaArea.Put({.id = 929101, .belongToSceneID = 929001});
  ConfigMgr::Inst().AreaArea.Put({.id = 929102, .belongToSceneID = 929009});
  EXPECT_EQ(TaskType::_mapbyarea(0), "");
  EXPECT_EQ(TaskType::_mapbyarea(929101), "Mill Farm");
  EXPECT_EQ(TaskType::_mapbyarea(929199), "area929199");
  EXPECT_EQ(TaskType::_mapbyarea(929102), "map929009");
  EXPECT_EQ(TaskType::_mapbynpc(929199), "npc929199");
  EXPECT_EQ(TaskType::_mapbymonster(929199), "monster929199");
}

TEST_F(TaskRules, TrackerTextsNameTheirThingsInColour) {
  EXPECT_EQ(TaskType::replaceu("none", "x"), "none");
  EXPECT_EQ(TaskType::replaceu("{u} and {u}", "Boar"), "[36ff67]Boar[-] and [36ff67]Boar[-]");
  // A monster without a row is named by its id; the kill count fills "{v}".
  const auto kill = Condition(101, 929999, 10);
  // The fallback here is the bare id, unlike _mapbymonster, which puts the word "monster" before
  // it.
  EXPECT_EQ(kill->logic->execTracker("Kill {u}: {v}", *kill), "Kill [36ff67]929999[-]: [36ff67]10[-]");
}

TEST_F(TaskRules, TheLevelMapIsTheSceneOnlyUpToLevelTen) {
  // This local hides the fixture's own player, which the tracking test uses to settle the world
  // and look at the screen.
  auto& player = *GameData::playerProperty();
  player.SetAttr(PlayerAttr::P_LEVEL, 10);
  EXPECT_NE(TaskType::levMapId(), 0);
  player.SetAttr(PlayerAttr::P_LEVEL, 11);
  EXPECT_EQ(TaskType::levMapId(), 0);
  EXPECT_TRUE(TaskType::transMap(0, TaskType::mapDuplicateMsgid)) << "outside a dungeon any map will do";
}

TEST_F(TaskRules, RequirementsReadThePlayersData) {
  auto& player = *GameData::playerProperty();
  // Comparing with the role's actual profession keeps the test independent of which role the
  // fixture creates.
  EXPECT_TRUE(Requirement(2, static_cast<int>(player.prof())));
  EXPECT_FALSE(Requirement(2, static_cast<int>(player.prof()) + 1));
  EXPECT_TRUE(Requirement(11, 0)) << "a new role has no guild";
  EXPECT_FALSE(Requirement(11, 1));
  EXPECT_FALSE(Requirement(11, 2)) << "any other value never holds";
  EXPECT_TRUE(Requirement(21, 0, 0)) << "no power asked";
  // 1 << 30 is about 1.07 billion, far above what the role owns yet still within a signed int.
  EXPECT_FALSE(Requirement(22, 0, 1 << 30));
  // An empty chapter list separates the two types: "any of" needs at least one match and fails,
  // "all of" has nothing left unmet and holds.
  EXPECT_FALSE(Requirement(1, 0)) << "no chapter listed: none is finished";
  EXPECT_TRUE(Requirement(7, 0)) << "no chapter listed: all are finished";
  EXPECT_FALSE(Requirement(23, 0)) << "alone";
  EXPECT_TRUE(Requirement(6, 0)) << "a type without a kind blocks nothing";
}

// After a partial hand-in the server holds some of the items: the bag need only hold the rest.
TEST_F(TaskRules, AHandInCountsWhatTheServerHasTakenAlready) {
  const int inBag = BagMgr::Inst().GetBagItemCount(BagRows::kHealing, ItemBindType::All);
  ASSERT_GT(inBag, 0);
  constexpr int kMarta = 929301;
  // With 5 items in the bag, the target is 7 and the server already has 2, so 5 + 2 just meets it.
  // Lowering curValue to 1 gives 6, one short.
  const auto handIn = Condition(502, BagRows::kHealing, inBag + 2, 2);
  const auto task = OwnerOf(handIn, kMarta);
  TaskType& kind = *handIn->logic;

  EXPECT_EQ(kind.getCurVale(*handIn), inBag + 2);
  EXPECT_TRUE(kind.CanChange(kMarta, *handIn));
  EXPECT_FALSE(kind.CanChange(kMarta + 1, *handIn)) << "only the submit NPC takes them";
  handIn->curValue = 1;
  EXPECT_FALSE(kind.CanChange(kMarta, *handIn)) << "one short";
  // Still true while the hand-in is one short: relationID asks whether the NPC belongs to the
  // condition, not whether the count is met.
  EXPECT_TRUE(kind.relationID(*handIn, kMarta));

  // The server's share goes back to 2 so that the count is met again and the missing submit NPC is
  // the one thing under test.
  task->config->subnpc = 0;
  handIn->curValue = 2;
  EXPECT_TRUE(kind.CanChange(929777, *handIn)) << "without a submit NPC anyone takes them";
}

// Tracking a hand-in: with items still missing the item's tip offers where to find it; with enough, the player goes to
// the submit NPC, or, without one, the hand-in opens at once. The NPC's sign says whether the bag holds them all.
TEST_F(TaskRules, TrackingAHandInLeadsToTheItemOrToTheNpc) {
  constexpr int kBram = 140100003;
  const int inBag = BagMgr::Inst().GetBagItemCount(BagRows::kHealing, ItemBindType::All);
  ASSERT_GT(inBag, 0);
  const auto handIn = Condition(502, BagRows::kHealing, inBag + 1);
  const auto task = OwnerOf(handIn, kBram);
  TaskType& kind = *handIn->logic;
  // Both outputs start at 0, so a call that leaves them untouched fails the NPC check. That check
  // expects the submit NPC, so this helper is used only while the task still has one.
  const auto sign = [&] {
    int npc = 0, status = 0;
    kind.npcSign(*handIn, npc, status);
    EXPECT_EQ(npc, kBram);
    return status;
  };
  // Clears the player's action and the route before tracking, so the route read afterwards comes
  // from this call and not from the step before; settling then lets the resulting windows appear.
  const auto track = [&] {
    PlayerAction::Reset(true);
    MapFindCross::Inst().reset();
    TaskNet::noTips = false;
    kind.Dotracker(*handIn);
    player.Settle();
  };
  EXPECT_EQ(sign(), 2) << "one short";
  track();
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
  EXPECT_TRUE(player.Sees(ConfigMgr::GetItemItemCfg(BagRows::kHealing)->name)) << "the item's tip";
  // The tip is closed before the next step, which starts without windows left from this one.
  UIMgr::Inst().CloseAll();
  player.Settle();

  handIn->curValue = 1;  // the server took one already
  track();
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  EXPECT_EQ(MapFindCross::Inst().targetId, kBram);

  // Now the bag alone meets the target, with nothing counted from the server.
  handIn->finValue_2 = inBag;
  handIn->curValue = 0;
  EXPECT_EQ(sign(), 3) << "the bag holds them all";
  // Without a submit NPC and with no current actor there is nowhere to walk, so tracking opens the
  // NPC window itself.
  task->config->subnpc = 0;
  NpcLogic::Inst()._actor = nullptr;
  track();
  EXPECT_TRUE(player.Shows(WinID::NPC)) << "handed in where the player stands";
  // Ends the action that tracking started before the test leaves the world.
  PlayerAction::Reset(true);
}

// Each requirement holds for what the player has, and fails just past it.
TEST_F(TaskRules, EachRequirementHoldsUpToThePlayersOwnDataAndNoFurther) {
  auto& player = *GameData::playerProperty();
  player.SetAttr(PlayerAttr::P_CAMP_ID, 2);
  player.SetAttr(PlayerAttr::P_CAMP_PRESTIGE, 50);
  player.SetAttr(PlayerAttr::P_FIGHT_POWER, 1000);
  player.SetAttr(PlayerAttr::P_GOLD, 500);
  player.SetAttr(PlayerAttr::P_UNION_ID, 7);
  UITeamMgr::Inst().isHaveTeam = true;
  const auto born = ConfigMgrEx::GetBornConfig(static_cast<int>(player.prof()), static_cast<int>(player.sex()));
  ASSERT_TRUE(born);
  // Two chapters finished; the story's first one is held, so it is not.
  List<uint32_t> chapters = {9198, 9199};
  List<uint32_t> finished;
  // Both ids fall under key 9184, at bits 14 and 15, so the encoded list is one pair: 9184 and
  // 49152. initFinish takes this compact form, not the plain ids.
  uintc::encode(chapters, finished);
  TaskCanGet::Inst().initFinish(finished);

  const int sex = static_cast<int>(player.sex());
  struct Case {
    const char* what;
    int type;
    int id;
    int param3;
    std::array<int, 3> more;
    bool holds;
  };
  // Mostly pairs of a value that just holds and one that just fails, such as power 1000 against
  // 1001. Prestige is compared through id, whereas power and coins use param3. In the "all of"
  // rows the slots left at zero do not count as chapters, or 9198 with 9199 could not hold.
  const Case cases[] = {
      {"the player's sex", 3, sex, 0, {}, true},
      {"the other sex", 3, sex + 1, 0, {}, false},
      {"the player's camp", 4, 2, 0, {}, true},
      {"another camp", 4, 1, 0, {}, false},
      {"the player's race", 5, born->race, 0, {}, true},
      {"another race", 5, born->race + 1, 0, {}, false},
      {"a guild member", 11, 1, 0, {}, true},
      {"outside a guild", 11, 0, 0, {}, false},
      {"power reached", 21, 0, 1000, {}, true},
      {"power short", 21, 0, 1001, {}, false},
      {"coins enough", 22, 0, 500, {}, true},
      {"coins short", 22, 0, 501, {}, false},
      {"in a team", 23, 0, 0, {}, true},
      {"prestige reached", 24, 50, 0, {}, true},
      {"prestige short", 24, 51, 0, {}, false},
      {"any of: one finished", 1, 9197, 0, {9198}, true},
      {"any of: none finished", 1, 9197, 0, {9196}, false},
      {"any of: a chapter still held", 1, 9101, 0, {}, false},
      {"all of: both finished", 7, 9198, 0, {9199}, true},
      {"all of: one not finished", 7, 9198, 0, {9197}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Requirement(c.type, c.id, c.param3, c.more), c.holds) << c.what;
  // The team flag lives in a singleton, and another test expects type 23 to fail for a player who
  // is alone.
  UITeamMgr::Inst().isHaveTeam = false;

  // A logout forgets the chapters: until its own list comes, the next role has finished none of them.
  TaskMgr::Inst().Reset();
  EXPECT_FALSE(Requirement(1, 9197, 0, {9198})) << "any of: finished by the role before";
  EXPECT_FALSE(Requirement(7, 9198, 0, {9199})) << "all of: finished by the role before";
}

// What the automatic run counts as the task it works on: the same task, its successor by row or by the story's
// choice, and for tasks outside the quest file one of its category; tasks of the quest file are otherwise apart.
TEST_F(TaskRules, TheRunKnowsATasksOwnRecordsItsSuccessorsAndItsCategory) {
  // The choice row names 920102 as its next task, and the asking task has no successor in its own
  // row, so the link can be found only through its condition of type 1201.
  constexpr int kChoice = 949701;
  ConfigMgr::Inst().ChoiceChoice.Put({.id = kChoice, .nexttask = 920102});
  const auto task = [](int id, int dynamicId, int type, bool quest, int next = 0) {
    auto made = New<TaskItemData>();
    made->config = New<TaskDataConfig>();
    made->config->id = id;
    made->config->type = type;
    made->config->iscsv = quest;
    made->config->nexttask = next;
    made->dynamicId = dynamicId;
    return made;
  };
  const auto running = task(920100, 5, 2, true, 920101);
  const auto asking = task(920103, 6, 2, true);
  asking->needConds.Add(Condition(1201, kChoice, 1));
  struct Case {
    const char* what;
    Ptr<TaskItemData> a, b;
    int relation;
  };
  // The first task is the candidate, the second the one being worked on. The results are 1 for the
  // same task, 2 for a successor, 3 for the same category and 0 for no relation. Task 920104
  // shares type 2 with the running task and still gets 0, and one quest-file task in a pair is
  // enough to rule the category out, as 920105 against 950403 shows.
  const Case cases[] = {
      {"its own record", task(920100, 5, 2, true), running, 1},
      {"the successor by its row", task(920101, 7, 2, true), running, 2},
      {"the branch of a choice", task(920102, 8, 2, true), asking, 2},
      {"another of the quest file", task(920104, 9, 2, true), running, 0},
      {"of the quest file and of a category", task(920105, 13, 104, true), task(950403, 14, 104, false), 0},
      {"the same category", task(950401, 10, 104, false), task(950402, 11, 104, false), 3},
      {"another category", task(950401, 10, 104, false), task(950501, 12, 105, false), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TaskAutoLogic::relation(*c.a, *c.b), c.relation) << c.what;
}

}  // namespace
}  // namespace kelm
