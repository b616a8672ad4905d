// The guild war's state and requests: the weekly windows, the sides kept with the player's guild on blue, the
// commands' checks, the costs and the map pictures.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "config/tables/Msg.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/guild/war/UIGuildCombatRank.h"
#include "features/guild/war/UIGuildCombatRelive.h"
#include "features/guild/war/UIGuildCombatResult.h"
#include "features/guild/war/UIGuildCombatSignUp.h"
#include "features/instances/InstanceMgr.h"
#include "features/team/UITeamMgr.h"
#include "hud/maps/MapUI.h"
#include "hud/maps/OneMapUI.h"
#include "hud/maps/WorldMapUI.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildWar.h"
#include "protocol/Instances.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxGuildRoster.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resources.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/lists/NormalItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/NameColors.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr uint32_t kOwnGuild = 1001;
constexpr uint32_t kEnemyGuild = 1002;

ProtoBuf::UnionWarSituation Side(uint32_t guild, std::vector<uint64_t> members, uint32_t resources = 0,
                                 uint32_t morale = 1, uint32_t life = 5000) {
  ProtoBuf::UnionWarSituation side;
  side.set_unionId(guild);
  side.set_unionName(guild == kOwnGuild ? "Riverwatch" : "Iron Oath");
  side.set_resourceNum(resources);
  side.set_moraleLev(morale);
  side.set_baseLifePercent(life);
  for (const uint64_t id : members) {
    ProtoBuf::UnionWarMember& member = side.member().Emplace();
    member.set_charId(id);
    member.set_charName(Format("Fighter {0}", id));
  }
  return side;
}

ProtoBuf::UnionWarSituationSimple Simple(uint32_t guild) {
  ProtoBuf::UnionWarSituationSimple side;
  side.set_unionId(guild);
  side.set_unionName(guild == kOwnGuild ? "Riverwatch" : "Iron Oath");
  side.set_iconId(3);
  side.set_level(2);
  side.set_fight(12000);
  return side;
}

SWEEP_WINDOW(GuildCombatResult) {
  const auto result = New<UIGuildCombatResult::RetWinParam>();
  result->data.set_winUnionId(kOwnGuild);
  result->data.mutable_blueSide() = Simple(kOwnGuild);
  result->data.mutable_redSide() = Simple(kEnemyGuild);
  for (const uint64_t id : {11, 12, 13}) {
    ProtoBuf::UnionWarMember& member = result->data.member().Emplace();
    member.set_charId(id);
    member.set_charName(Format("Fighter {0}", id));
    member.set_killNum(static_cast<uint32_t>(id % 5));
  }
  return result;
}

SWEEP_WINDOW(GuildWarRelive) {
  const auto relive = New<UIGuildCombatRelive::ReliveParam>();
  relive->time = 10;
  relive->cost = 20;
  return relive;
}

// The war's board asks for the situation as it opens; the answer has both sides' fighters.
SWEEP_WINDOW(GuildCombatRank) {
  server.Mute<UnionWarSituationReq>();
  player.Open(WinID::GuildCombatRank);
  UnionWarSituationRsp reply;
  reply.mutable_blueSude() = Side(kOwnGuild, {GameData::playerProperty()->id, 21, 22}, 400, 2, 8000);
  reply.mutable_redSide() = Side(kEnemyGuild, {31, 32}, 300, 1, 6500);
  GuildCombatMgr::Inst().RevInfo(reply);
  return nullptr;
}

class GuildWar : public InWorld {
 protected:
  GuildWar() { GameData::playerProperty()->set_unionID(kOwnGuild); }
  ~GuildWar() override { GameData::playerProperty()->set_unionID(0); }

  uint64_t Self() { return GameData::playerProperty()->id; }
  void Situation(const ProtoBuf::UnionWarSituation& blue, const ProtoBuf::UnionWarSituation& red) {
    UnionWarSituationRsp reply;
    reply.mutable_blueSude() = blue;
    reply.mutable_redSide() = red;
    war.RevInfo(reply);
  }

  GuildCombatMgr& war = GuildCombatMgr::Inst();
};

TEST(GuildWarWindows, AWeekWindowHoldsItsOpeningAndNotItsClose) {
  constexpr int64_t kDay = 86400;
  const auto at = [](int day, int hour, int minute) { return day * kDay + hour * 3600 + minute * 60; };
  struct Case {
    int openCycle;
    const char* open;
    int closedCycle;
    const char* closed;
    int64_t now;
    bool in;
  };
  for (const Case& test : {
           Case{6, "20:00", 1, "10:00", at(6, 20, 0), true},  // the window wraps the week's end
           Case{6, "20:00", 1, "10:00", at(7, 12, 0), true}, Case{6, "20:00", 1, "10:00", at(1, 9, 59), true},
           Case{6, "20:00", 1, "10:00", at(1, 10, 0), false}, Case{6, "20:00", 1, "10:00", at(6, 19, 59), false},
           Case{7, "00:00", 7, "23:59", at(7, 23, 58), true}, Case{7, "00:00", 7, "23:59", at(7, 23, 59), false},
           Case{3, "12:00", 3, "12:00", at(3, 12, 0), false},  // equal bounds are never open
       }) {
    EXPECT_EQ(GuildCombatMgr::InWeekWindow(test.now, test.openCycle, test.open, test.closedCycle, test.closed), test.in)
        << test.now;
  }
  // Sunday counts as the seventh day, never as 0.
  EXPECT_EQ(GuildCombatMgr::SecondOfWeek(DateTime(2026, 12, 27, 8, 30, 45)), at(7, 8, 30));
  EXPECT_EQ(GuildCombatMgr::SecondOfWeek(DateTime(2026, 12, 28, 0, 0)), at(1, 0, 0));
}

