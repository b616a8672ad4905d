// The condition kinds that the server counts outside the task system, the level, the action button and the guide:
// what the tracker says of them, and what a tap on it does; and where the task system's own kinds put their names.
#include <gmock/gmock.h>

#include "base/Fault.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/God.h"
#include "config/tables/Item.h"
#include "config/tables/Npc.h"
#include "config/tables/Skill.h"
#include "config/tables/Tasktracker.h"
#include "core/GlobalSettings.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/kinds/interfaceTaskComplexData.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Missions.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// Wraps text in the colour markup the tracker puts round a filled-in name or number, so Green("5")
// is "[36ff67]5[-]". The expected strings below compare the markup as well as the words.
std::string Green(std::string_view text) { return fmt::format("[36ff67]{}[-]", text); }

// Builds conditions by hand and asks their logic directly, so most tests here need no task from
// the server. The exception pushes a mission notice through the fixture's server.
class ConditionKinds : public InWorld {
 protected:
  // Takes the values in the order type, id, target, param, and picks the logic by type alone. The
  // logic pointer must be set before Text or a tap can use it, which is why the table tests assert
  // it first.
  static Ptr<TaskComplex> Condition(int type, int id, int target, int param) {
    auto condition = New<TaskComplex>();
    condition->type_0 = type;
    condition->id_1 = id;
    condition->finValue_2 = target;
    condition->param1_3 = param;
    condition->logic = TaskStatic::Inst().getCond(type, false);
    return condition;
  }

  // Puts both markers into one format, so a single comparison shows what filled {u}, what filled
  // {v}, and which marker the kind left standing.
  static std::string Text(const TaskComplex& condition) { return condition.logic->uvc("{u}|{v}", condition); }
};

TEST_F(ConditionKinds, GrowthChecksNameTheirThingAndTargetAndATapOpensOrRoutes) {
  // The ids of these rows must match those in the cases. 949599 gets no row here, so kind 10601
  // has to fall back to printing the id itself as the name.
  ConfigMgr::Inst().GodGod.Put({.id = 949501, .name = "Dawnblade"});
  ConfigMgr::Inst().SkillSkill.Put({.skillID = 949502, .name = "Cleave"});
  ConfigMgr::Inst().TasktrackerEquipposition.Put({.id = 949503, .equipposition = "the blade"});
  ConfigMgr::Inst().TasktrackerMake.Put({.id = 949504, .equipposition = "potions"});
  ConfigMgr::Inst().TasktrackerCollection.Put({.id = 949505, .equipposition = "herbs"});
  // Opens means the tap logs the opening of a window, Routes that it sets a walking target, and
  // Nothing that it does neither.
  enum Tap { Opens, Routes, Nothing };
  struct Case {
    int type;
    int id;
    std::string text;  // of "{u}|{v}" with a target of 5
    Tap tap;
  };
  const Case cases[] = {
      {10101, 949501, Green("Dawnblade") + "|" + Green("5"), Opens},
      {10201, 949503, Green("the blade") + "|{v}", Opens},
      {10301, 0, Green("5") + "|{v}", Opens},
      {10401, 949505, Green("herbs") + "|" + Green("5"), Nothing},
      {10501, 949504, Green("potions") + "|" + Green("5"), Routes},
      {10502, 949504, Green("potions") + "|" + Green("5"), Opens},
      {10601, 949502, Green("Cleave") + "|" + Green("5"), Opens},
      {10601, 949599, Green("949599") + "|" + Green("5"), Opens},
      {10701, 0, "{u}|" + Green("5"), Opens},
      {10801, 0, "{u}|" + Green("5"), Opens},
      {10901, 0, "{u}|" + Green("5"), Opens},
      {11001, 0, "{u}|" + Green("5"), Opens},
      {11101, 0, "{u}|" + Green("5"), Opens},
      {11201, 0, "{u}|" + Green("5"), Opens},
      {11301, 0, "{u}|" + Green("5"), Opens},
      {12001, 0, "{u}|" + Green("5"), Opens},
      {13001, 0, "{u}|" + Green("5"), Opens},
      {13101, 0, "{u}|" + Green("5"), Opens},
      {14001, 0, "{u}|" + Green("5"), Opens},
      {15001, 0, "{u}|" + Green("5"), Opens},
      {15101, 0, "{u}|" + Green("5"), Routes},
      {15102, 0, "{u}|" + Green("5"), Opens},
      {15201, 0, "{u}|" + Green("5"), Routes},
      {15301, 0, "{u}|" + Green("5"), Routes},
      {15401, 0, "{u}|" + Green("5"), Opens},
      {15501, 0, "{u}|" + Green("5"), Opens},
      {15601, 0, "{u}|" + Green("5"), Opens},
  };
  GlobalSettings::logLevel = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The routing kinds take their destination from param, so they get the id that the route check
    // looks for. The others get 213, and 10401 has to stay idle even with that value set.
    const auto condition = Condition(c.type, c.id, 5, c.tap == Routes ? 140100003 : 213);
    // A missing logic ends the whole test here, because the following lines dereference it.
    ASSERT_TRUE(condition->logic);
    EXPECT_EQ(condition->logic->typeId, c.type);
    EXPECT_EQ(Text(*condition), c.text);
    // True for the opening kinds and false for both the routing kinds and the idle one.
    EXPECT_EQ(TaskStatic::Inst().checkOpenUI(c.type), c.tap == Opens) << "the automatic run leaves these to a tap";

    // Declared outside the block because the sink's lambda writes to it by reference and it is
    // read after the sink is gone.
    bool opened = false;
    {
      // The sink lives just for this tap, so lines logged while cleaning up are not counted. With
      // |= one matching line is enough, whatever is logged after it.
      const LogSink sink([&](LogLevel, std::string_view line) { opened |= line == "Openid == MapUI"; });
      condition->logic->Dotracker(*condition);
    }
    // Comparing two booleans checks both directions: an opening kind must open, and a routing kind
    // must not.
    EXPECT_EQ(opened, c.tap == Opens);
    EXPECT_EQ(MapFindCross::Inst().targetId == 140100003, c.tap == Routes);
    EXPECT_EQ(!condition->logic->mapName(*condition).empty(), c.tap == Routes) << "only the routes name a map";
    // Clears what the tap left behind before the next case. Kind 10502 directly follows the
    // routing 10501, and its check would fail if 140100003 were still the target.
    PlayerAction::Reset(true);
    UIMgr::Inst().CloseAll();
    player.Settle();
  }
  EXPECT_EQ(Text(*Condition(10401, 949505, 0, 0)), Green("herbs") + "|{v}") << "a target of 0 leaves {v}";
  // Unlike 10401 above, this kind writes a target of 0 out as a number, so zero can't be handled
  // in one common place for all kinds.
  EXPECT_EQ(Text(*Condition(10701, 0, 0, 0)), "{u}|" + Green("0"));
  // Both start at 0, so the values checked below can only have been written by npcSign.
  int npc = 0, status = 0;
  const auto escort = Condition(15301, 0, 5, 140100003);
  escort->logic->npcSign(*escort, npc, status);
  EXPECT_EQ(npc, 140100003);
  EXPECT_EQ(status, 3);
}

