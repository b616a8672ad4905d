/*
 * Checks the rules by which gods open and rise, the events and the red point that tell of a
 * change, and the server's answers to a raise. Some tests put their own rows in the table, with
 * ids from 901 up, while others use the sandbox's five gods. Levels reach the manager through a
 * pushed list or the reply to a raise, and the player's level through a sandbox attribute. The
 * tests then read the god's item, the recorded events, the bag and the alert, settling the server
 * first so that the change has arrived.
 */
#include <gmock/gmock.h>

#include "config/tables/God.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/UIGodshipMgr.h"
#include "hud/RedpointMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using Kind = GodshipParam::GodshipParamType;

// The sandbox's gods: two roots, two of the middle rank and one of the top, raised with divine essence.
constexpr int kSun = 101;
constexpr int kMoon = 102;
constexpr int kStorm = 201;
constexpr int kTide = 202;
constexpr int kStar = 301;
constexpr int kEssence = 180130001;

CharacterGodStruct Level(int id, int level) {
  CharacterGodStruct god;
  god.set_id(static_cast<uint32_t>(id));
  god.set_level(static_cast<uint32_t>(level));
  return god;
}

class Gods : public InWorld {
 protected:
  // Listening starts before the test body runs, so a test that compares the list clears it first
  // and counts only its own changes.
  Gods() {
    GameEvent::Inst().AddEventListener(enumGameEvent::Godship, [this](const Any& change) {
      const auto param = Cast<GodshipParam>(change);
      events.Add({param->type, param->id});
    });
  }

  // Sends only the gods given; one left out keeps its level. The middle-rank test relies on this:
  // its second list names Ash alone, and Oak must still stand at 6 for the keeper to rise.
  void Levels(std::initializer_list<CharacterGodStruct> gods) {
    PlayerGodListRsp reply;
    for (const auto& god : gods) reply.godInfo().Add(god);
    server.Push(reply);
    server.Settle();
  }
  void PlayerAt(int level) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, static_cast<uint32_t>(level));
    server.Settle();
  }
  // The id must be in the table: GetItemByID gives null for an unknown one, and this follows the
  // pointer without a check.
  GodshipItem& God(int id) { return *mgr.Data().GetItemByID(id); }
  // The row goes in before Init runs, so that the manager has an item for the new id when God()
  // asks for it.
  void Put(GodGodConfig row) {
    ConfigMgr::Inst().GodGod.Put(std::move(row));
    mgr.Init();
  }

  struct Event {
    Kind type;
    int id;
    bool operator==(const Event&) const = default;
  };
  UIGodshipMgr& mgr = UIGodshipMgr::Inst();
  List<Event> events;
};

TEST_F(Gods, ARootGodFollowsThePlayersLevelStepByStep) {
  Put({.id = 901,
       .name = "Dawn Father",
       .cengJi = 1,
       .tiaoJian = "10,20,30",
       .caiLiao = kEssence,
       .caiLiaoShu = "1,2,3",
       .jinBiShu = "100,200,300"});
  PlayerAt(15);
  struct Case {
    int level;
    bool upgradeable;
    int require;
    bool max;
    int cost;
    int gold;
  };
  // Entry n of each list, counted from 0, belongs to the step up from level n. At level 0 the
  // player's 15 meets the 10, and the step costs 1 essence and 100 gold. At level 3 the index is
  // past the end: the required level stays at the last entry, 30, and both costs are 0.
  const Case cases[] = {
      {0, true, 10, false, 1, 100},
      {1, false, 20, false, 2, 200},  // 20 is above 15
      {3, false, 30, true, 0, 0},     // no entry 3: the top, and nothing more to pay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    GodshipItem& god = God(901);
    // The level is set straight on the item without a server reply, so the lock is brought up to
    // date by hand.
    god.InitData(901, c.level);
    god.CheckLockState();
    EXPECT_EQ(god.Upgradeable(), c.upgradeable);
    EXPECT_EQ(god.RequirePlayerLevel(), c.require);
    EXPECT_EQ(god.IsMaxLevel(), c.max);
    EXPECT_EQ(god.costItemCount(), c.cost);
    EXPECT_EQ(god.costMoney(), c.gold);
    // Locked means still at level 0 with the first step out of reach. None of the three rows is:
    // the first can rise and the others are already raised.
    EXPECT_EQ(god.isLocked(), c.level == 0 && !c.upgradeable);
    EXPECT_EQ(god.CurrentMaxLevel(15), 2);
  }
}