// The week's windows come from the war's table: without its row neither is open.
TEST_F(GuildWar, WithoutTheWarsTableNeitherWindowIsOpen) {
  Clock::Simulate(DateTime(2026, 12, 26, 14, 0));  // Saturday afternoon
  ASSERT_TRUE(war.IsRegisterTime());
  Clock::Simulate(DateTime(2026, 12, 27, 12, 0));  // Sunday noon
  ASSERT_TRUE(war.IsEnterTime());
  ConfigMgr::Inst().GuildWarconstant.Clear();
  EXPECT_FALSE(war.IsEnterTime());
  Clock::Simulate(DateTime(2026, 12, 26, 14, 0));
  EXPECT_FALSE(war.IsRegisterTime());
}

TEST_F(GuildWar, TheSituationKeepsThePlayersGuildOnBlueAndItsRefreshFindsItsHalf) {
  Situation(Side(kEnemyGuild, {5, 6}), Side(kOwnGuild, {7, Self()}, 300));
  EXPECT_EQ(war.CurrentInfo->blueSude().unionId(), kOwnGuild);
  EXPECT_EQ(war.GetPlayerIndex(Self()), 1);
  EXPECT_EQ(war.GetPlayerIndex(6), 1);
  EXPECT_EQ(war.GetPlayerIndex(7), 0);
  EXPECT_EQ(war.GetPlayerIndex(5), 0);
  EXPECT_EQ(war.GetPlayerIndex(99), -1);
  // Listed on neither side: swapped too.
  Situation(Side(kOwnGuild, {5}), Side(kEnemyGuild, {6}));
  EXPECT_EQ(war.CurrentInfo->blueSude().unionId(), kEnemyGuild);

  Situation(Side(kOwnGuild, {Self()}, 100), Side(kEnemyGuild, {6}, 50));
  UnionWarSituationSimpleRefresh refresh;
  refresh.mutable_redSide().set_unionId(kOwnGuild);
  refresh.mutable_redSide().set_resourceNum(700);
  refresh.mutable_redSide().set_baseLifePercent(9000);
  refresh.mutable_blueSide().set_unionId(kEnemyGuild);
  refresh.mutable_blueSide().set_resourceNum(20);
  int told = 0;
  war.OnRevInfo += [&] { ++told; };
  war.RevStats(refresh);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(war.CurrentInfo->blueSude().resourceNum(), 700U);
  EXPECT_EQ(war.CurrentInfo->blueSude().baseLifePercent(), 9000U);
  EXPECT_EQ(war.CurrentInfo->redSide().resourceNum(), 20U);
  EXPECT_EQ(war.CurrentInfo->blueSude().member().Count(), 1);
  // A reply without its sides is kept as it is, and reads as nothing.
  war.RevInfo(UnionWarSituationRsp());
  war.RevStats(UnionWarSituationSimpleRefresh());
  EXPECT_EQ(war.GetPlayerIndex(Self()), -1);
}

TEST_F(GuildWar, TheCommandsSayWhyTheySendNothing) {
  struct Case {
    uint32_t resources, morale, life;
    void (GuildCombatMgr::*command)();
    const char* alert;  // empty: sent
  };
  for (const Case& test : {
           Case{1000, 1, 10000, &GuildCombatMgr::ReqRepair, "The base is at full strength."},
           Case{199, 1, 5000, &GuildCombatMgr::ReqRepair, "A repair takes 200 resources."},
           Case{200, 1, 9999, &GuildCombatMgr::ReqRepair, ""},
           Case{1000, 3, 5000, &GuildCombatMgr::ReqRaise, "Morale is at its highest."},
           Case{399, 2, 5000, &GuildCombatMgr::ReqRaise, "Raising morale takes 400 resources."},
           Case{400, 2, 5000, &GuildCombatMgr::ReqRaise, ""},
           Case{1000, 1, 5000, &GuildCombatMgr::ReqSubmit, "The stock is full."},
           Case{999, 1, 5000, &GuildCombatMgr::ReqSubmit, ""},
       }) {
    Situation(Side(kOwnGuild, {Self()}, test.resources, test.morale, test.life), Side(kEnemyGuild, {}));
    server.ForgetRequests();
    player.Settle();
    (war.*test.command)();
    player.Settle();
    const int sent = server.Unexpected<UnionWarRepairBaseReq>() + server.Unexpected<UnionWarUpMoraleReq>() +
                     server.Unexpected<UnionWarSubmitResourceReq>();
    if (test.alert[0]) {
      EXPECT_EQ(player.Alert(), test.alert);
      EXPECT_EQ(sent, 0) << test.alert;
    } else {
      EXPECT_EQ(sent, 1) << test.resources;
    }
  }
  Situation(Side(kOwnGuild, {Self()}, 99), Side(kEnemyGuild, {}));
  war.ReqBuddy(UnionWarDispatchArmyReq::RoadType::Down);
  EXPECT_EQ(player.Alert(), "Sending soldiers takes 100 resources.");
  Situation(Side(kOwnGuild, {Self()}, 100), Side(kEnemyGuild, {}));
  war.ReqBuddy(UnionWarDispatchArmyReq::RoadType::Down);
  EXPECT_EQ(server.Expect<UnionWarDispatchArmyReq>().type(), UnionWarDispatchArmyReq::RoadType::Down);
}

TEST_F(GuildWar, EnteringNeedsNoTeamAMatchAndAnOpponent) {
  const auto match = [](uint32_t blue, const char* blueName, uint32_t red, const char* redName) {
    ProtoBuf::UnionWarMatchProto pair;
    pair.set_unionIdBlue(blue);
    pair.set_unionNameBlue(blueName);
    pair.set_unionIdRed(red);
    pair.set_unionNameRed(redName);
    return pair;
  };
  UITeamMgr::Inst().isHaveTeam = true;
  war.matchList.Clear();
  war.ReqEnter();
  EXPECT_EQ(player.Alert(), "Leave your team before you enter the guild war.");
  UITeamMgr::Inst().isHaveTeam = false;
  war.ReqEnter();
  EXPECT_EQ(player.Alert(), "Your guild has no match in this war.");
  war.matchList = {match(7, "Emberfall", 8, "Saltreach"), match(9, "Greenhollow", kOwnGuild, "")};
  war.ReqEnter();
  EXPECT_EQ(player.Alert(), "Your guild has no opponent this time.");
  EXPECT_EQ(server.Unexpected<UnionWarEnterReq>(), 0);
  war.matchList = {match(kEnemyGuild, "Iron Oath", kOwnGuild, "Riverwatch")};
  server.Mute<UnionWarEnterReq>();
  war.ReqEnter();
  server.Expect<UnionWarEnterReq>();
}