TEST_F(ConditionKinds, TheLevelNamesItsLevelAndATapDoesNothing) {
  const auto level = Condition(1101, 30, 30, 0);
  EXPECT_EQ(Text(*level), Green("30") + "|{v}");
  // The condition carries 30 as its target, yet the logic reports 1: progress is counted as one
  // step and not as thirty levels.
  EXPECT_EQ(level->logic->getFinValue(*level), 1);
  level->logic->Dotracker(*level);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
  // A level of 0 fills neither marker.
  EXPECT_EQ(Text(*Condition(1101, 0, 0, 0)), "{u}|{v}");
}

TEST_F(ConditionKinds, TheActionButtonShowsWhereItCountsAndRoutesThereOtherwise) {
  // A holder that is not a task: its id stands for the task's dynamic id.
  const auto holder = New<interfaceTaskComplexData>();
  holder->id = 77;
  const auto anywhere = Condition(1001, 940300001, 1, 0);
  // The condition is handed a raw pointer, while the local Ptr keeps the holder alive to the end
  // of the test.
  anywhere->data(holder.Get());
  EXPECT_EQ(Text(*anywhere), Green("Mend the fence") + "|{v}");
  EXPECT_FALSE(anywhere->logic->MoveUpdate(*anywhere)) << "with no area only a tap shows it";
  anywhere->logic->Dotracker(*anywhere);
  EXPECT_TRUE(player.Find("Prompt")) << "the button";

  // The same button, now with an area as its param: the area's name fills {v}, and a tap outside
  // the area starts a route instead of showing the button.
  const auto farm = Condition(1001, 940300001, 1, 240100003);
  EXPECT_EQ(Text(*farm), Green("Mend the fence") + "|" + Green("Mill Farm"));
  EXPECT_FALSE(farm->logic->MoveUpdate(*farm)) << "the player stands in the square";
  EXPECT_FALSE(farm->logic->CanChange(140100002, *farm));
  EXPECT_TRUE(farm->logic->relationID(*farm, 240100003));
  farm->logic->Dotracker(*farm);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::Area);
  EXPECT_EQ(MapFindCross::Inst().targetId, 240100003);
  EXPECT_EQ(farm->logic->mapName(*farm), "Kelmford");
}