TEST_F(Gods, AGodOfTheMiddleRankNeedsItsGodsPerStepAndReachesTheLeastThatTheyAllow) {
  Put({.id = 911, .name = "Ash", .cengJi = 1, .tiaoJian = "1,1,1,1,1,1,1,1,1"});  // reaches 9
  Put({.id = 912, .name = "Oak", .cengJi = 1, .tiaoJian = "1,1,1,1,1,1,50"});     // reaches 6 at 15
  // Each part is a god's id and the levels asked of it per step, so the keeper's step to level n
  // needs Ash at 2n and Oak at 3n.
  Put({.id = 913, .name = "Grove Keeper", .cengJi = 2, .lvNum = 1, .tiaoJian = "911,2|912,3"});
  PlayerAt(15);
  Levels({Level(911, 3), Level(912, 6), Level(913, 1)});
  GodshipItem& keeper = God(913);
  // The next step needs Ash at 4 and Oak at 6.
  EXPECT_FALSE(keeper.Upgradeable());
  const auto conditions = keeper.UnlockConditions();
  ASSERT_EQ(conditions.Count(), 2);
  EXPECT_EQ(conditions[0].id, 911);
  // The name is cut to two letters. Ash at 3 is short of 2 * 2 = 4 and gets the grey colour code;
  // Oak at 6 meets 3 * 2 = 6 and gets the white one.
  EXPECT_THAT(conditions[0].desc, HasSubstr("[a4a3a3]As at level 4"));
  EXPECT_THAT(conditions[1].desc, HasSubstr("[ffffff]Oa at level 6"));
  EXPECT_EQ(keeper.CurrentMaxLevel(15), 2);  // min(9 / 2, 6 / 3)
  Levels({Level(911, 4)});
  EXPECT_TRUE(keeper.Upgradeable());

  // A condition that asks for no levels of its god, or that names a god the table lacks, holds the reach at 0.
  Put({.id = 914, .name = "Idle", .cengJi = 2, .lvNum = 1, .tiaoJian = "911,0"});
  // Ash's part alone would allow 9 / 2 = 4 levels, so the 0 comes from god 999, which has no row.
  Put({.id = 915, .name = "Lost", .cengJi = 3, .lvNum = 1, .tiaoJian = "911,2|999,1"});
  EXPECT_EQ(God(914).CurrentMaxLevel(15), 0);
  EXPECT_EQ(God(915).CurrentMaxLevel(15), 0);
  EXPECT_FALSE(God(915).Upgradeable());
}

// A table whose conditions loop must not run the client out of stack.
TEST_F(Gods, GodsWhoseConditionsLoopStillAnswerHowFarTheyReach) {
  // Init runs after each row, so the manager also meets a condition on a god not yet in the table:
  // this one names 922 before Right is added.
  Put({.id = 921, .name = "Left", .cengJi = 2, .lvNum = 1, .tiaoJian = "922,1"});
  Put({.id = 922, .name = "Right", .cengJi = 3, .lvNum = 1, .tiaoJian = "923,1|921,1"});
  Put({.id = 923, .name = "Root", .cengJi = 1, .tiaoJian = "1,1,1"});
  Put({.id = 924, .name = "Self", .cengJi = 2, .lvNum = 1, .tiaoJian = "924,1"});
  // Right reaches no further than its loop back to Left, so both stay at 0; Root on its own reaches 3.
  EXPECT_EQ(God(921).CurrentMaxLevel(60), 0);
  EXPECT_EQ(God(922).CurrentMaxLevel(60), 0);
  EXPECT_EQ(God(924).CurrentMaxLevel(60), 0);
  // Both gods now stand above their reach of 0, which must not count as being at the top.
  Levels({Level(921, 2), Level(922, 2)});
  EXPECT_FALSE(God(921).IsMaxLevel());
  EXPECT_FALSE(God(924).Upgradeable());
}