TEST_F(GuildWar, TheLastReliveRowPricesEveryFurtherRelive) {
  for (const auto& [paid, cost] : {std::pair{0, 10}, {2, 40}, {5, 40}}) {
    ProtoBuf::UnionWarSituation own = Side(kOwnGuild, {Self()});
    own.member()[0].set_payReliveTimes(paid);
    Situation(own, Side(kEnemyGuild, {}));
    EXPECT_EQ(war.GetReliveCost(), cost) << paid;
  }
  // Missing from the own side: as a first relive.
  Situation(Side(kOwnGuild, {Self(), 3}), Side(kEnemyGuild, {}));
  war.CurrentInfo->mutable_blueSude().member().RemoveAt(0);
  EXPECT_EQ(war.GetReliveCost(), 10);
  Situation(Side(kOwnGuild, {Self()}, 0, 2), Side(kEnemyGuild, {}));
  EXPECT_EQ(war.GetRaiseCost(), 400);
  Situation(Side(kOwnGuild, {Self()}, 0, 3), Side(kEnemyGuild, {}));
  EXPECT_EQ(war.GetRaiseCost(), 400);
}

TEST_F(GuildWar, ABuildingsPictureTellsItsSideKindAndState) {
  const auto building = [](uint32_t guild, UnionWarBuilding::BuildingType type, UnionWarBuilding::BuildingState state) {
    UnionWarBuilding one;
    one.set_unionid(guild);
    one.set_type(type);
    one.set_state(state);
    return one;
  };
  using Type = UnionWarBuilding::BuildingType;
  using State = UnionWarBuilding::BuildingState;
  EXPECT_EQ(war.GetMapIcon(building(kOwnGuild, Type::Depot, State::Dead)), "ditu_gonghzckl1");
  EXPECT_EQ(war.GetMapIcon(building(kEnemyGuild, Type::Tower, State::Live)), "ditu_gonghzth");
  EXPECT_EQ(war.GetMapIcon(building(kOwnGuild, Type::Base, State::Live)), "ditu_gonghzwl");
  EXPECT_EQ(war.GetMapIcon(building(kEnemyGuild, static_cast<Type>(9), State::Dead)), "ditu_gonghzwh");
  EXPECT_EQ(war.GetNPCSign(nullptr), "");
  EXPECT_TRUE(Logged("GetNPCSign with null param"));

  // The minimap pictures the field's base and towers, and its depots, by the first building of their guild and kind.
  constexpr int kBase = 150110101, kTower = 150110102, kSoldier = 150110103, kBoar = 7400511;
  const auto monster = [](int row, uint32_t guild) {
    const auto record = New<MonsterProperty>();
    if (row != 0) record->SetConfigId(row);
    record->set_unionID(guild);
    return record;
  };
  const auto depot = [](uint32_t guild) {
    const auto record = New<NPCProperty>();
    record->set_unionID(guild);
    return record;
  };
  EXPECT_EQ(war.GetMapIcon(monster(kBase, kOwnGuild)), "") << "no buildings yet";
  EXPECT_EQ(war.GetNPCSign(depot(kOwnGuild)), "");
  war.Buildings = List<UnionWarBuilding>{
      building(kOwnGuild, Type::Base, State::Dead),    building(kOwnGuild, Type::Tower, State::Live),
      building(kOwnGuild, Type::Tower, State::Dead),   building(kOwnGuild, Type::Depot, State::Live),
      building(kEnemyGuild, Type::Tower, State::Dead), building(kEnemyGuild, Type::Base, State::Live),
      building(kEnemyGuild, Type::Depot, State::Dead),
  };
  struct Case {
    int row;
    uint32_t guild;
    const char* icon;
  };
  for (const auto& [row, guild, icon] : {
           Case{kBase, kOwnGuild, "ditu_gonghzwl1"}, Case{kTower, kOwnGuild, "ditu_gonghztl"},
           Case{kBase, kEnemyGuild, "ditu_gonghzwh"}, Case{kTower, kEnemyGuild, "ditu_gonghzth1"},
           Case{kSoldier, kOwnGuild, ""},  // the war's, but neither base nor tower
           Case{kBoar, kOwnGuild, ""},     // a monster of that kind outside the war
           Case{kBase, 3003, ""},          // a guild without buildings
           Case{0, kOwnGuild, ""},         // a monster without its row
       }) {
    EXPECT_EQ(war.GetMapIcon(monster(row, guild)), icon) << row << " of " << guild;
  }
  EXPECT_EQ(war.GetMapIcon(Ptr<MonsterProperty>()), "");
  EXPECT_EQ(war.GetNPCSign(depot(kOwnGuild)), "ditu_gonghzckl");
  EXPECT_EQ(war.GetNPCSign(depot(kEnemyGuild)), "ditu_gonghzckh1");
  EXPECT_EQ(war.GetNPCSign(depot(3003)), "");
}