// Held in its area, the action button's task offers the button as soon as the player's place is looked at, and the
// button goes once he has left the area.
TEST_F(ConditionKinds, InItsAreaTheActionButtonIsOfferedAtOnceAndGoesOutsideIt) {
  // The same condition as the farm one above, but arriving as a task from the server: type, id,
  // finValue and parma1 carry the four values that Condition takes.
  CMissionTrack track;
  track.set_missionId(940020);
  track.set_dynamicid(940020);
  track.set_status(2);
  CItemInfo action;
  action.set_type(1001);
  action.set_id(940300001);
  action.set_finValue(1);
  action.set_parma1(240100003);  // Mill Farm
  track.itemInfo().Add(action);
  GCReceiveMissionNotify notice;
  notice.receiveList().Add(track);
  server.Push(notice);
  player.Settle();
  // Asserted, because the button's later appearance proves nothing unless it was absent at first.
  ASSERT_FALSE(player.Find("Prompt")) << "the square is not the farm";
  const Ref<Player> hero = GameData::player();
  // Kept for its height, which the farm position reuses, and for the way back.
  const Vec3 square = hero->GetPosition();
  hero->SetPosition({30, square.y, 41});
  // The checks follow without a Settle in between, so this call itself has to look at the player's
  // place and show or remove the button.
  hero->SetMoveUpdate(false, false);
  EXPECT_TRUE(player.Find("Prompt"));
  hero->SetPosition(square);
  hero->SetMoveUpdate(false, false);
  EXPECT_FALSE(player.Find("Prompt"));
}

// Goods to be handed to an NPC: a tap on the tracker line walks the player to him.
TEST_F(ConditionKinds, GoodsForAnNpcLeadToHim) {
  constexpr int kBram = 140100003;
  // The item is the id and the NPC is the param, so the route must be taken from the param.
  const auto give = Condition(306, BagRows::kPelt, 1, kBram);
  give->logic->Dotracker(*give);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  EXPECT_EQ(MapFindCross::Inst().targetId, kBram);
}

// A question leads to the NPC who asks it; a row that names none says so and leads nowhere.
TEST_F(ConditionKinds, AQuestionLeadsToItsNpcOrSaysItsRowNamesNone) {
  constexpr int kBram = 140100003;
  const auto asked = Condition(701, 9301, 1, kBram);
  asked->logic->Dotracker(*asked);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  EXPECT_EQ(MapFindCross::Inst().targetId, kBram);
  EXPECT_EQ(player.Alert(), "");
  // The first tap's route has to be cleared, or the type would still be NPC when the second tap is
  // expected to leave it at None.
  PlayerAction::Reset(true);
  MapFindCross::Inst().reset();
  const auto nobody = Condition(701, 9301, 1, 0);
  nobody->logic->Dotracker(*nobody);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
  EXPECT_EQ(player.Alert(), "Nobody has been set to ask this question yet.");
}

// A dungeon entered through an area leads the player to that area, and not once he stands in it; a dungeon without
// an entry area leads nowhere.
TEST_F(ConditionKinds, ADungeonLeadsToItsEntryAreaUntilThePlayerStandsInIt) {
  constexpr int kMillFarm = 240100003;
  const auto through = Condition(401, 0, 1, kMillFarm);
  through->logic->Dotracker(*through);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::Area);
  EXPECT_EQ(MapFindCross::Inst().targetId, kMillFarm);
  PlayerAction::Reset(true);
  MapFindCross::Inst().reset();

  const Ref<Player> hero = GameData::player();
  const Vec3 square = hero->GetPosition();
  hero->SetPosition({30, square.y, 41});
  // Moving the player does not by itself stand for a new area here; the area is worked out again
  // before isInArea is asked, and the assert makes sure the tap really happens inside the farm.
  GameData::updateArea(hero, false);
  ASSERT_TRUE(GameData::isInArea(kMillFarm));
  through->logic->Dotracker(*through);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None) << "at the entry already";
  const auto anywhere = Condition(401, 0, 1, 0);
  anywhere->logic->Dotracker(*anywhere);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None) << "no entry area";
  // Puts the player back and refreshes his area, so that position and area agree again.
  hero->SetPosition(square);
  GameData::updateArea(hero, false);
}