TEST_F(Gods, TheListStoresTheLevelsSkipsUnknownGodsAndLightsTheRedPointWhenOneCanRise) {
  RedpointMgr::Inst().RemoveNotice(RedpointType::Godship);
  events.Clear();
  Levels({Level(kMoon, 1), Level(777, 5)});
  EXPECT_EQ(God(kMoon).level, 1);
  EXPECT_EQ(mgr.Data().GetItemByID(777), nullptr);
  // A whole list is told as one change with id 0, not as one event per god.
  EXPECT_EQ(events, (List<Event>{{Kind::All, 0}}));
  // The Moon's next step needs level 10. The Sun's first costs only gold, which the role has.
  EXPECT_FALSE(God(kMoon).CanUpdate());
  EXPECT_FALSE(God(kSun).isLocked());
  EXPECT_TRUE(God(kSun).CanUpdate());
  EXPECT_TRUE(RedpointMgr::Inst().Contain(RedpointType::Godship));
}

// The level that lets a god rise lights the red point as it is reached.
TEST_F(Gods, ALevelRiseThatLetsAGodRiseLightsTheRedPoint) {
  // Without gold, a god whose step costs gold cannot light the point. The row below costs nothing,
  // so only the player's level holds it back.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 0);
  Put({.id = 931, .name = "Free", .cengJi = 1, .tiaoJian = "10", .caiLiaoShu = "0", .jinBiShu = "0"});
  PlayerAt(9);
  RedpointMgr::Inst().RemoveNotice(RedpointType::Godship);
  ASSERT_FALSE(mgr.HasUpgradeableItem());
  PlayerAt(10);
  EXPECT_TRUE(God(931).CanUpdate());
  EXPECT_TRUE(RedpointMgr::Inst().Contain(RedpointType::Godship));
}

TEST_F(Gods, ARaiseIsStoredAndToldWhileARefusalShowsTheServersTextAndChangesNothing) {
  events.Clear();
  mgr.RequestUpgrade(kSun);
  EXPECT_EQ(server.Expect<PlayerGodLevelReq>().godID(), static_cast<uint32_t>(kSun));
  server.Settle();
  EXPECT_EQ(God(kSun).level, 1);
  EXPECT_EQ(events, (List<Event>{{Kind::Single, kSun}}));
  EXPECT_THAT(player.Alert(), HasSubstr("grown stronger"));
  // The Sun's first step takes no essence and the Moon's takes one, hence 12 and then 11.
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kEssence), 12);
  mgr.RequestUpgrade(kMoon);
  server.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kEssence), 11);

  events.Clear();
  PlayerGodLevelRsp refused;
  refused.set_ret(static_cast<uint32_t>(ERetCode::RET_GOD_MAX_LEVEL));
  refused.set_godid(kSun);
  // The refusal carries a level other than the stored 1, so storing it by mistake would show.
  refused.set_level(4);
  server.Push(refused);
  server.Settle();
  EXPECT_EQ(God(kSun).level, 1);
  EXPECT_TRUE(events.Count() == 0);
  EXPECT_THAT(player.Alert(), HasSubstr("highest level"));
}

TEST_F(Gods, TheServerRefusesAGodWhoseGodsAreTooLowAndKeepsTheLevelsAcrossLogins) {
  mgr.RequestUpgrade(kStar);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Another god must be raised first"));
  // Storm needs both roots at level 1, so the roots come first and each raise is settled before
  // the next is asked for.
  for (const int id : {kSun, kMoon, kStorm}) {
    mgr.RequestUpgrade(id);
    server.Settle();
  }
  EXPECT_EQ(God(kStorm).level, 1);
  EnterAgainAs(Role());
  EXPECT_EQ(God(kSun).level, 1);
  EXPECT_EQ(God(kStorm).level, 1);
  EXPECT_FALSE(God(kStar).isLocked());
}

TEST_F(Gods, AGodThatOpensAtAPlayerLevelUnlocksWhenThePlayerReachesItWithoutAReply) {
  // Raised roots alone do not open Tide; after this only the player's level changes.
  Levels({Level(kSun, 1), Level(kMoon, 2)});
  EXPECT_TRUE(God(kTide).isLocked());
  PlayerAt(40);
  EXPECT_FALSE(God(kTide).isLocked());
}

}  // namespace
}  // namespace kelm