// The sign-up window shows the own guild on its own line wherever it stands in the list, the first place included.
TEST_F(GuildWar, TheSignUpWindowShowsTheOwnGuildOnItsOwnLineAlsoAtTheTop) {
  server.Mute<UnionWarEnrollListReq>();
  player.Open(WinID::GuildCombatSignup);
  const auto signup = player.Window<UIGuildCombatSignUp>(WinID::GuildCombatSignup);
  ASSERT_TRUE(signup);
  const auto entry = [](uint32_t guild, const char* name) {
    UnionWarEnrollProto one;
    one.set_unionId(guild);
    one.set_unionName(name);
    return one;
  };
  for (const int place : {0, 3}) {
    UnionWarEnrollListRsp reply;
    for (int i = 0; i < 4; ++i) {
      reply.member().Add(i == place ? entry(kOwnGuild, "Riverwatch") : entry(3000 + i, "Another"));
    }
    war.RevSignedList(reply);
    ASSERT_TRUE(signup->selfInfo->IsActiveSelf()) << place;
    EXPECT_EQ(signup->selfInfo->guildName->GetText(), "Riverwatch") << place;
    EXPECT_EQ(signup->list->CellAt<UIGuildCombatSignUpItem>(place)->guildName->GetText(), "Riverwatch");
  }
  EXPECT_EQ(signup->selfInfo->rankNum->GetText(), "4");
  UnionWarEnrollListRsp without;
  without.member().Add(entry(3001, "Another"));
  war.RevSignedList(without);
  EXPECT_FALSE(signup->selfInfo->IsActiveSelf());
}

// The enter window shows the own match on its own line, and the other matches with the first guild that has nobody to
// fight moved to the end.
TEST_F(GuildWar, TheEnterWindowSetsTheOwnMatchApartAndTheFirstLoneGuildLast) {
  server.Mute<UnionWarMatchListReq>();
  player.Open(WinID::GuildCombatEnter);
  const auto enter = player.Window<UIGuildCombatEnter>(WinID::GuildCombatEnter);
  ASSERT_TRUE(enter);
  const auto match = [](uint32_t blue, const char* blueName, uint32_t red, const char* redName) {
    UnionWarMatchProto one;
    one.set_unionIdBlue(blue);
    one.set_unionNameBlue(blueName);
    one.set_unionIdRed(red);
    one.set_unionNameRed(redName);
    return one;
  };
  UnionWarMatchListRsp reply;
  reply.member().Add(match(3001, "Lone Wolves", 0, ""));
  reply.member().Add(match(kEnemyGuild, "Iron Oath", kOwnGuild, "Riverwatch"));
  reply.member().Add(match(3002, "Emberfall", 3003, "Stormcrows"));
  reply.member().Add(match(0, "", 3004, "Last Light"));
  war.RevMatchList(reply);
  ASSERT_TRUE(enter->self->IsActiveSelf());
  EXPECT_EQ(enter->self->t1->GetText(), "Riverwatch");
  EXPECT_EQ(enter->self->t2->GetText(), "Iron Oath");
  std::vector<std::string> shown;
  for (int i = 0; i < enter->list->m_ItemDatas.Count(); ++i) {
    const auto cell = enter->list->CellAt<UIGuildCombatInfoItem>(i);
    ASSERT_TRUE(cell);
    shown.push_back(cell->t2->GetText() + "/" + cell->t1->GetText());
  }
  EXPECT_THAT(shown, testing::ElementsAre("Emberfall/Stormcrows", "/Last Light", "Lone Wolves/"));
  // The own match first in the list has its own line too.
  UnionWarMatchListRsp first;
  first.member().Add(match(kOwnGuild, "Riverwatch", kEnemyGuild, "Iron Oath"));
  first.member().Add(match(3002, "Emberfall", 3003, "Stormcrows"));
  war.RevMatchList(first);
  ASSERT_TRUE(enter->self->IsActiveSelf());
  EXPECT_EQ(enter->self->t2->GetText(), "Riverwatch");
  EXPECT_EQ(enter->list->m_ItemDatas.Count(), 1);
  player.Tap("UIGuildCombatEnter/Close");
  EXPECT_FALSE(player.Shows(WinID::GuildCombatEnter));
}

// The field's panel shows both sides; a badge id one past the list shows no badge and breaks nothing.
TEST_F(GuildWar, TheFieldsPanelShowsBothSidesAndNoBadgeForAnIdPastTheList) {
  const Ref<Node> node = As<Node>(LoadAndWait("UI/Prefab/Guild/BattleNew/UIGuildCombatTip"));
  ASSERT_TRUE(node);
  const auto tip = node->GetComponent<UIGuildCombatTip>();
  const auto& badges = GuildData::Inst().GuildBadgeList;
  ASSERT_GT(badges.Count(), 3);
  ProtoBuf::UnionWarSituation own = Side(kOwnGuild, {Self()}, 0, 1, 7525);
  own.set_iconId(3);
  own.set_towerNum(2);
  ProtoBuf::UnionWarSituation enemy = Side(kEnemyGuild, {});
  enemy.set_iconId(static_cast<uint32_t>(badges.Count()));
  Situation(own, enemy);
  const std::string before = tip->rIcon->IMGFront->SpriteName();
  tip->RefreshUI();
  EXPECT_EQ(tip->bName->GetText(), "Riverwatch");
  EXPECT_EQ(tip->bTowers->GetText(), "2");
  EXPECT_EQ(tip->bBase->GetText(), "75.25%");
  EXPECT_EQ(tip->bIcon->IMGFront->SpriteName(), badges[3].Front);
  EXPECT_EQ(tip->rName->GetText(), "Iron Oath");
  EXPECT_EQ(tip->rBase->GetText(), "50.00%");
  EXPECT_EQ(tip->rIcon->IMGFront->SpriteName(), before);
}

// The outcome may come while a window hides the field's panel: shown again, the panel counts down out of the field,
// and the countdown has run on meanwhile.
TEST_F(GuildWar, TheFieldsPanelCountsDownToLeaveAfterAnOutcomeThatCameWhileItWasHidden) {
  const Ref<Node> node = As<Node>(LoadAndWait("UI/Prefab/Guild/BattleNew/UIGuildCombatTip"));
  ASSERT_TRUE(node);
  const auto tip = node->GetComponent<UIGuildCombatTip>();
  ASSERT_FALSE(tip->leaveTip->IsActiveSelf());
  node->SetActive(false);
  war.OnRevResult();
  RunSeconds(3.5f);
  node->SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(tip->leaveTip->IsActiveSelf());
  EXPECT_FALSE(tip->gTime->IsActiveSelf());
  EXPECT_EQ(tip->leaveTime->GetText(), "(12s)");
}