// The tracker line of the kinds the task system counts itself: each name goes where its row puts it, and a kind
// without the id leaves its marker.
TEST_F(ConditionKinds, EachKindNamesItsThingsInTheirPlaces) {
  constexpr int kBoar = 150100001;
  constexpr int kBram = 140100003;
  constexpr int kPelt = BagRows::kPelt;
  const std::string boar = Green("Wild Boar");
  // Names read from the tables keep the expected text in step with the rows. The lookups are
  // dereferenced, so both rows must exist.
  const std::string bram = Green(ConfigMgr::GetNpcNpcCfg(kBram)->npcName);
  const std::string pelt = Green(ConfigMgr::GetItemItemCfg(kPelt)->name);
  constexpr int kLeaf = 180160022, kFrostleaf = 260100011;  // the item and the plant share a name
  const std::string frost = Green("Frostleaf");
  constexpr int kOldMill = 150271001;
  constexpr int kWarded = 949506;
  // Gives buff 949506 a name for kind 601. Id 949598 gets no row here and must appear as its
  // number.
  ConfigMgr::Inst().SkillBuff.Put({.stateBagID = kWarded, .stateBagName = "Warded"});
  struct Case {
    int type, id, param;
    std::string text;  // of "{u}|{v}" with a target of 5
  };
  // Mostly the id fills {u} and the param {v}: 302 with the pelt and the boar gives the pelt, then
  // the boar. Kind 304 swaps them, and since its item and plant share a name, only its rows with
  // one value at 0 show this: the leaf alone gives "{u}|Frostleaf", in green. Kind 701 names its
  // NPC from the param in {u} and never shows its id.
  const Case cases[] = {
      {101, kBoar, 0, boar + "|" + Green("5")},
      {101, 0, 0, "{u}|" + Green("5")},
      {201, kBram, 0, bram + "|{v}"},
      {201, 0, 0, "{u}|{v}"},
      {301, kPelt, 0, pelt + "|{v}"},
      {302, kPelt, kBoar, pelt + "|" + boar},
      {302, 0, kBoar, "{u}|" + boar},
      {302, kPelt, 0, pelt + "|{v}"},
      {305, kPelt, kBoar, pelt + "|" + boar},
      {305, 0, 0, "{u}|{v}"},
      {306, kPelt, kBram, pelt + "|" + bram},
      {306, kPelt, 0, pelt + "|{v}"},
      {502, kPelt, 0, pelt + "|" + Green("5")},
      {504, kPelt, 0, pelt + "|" + Green("5")},
      {701, 9301, kBram, bram + "|{v}"},
      {701, 9301, 0, "{u}|{v}"},
      {901, kBoar, 0, boar + "|{v}"},
      {901, 0, 0, "{u}|{v}"},
      {304, kLeaf, kFrostleaf, frost + "|" + frost},
      {304, kLeaf, 0, "{u}|" + frost},
      {304, 0, kFrostleaf, frost + "|{v}"},
      {401, kOldMill, 0, Green("The Old Mill") + "|{v}"},
      {401, 0, 0, "{u}|{v}"},
      {501, kPelt, 240100006, pelt + "|" + Green("The Wallow")},
      {501, 0, 0, "{u}|{v}"},
      {303, kLeaf, kFrostleaf, frost + "|" + frost},
      {601, kWarded, 0, Green("Warded") + "|{v}"},
      {601, 949598, 0, Green("949598") + "|{v}"},
      {601, 0, 0, "{u}|{v}"},
  };
  for (const Case& c : cases) {
    const auto condition = Condition(c.type, c.id, 5, c.param);
    ASSERT_TRUE(condition->logic) << c.type;
    EXPECT_EQ(Text(*condition), c.text) << c.type << " " << c.id << " " << c.param;
  }
}

// What each kind wants of the world: the creature, person or thing that its name and sign are shown over, and no other.
TEST_F(ConditionKinds, EachKindWantsItsOwnCreatureOrPersonAndNoOther) {
  constexpr int kBoar = 150100001, kWolf = 150100002;
  constexpr int kBram = 140100003, kEdda = 140100004;
  constexpr int kPelt = BagRows::kPelt;
  constexpr int kLeaf = 180160022, kFrostleaf = 260100011, kIronVein = 260100010;
  // The other id is of the same sort as the wanted one, such as a wolf beside a boar, so logic
  // that accepted any creature would fail.
  struct Case {
    int type, id, param;
    int wanted, other;
  };
  // The wanted id comes from the condition's id for 101, 201 and 901, and from its param for 302,
  // 304, 305 and 701. For 302 that is the boar and not the pelt it names first.
  const Case cases[] = {
      {101, kBoar, 0, kBoar, kWolf},
      {201, kBram, 0, kBram, kEdda},
      {302, kPelt, kBoar, kBoar, kWolf},
      {305, kPelt, kBoar, kBoar, kWolf},
      {304, kLeaf, kFrostleaf, kFrostleaf, kIronVein},
      {701, 9301, kBram, kBram, kEdda},
      {901, kBoar, 0, kBoar, kWolf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const auto condition = Condition(c.type, c.id, 5, c.param);
    ASSERT_TRUE(condition->logic);
    EXPECT_TRUE(condition->logic->relationID(*condition, c.wanted));
    EXPECT_FALSE(condition->logic->relationID(*condition, c.other));
  }
}

}  // namespace
}  // namespace kelm