TEST_F(GuildWar, TheResultPutsThePlayersGuildOnBlueBeforeItIsTold) {
  DupUnionWarResultProto result;
  result.set_winUnionId(kOwnGuild);
  result.mutable_blueSide().set_unionId(kEnemyGuild);
  result.mutable_redSide().set_unionId(kOwnGuild);
  // A badge past the list shows none.
  result.mutable_blueSide().set_iconId(4'000'000'000U);
  int told = 0;
  war.OnRevResult += [&] { ++told; };
  war.RevResult(result);
  EXPECT_EQ(told, 1);
  const auto param = UIMgr::Inst().GetWinParam<UIGuildCombatResult::RetWinParam>(WinID::GuildCombatResult);
  ASSERT_TRUE(param);
  EXPECT_EQ(param->data.blueSide().unionId(), kOwnGuild);
  EXPECT_EQ(param->data.redSide().unionId(), kEnemyGuild);
  const auto window = player.Window<UIGuildCombatResult>(WinID::GuildCombatResult);
  ASSERT_TRUE(window && window->IsShown());
  EXPECT_TRUE(window->result[UIGuildCombatResult::kWin]->IsActiveSelf());
  EXPECT_EQ(window->left->glevel->GetText(), "0");
  // The player is not among the members: no own row and no bonus for the first ten.
  EXPECT_FALSE(window->selfInfo->IsActiveSelf());
  EXPECT_EQ(window->rewards->m_ItemDatas.Count(), 1);
}

TEST_F(GuildWar, OnlyAWinAmongTheFirstTenEarnsTheBonus) {
  struct Case {
    uint32_t winner;
    int place;  // of the player among the members
    int outcome;
    int rewards;
  };
  for (const Case& test :
       {Case{kOwnGuild, 0, UIGuildCombatResult::kWin, 2}, Case{kOwnGuild, 9, UIGuildCombatResult::kWin, 2},
        Case{kOwnGuild, 10, UIGuildCombatResult::kWin, 1}, Case{kEnemyGuild, 0, UIGuildCombatResult::kDefeat, 1},
        Case{0, 0, UIGuildCombatResult::kDraw, 1}}) {
    DupUnionWarResultProto result;
    result.set_winUnionId(test.winner);
    result.mutable_blueSide().set_unionId(kOwnGuild);
    result.mutable_redSide().set_unionId(kEnemyGuild);
    result.mutable_blueSide() = Simple(kOwnGuild);
    result.mutable_redSide() = Simple(kEnemyGuild);
    for (int i = 0; i <= test.place; ++i) {
      UnionWarMember& member = result.member().Emplace();
      member.set_charId(i == test.place ? Self() : 100 + static_cast<uint64_t>(i));
      member.set_charName(Format("Fighter {0}", i));
      member.set_killNum(20 - i);
      member.set_maxContinuousKill(i + 1);
      member.set_resourceNum(10 * i);
    }
    war.RevResult(result);
    const auto window = player.Window<UIGuildCombatResult>(WinID::GuildCombatResult);
    ASSERT_TRUE(window);
    // Each guild's name, level and strength; each row's name, kills, best streak and resources.
    EXPECT_EQ(window->left->glevel->GetText(), "2");
    EXPECT_EQ(window->left->gfight->GetText(), "12000");
    EXPECT_EQ(window->right->gname->GetText(), "Iron Oath");
    EXPECT_THAT((std::vector<std::string>{window->selfInfo->pname->GetText(), window->selfInfo->pkill->GetText(),
                                          window->selfInfo->pComboKill->GetText(), window->selfInfo->pRes->GetText()}),
                testing::ElementsAre(Format("Fighter {0}", test.place), ToText(20 - test.place), ToText(test.place + 1),
                                     ToText(10 * test.place)));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(window->result[i]->IsActiveSelf(), i == test.outcome) << test.place;
    EXPECT_EQ(window->rewards->m_ItemDatas.Count(), test.rewards) << test.place;
    EXPECT_TRUE(window->selfInfo->IsActiveSelf());
    EXPECT_EQ(window->selfInfo->rank->GetText(), ToText(test.place + 1));
    player.Close(WinID::GuildCombatResult);
  }
}

TEST_F(GuildWar, TheReliveCountsDownToTheFreeReliveAndAReliveReplyClosesIt) {
  server.Mute<Duplicate_ReliveReq>();
  const auto open = [&](int time) {
    const auto param = New<UIGuildCombatRelive::ReliveParam>();
    param->time = time;
    param->cost = 999999;
    player.Open(WinID::GuildWarRelive, param);
    return player.Window<UIGuildCombatRelive>(WinID::GuildWarRelive);
  };
  const auto relive = open(3);
  ASSERT_TRUE(relive && relive->IsShown());
  EXPECT_EQ(relive->tip->GetText(), "You have fallen.\nYou get up in 3 seconds.");
  EXPECT_THAT(relive->diamond->GetText(), testing::HasSubstr("999999"));
  EXPECT_THAT(relive->diamond->GetText(), testing::HasSubstr("[fc5858]"));
  // The paid relive asks and waits for the answer.
  relive->OnClickDiamondRelive();
  EXPECT_EQ(static_cast<int>(server.Expect<Duplicate_ReliveReq>().reliveType()), 1);
  EXPECT_TRUE(relive->IsShown());
  LetTimePass(1.05f);
  EXPECT_EQ(relive->tip->GetText(), "You have fallen.\nYou get up in 2 seconds.");
  LetTimePass(1);
  EXPECT_EQ(relive->tip->GetText(), "You have fallen.\nYou get up in 1 seconds.");
  EXPECT_EQ(server.Unexpected<Duplicate_ReliveReq>(), 0);
  LetTimePass(1);
  EXPECT_EQ(static_cast<int>(server.Expect<Duplicate_ReliveReq>().reliveType()), 0);
  EXPECT_FALSE(player.Shows(WinID::GuildWarRelive));

  open(30);
  // Other news of the instance leaves the count-down running.
  server.Push(Duplicate_MonsWaveRsp());
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::GuildWarRelive));
  Duplicate_ReliveRsp answer;
  answer.set_type(1);
  server.Push(answer);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::GuildWarRelive));
  // Opened with anything else, it closes.
  player.Open(WinID::GuildWarRelive, New<IWinParam>());
  EXPECT_FALSE(player.Shows(WinID::GuildWarRelive));
}

// A role in the sandbox's guild war: the field, the situation and the commands as the server answers them.
class WarField : public LoggingIn {
 protected:
  explicit WarField(uint32_t camp) : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(camp);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 30);
    EnterWorld();
  }
  void Settled() {
    server.Settle();
    player.Settle();
  }
  // The role founds a guild, so it is the guild's first member.
  void Found() {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {"180115031", "1"}), 0u);
    Union_CreateReq create;
    create.set_name("Founders");
    create.set_icon_id(1);
    GameNetWork::Inst().SendDataToCenterServer(create);
    Settled();
  }
  // ... and signs it up on Saturday.
  void FoundAndSignUp() {
    Found();
    Clock::Simulate(DateTime(2026, 12, 26, 14, 0));
    GuildCombatMgr::Inst().ReqSignup();
    Settled();
  }
  // The alert that a request brings, from a closed one.
  std::string Asked(const std::function<void()>& request) {
    player.Close(WinID::Msg);
    request();
    Settled();
    return player.Alert();
  }
  static void Send(const auto& request) { GameNetWork::Inst().SendDataToLogicServer(request); }
  static std::string Said(ERetCode code) {
    const auto row = ConfigMgr::GetMsgErrorCfg(static_cast<int>(code));
    return row ? row->content : Format("error:{0}", static_cast<int>(code));
  }
  void Enter() {
    GuildCombatMgr::Inst().ReqMathlist();
    Settled();
    GuildCombatMgr::Inst().ReqEnter();
    Settled();
  }
  // The client keeps the player's side on blue.
  static const ProtoBuf::UnionWarSituation* Own() {
    const auto& info = GuildCombatMgr::Inst().CurrentInfo;
    return info && info->has_blueSude() ? &info->blueSude() : nullptr;
  }
  uint32_t OwnRow() const {
    const ProtoBuf::UnionWarSituation* own = Own();
    if (!own) return 0;
    const uint64_t id = GameData::playerProperty()->id;
    const int place = own->member().FindIndex([&](const ProtoBuf::UnionWarMember& row) { return row.charId() == id; });
    return place >= 0 ? own->member()[place].resourceNum() : 0;
  }
};

class WarFounder : public WarField {
 protected:
  WarFounder() : WarField(1) {}
};

// The founder is the first of the guild's rows: a hand-in counts on it as on any other.
TEST_F(WarFounder, AHandInCountsOnTheRowOfTheGuildsFounder) {
  GuildCombatMgr& war = GuildCombatMgr::Inst();
  FoundAndSignUp();
  Clock::Simulate(DateTime(2026, 12, 27, 12, 1));
  Enter();
  Await("the guild war's field", [] { return InstanceMgr::Inst().IsGuildCombatInstance() && IsInWorld(); });
  war.ReqInfo();
  Settled();
  ASSERT_TRUE(Own());
  ASSERT_EQ(Own()->member()[0].charId(), GameData::playerProperty()->id);
  // In the field an NPC of the player's own guild is named in a friend's colour, one of another guild in a foe's.
  const auto npcOf = [](uint32_t guild) {
    const auto record = New<NPCProperty>();
    record->set_unionID(guild);
    return record;
  };
  const uint32_t ownGuild = GameData::playerProperty()->unionID();
  EXPECT_EQ(UIUtility::GetNPCNameColor(npcOf(ownGuild)), UIUtility::kFriendlyName);
  EXPECT_EQ(UIUtility::GetNPCNameColor(npcOf(ownGuild + 1)), UIUtility::kHostileName);
  const uint32_t stock = Own()->resourceNum();
  const uint32_t own = OwnRow();
  war.ReqSubmit();
  Settled();
  war.ReqInfo();
  Settled();
  const uint32_t handed = Own()->resourceNum() - stock;
  EXPECT_GT(handed, 0u);
  EXPECT_EQ(OwnRow(), own + handed);
  EXPECT_EQ(player.Alert(), Format("You handed in {0} resources and gained {0}.", handed));
  // Where the guild's fighters stand, for the map: one place each, by the player.
  int told = 0;
  war.OnRevMemberSign += [&] { ++told; };
  war.ReqMemberSign();
  Settled();
  EXPECT_EQ(told, 1);
  ASSERT_TRUE(war.MemberInfo);
  EXPECT_EQ(war.MemberInfo->Count(), Own()->member().Count());
}

// The field's window closes on Sunday at 23:59: a minute before, the server still lets the guild in.
TEST_F(WarFounder, TheFieldLetsTheGuildInUpToItsLastMinute) {
  FoundAndSignUp();
  const std::string closed = ConfigMgr::GetMsgErrorCfg(static_cast<int>(ERetCode::RET_ACTIVITY_NOT_OPEN))->content;
  Clock::Simulate(DateTime(2026, 12, 27, 23, 59));
  Enter();
  EXPECT_EQ(player.Alert(), closed);
  EXPECT_FALSE(InstanceMgr::Inst().IsGuildCombatInstance());
  Clock::Simulate(DateTime(2026, 12, 27, 23, 58));
  Enter();
  Await("the guild war's field", [] { return InstanceMgr::Inst().IsGuildCombatInstance(); });
}

// The server lets a guild sign up once in the sign-up window, into the field only in the field's window and signed up,
// and takes its commands only once the battle is on and the stock pays for them.
TEST_F(WarFounder, TheServerRefusesWhatTheWeekAndTheStockDoNotAllow) {
  GuildCombatMgr& war = GuildCombatMgr::Inst();
  const std::string closed = Said(ERetCode::RET_ACTIVITY_NOT_OPEN);
  Clock::Simulate(DateTime(2026, 12, 26, 14, 0));  // Saturday: the sign-up is open
  EXPECT_EQ(Asked([&] { war.ReqSignup(); }), Said(ERetCode::RET_UNION_NOT_JOIN));
  EXPECT_EQ(Asked([&] { Send(UnionWarEnterReq()); }), Said(ERetCode::RET_UNION_NOT_JOIN));
  Clock::Simulate(DateTime(2026, 12, 26, 11, 59));  // Saturday, a minute before the sign-up opens
  Found();
  EXPECT_EQ(Asked([&] { war.ReqSignup(); }), closed);
  Clock::Simulate(DateTime(2026, 12, 27, 12, 1));  // Sunday: the field is open, but not to a guild not signed up
  EXPECT_EQ(Asked([&] { Send(UnionWarEnterReq()); }), closed);
  Clock::Simulate(DateTime(2026, 12, 26, 12, 0));
  // A guild below the level that the war's table asks may not sign up.
  const auto row = ConfigMgr::GetGuildWarconstantCfg(1);
  ASSERT_TRUE(row);
  const int level = row->guildLevel;
  row->guildLevel = SandboxGuildRoster::OfPlayingRole(server)->level + 1;
  EXPECT_EQ(Asked([&] { war.ReqSignup(); }), Said(ERetCode::RET_UNION_LEVEL_LACK));
  row->guildLevel = level;
  war.ReqSignup();
  Settled();
  ASSERT_TRUE(war.SignedList.Exists([&](const UnionWarEnrollProto& entry) { return entry.unionName() == "Founders"; }));
  EXPECT_EQ(Asked([&] { war.ReqSignup(); }), Said(ERetCode::RET_UNION_IN_UNION_WAR_ACT));
  EXPECT_EQ(Asked([&] { Send(UnionWarEnterReq()); }), closed);
  // Outside the field nothing is handed in.
  EXPECT_EQ(Asked([&] { Send(UnionWarSubmitResourceReq()); }), closed);
  EXPECT_FALSE(InstanceMgr::Inst().IsGuildCombatInstance());

  // In the field before noon: no command yet.
  Clock::Simulate(DateTime(2026, 12, 27, 11, 50));
  Enter();
  Await("the guild war's field", [] { return InstanceMgr::Inst().IsGuildCombatInstance() && IsInWorld(); });
  UnionWarDispatchArmyReq dispatch;
  dispatch.set_type(UnionWarDispatchArmyReq::RoadType::Middle);
  EXPECT_EQ(Asked([&] { Send(UnionWarUpMoraleReq()); }), closed);
  EXPECT_EQ(Asked([&] { Send(UnionWarRepairBaseReq()); }), closed);
  EXPECT_EQ(Asked([&] { Send(dispatch); }), closed);
  // After noon: a whole base needs no repair, and each command wants its price in stock.
  Clock::Simulate(DateTime(2026, 12, 27, 12, 1));
  const std::string failed = Said(ERetCode::RET_FAIL);
  EXPECT_EQ(Asked([&] { Send(UnionWarRepairBaseReq()); }), failed);
  EXPECT_EQ(Asked([&] { Send(UnionWarUpMoraleReq()); }), "Morale rose to level 2.");  // 600 less 200
  war.ReqInfo();
  Settled();
  ASSERT_TRUE(Own());
  EXPECT_EQ(Own()->resourceNum(), 400u);
  for (int minute = 2; minute <= 2 + 3; ++minute) {
    Clock::Simulate(DateTime(2026, 12, 27, 12, minute));
    Send(dispatch);  // 100 each, half a minute apart
    Settled();
  }
  war.ReqInfo();
  Settled();
  EXPECT_EQ(Own()->resourceNum(), 0u);
  Clock::Simulate(DateTime(2026, 12, 27, 12, 10));
  EXPECT_EQ(Asked([&] { Send(dispatch); }), failed);
  EXPECT_EQ(Asked([&] { Send(UnionWarUpMoraleReq()); }), failed);
  war.ReqInfo();
  Settled();
  EXPECT_EQ(Own()->resourceNum(), 0u);
  EXPECT_EQ(Own()->moraleLev(), 2u);
}

// The hour's end decides by the bases: the guild whose base has taken more loses.
TEST_F(WarFounder, TheHoursEndGivesTheWinToTheStrongerBase) {
  FoundAndSignUp();
  Clock::Simulate(DateTime(2026, 12, 27, 12, 59, 50));
  Enter();
  Await("the guild war's field", [] { return InstanceMgr::Inst().IsGuildCombatInstance() && IsInWorld(); });
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "warstrike", {"10"}), 0u);
  Settled();
  EXPECT_FALSE(player.Shows(WinID::GuildCombatResult));
  LetTimePass(12);
  Settled();
  ASSERT_TRUE(player.Shows(WinID::GuildCombatResult));
  const auto result = player.Window<UIGuildCombatResult>(WinID::GuildCombatResult);
  EXPECT_TRUE(result->result[UIGuildCombatResult::kDefeat]->IsActiveSelf());
  EXPECT_EQ(result->left->gname->GetText(), "Founders");
  // The side shows the badge the guild was founded with.
  const auto& badges = GuildData::Inst().GuildBadgeList;
  ASSERT_GT(badges.Count(), 1);
  ASSERT_NE(badges[0].Back, badges[1].Back);
  EXPECT_EQ(result->left->icon->IMGBack->SpriteName(), badges[1].Back);
  // The battle ends once: no command after it, and no second end.
  EXPECT_EQ(Asked([&] { Send(UnionWarUpMoraleReq()); }), Said(ERetCode::RET_ACTIVITY_NOT_OPEN));
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "warend", {"win"}), 0u);
}

// A repaired base waits out the cooldown of the war's table, and is repaired again once it has passed.
TEST_F(WarFounder, TheBaseIsRepairedAgainOnceItsCooldownHasPassed) {
  FoundAndSignUp();
  Clock::Simulate(DateTime(2026, 12, 27, 12, 1));
  Enter();
  Await("the guild war's field", [] { return InstanceMgr::Inst().IsGuildCombatInstance() && IsInWorld(); });
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "warstrike", {"50"}), 0u);
  Settled();
  const std::string repaired = "The base has been repaired by 20%.";
  EXPECT_EQ(Asked([&] { Send(UnionWarRepairBaseReq()); }), repaired);
  Clock::Simulate(DateTime(2026, 12, 27, 12, 1, 40));
  EXPECT_THAT(Asked([&] { Send(UnionWarRepairBaseReq()); }),
              testing::MatchesRegex("The base can be repaired again in [1-5]?[0-9] s\\."));
  Clock::Simulate(DateTime(2026, 12, 27, 12, 3));  // a minute's cooldown past
  EXPECT_EQ(Asked([&] { Send(UnionWarRepairBaseReq()); }), repaired);
  GuildCombatMgr::Inst().ReqInfo();
  Settled();
  ASSERT_TRUE(Own());
  EXPECT_EQ(Own()->baseLifePercent(), 9000u) << "half taken, and a fifth given back twice";
}

// The map window in the field marks each of the war's buildings where it stands on the field's picture, from the
// window's first opening on.
TEST_F(WarFounder, TheMapWindowMarksTheBuildingsOfTheField) {
  FoundAndSignUp();
  Clock::Simulate(DateTime(2026, 12, 27, 12, 1));
  Enter();
  Await("the guild war's field", [] { return InstanceMgr::Inst().IsGuildCombatInstance() && IsInWorld(); });
  const auto& buildings = GuildCombatMgr::Inst().Buildings;
  Await("the buildings' places", [&] { return buildings.has_value(); });
  ASSERT_EQ(buildings->Count(), 8);
  player.Open(WinID::MapUI);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  ASSERT_TRUE(view);
  const Ref<Node> signs = Utility::FindSub(view->GetNode(), "Buildings");
  ASSERT_TRUE(signs);
  const Ref<NormalItemContainer> cells = signs->GetComponent<NormalItemContainer>();
  ASSERT_EQ(cells->m_ItemDatas.Count(), 8);
  for (int i = 0; i < buildings->Count(); ++i) {
    const Ref<BaseItem> cell = cells->getBaseItem(i);
    ASSERT_TRUE(cell && cell->GetNode()->IsActiveSelf());
    const Vec3 at = view->convertCrood(ActorStatic::ToVector3((*buildings)[i].pos()));
    EXPECT_NEAR(cell->GetNode()->Position().x, at.x, 0.01f) << i;
    EXPECT_NEAR(cell->GetNode()->Position().y, at.y, 0.01f) << i;
  }
  // The world page of the same window lists its maps as anywhere else.
  const Ref<MapUI> window = player.Window<MapUI>(WinID::MapUI);
  window->ShowWorldMap();
  player.Settle();
  const Ref<Node> world = Utility::FindSub(window->GetNode(), "WorldMap");
  ASSERT_TRUE(world && world->IsActiveSelf());
  EXPECT_FALSE(world->GetComponent<WorldMapUI>()->MapList().IsEmpty());
}

// A member without a post joins a guild that is signed up: in the field the server refuses it every command.
class WarMember : public WarField {
 protected:
  WarMember() : WarField(2) {}
};

TEST_F(WarMember, AMemberWithoutAPostCommandsNothing) {
  const List<SandboxGuildRoster> guilds = SandboxGuildRoster::All(server);
  const int oath = guilds.FindIndex([](const SandboxGuildRoster& guild) { return guild.name == "Iron Oath"; });
  ASSERT_GE(oath, 0);
  Union_JoinReq join;
  join.union_id().Add(guilds[oath].id);
  GameNetWork::Inst().SendDataToCenterServer(join);
  Settled();
  ASSERT_TRUE(SandboxGuildRoster::OfPlayingRole(server));
  ASSERT_EQ(SandboxGuildRoster::OfPlayingRole(server)->name, "Iron Oath");
  Clock::Simulate(DateTime(2026, 12, 27, 12, 1));
  Enter();
  Await("the guild war's field", [] { return InstanceMgr::Inst().IsGuildCombatInstance() && IsInWorld(); });
  GuildCombatMgr::Inst().ReqInfo();
  Settled();
  ASSERT_TRUE(Own());
  const UnionWarSituation before = *Own();
  const std::string refused =
      ConfigMgr::GetMsgErrorCfg(static_cast<int>(ERetCode::RET_UNION_HAS_NO_PERMISSION))->content;
  UnionWarDispatchArmyReq dispatch;
  dispatch.set_type(UnionWarDispatchArmyReq::RoadType::Up);
  const auto send = [&](const auto& request) {
    player.Close(WinID::Msg);
    GameNetWork::Inst().SendDataToLogicServer(request);
    Settled();
    EXPECT_EQ(player.Alert(), refused);
  };
  send(UnionWarUpMoraleReq());
  send(UnionWarRepairBaseReq());
  send(dispatch);
  GuildCombatMgr::Inst().ReqInfo();
  Settled();
  EXPECT_EQ(Own()->moraleLev(), before.moraleLev());
  EXPECT_EQ(Own()->resourceNum(), before.resourceNum());
}

}  // namespace
}  // namespace kelm
