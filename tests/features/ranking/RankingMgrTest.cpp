// The ranking manager fed directly: the page tree of the tables, the stored rows of a reply, and rows reused from the
// pool that keep nothing of their last list.
#include <gmock/gmock.h>

#include <functional>

#include "config/ConfigMgr.h"
#include "config/tables/Arena.h"
#include "features/ranking/UIRankingMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum ProtoBuf::enRankingListType;
using testing::ElementsAre;

// Builds one row of the level list. In these tests cid 1 is the player himself, and the profession
// is fixed, as the level tests do not look at it.
RankingListLevelData Level(uint64_t cid, const std::string& name, uint32_t level, int camp = 1) {
  RankingListLevelData row;
  row.set_cid(cid);
  row.set_userName(name);
  row.set_prof(1);
  row.set_level(level);
  row.set_camp(camp);
  return row;
}

// Feeds replies to the one ranking manager and reads its lists back. The lists stay in the manager
// from one reply to the next, which the tests on replaced and reused rows depend on.
class RankingRules : public InWorld {
 protected:
  RankingRules() { server.Settle(); }
  // Pushes a whole level reply. The first row becomes the player's own record and is not listed,
  // so a reply needs it in front. The rank is the player's own, with -1 for none.
  void Levels(int rank, std::initializer_list<RankingListLevelData> rows) {
    RankingListRsp reply;
    reply.set_type(enRankingListType_Level);
    reply.set_levelrank(rank);
    for (const auto& row : rows) reply.leveList().Add(row);
    server.Push(reply);
  }
  // Collects the ranks in list order, so a gap or a wrong order shows in one comparison. The list
  // must exist already, as its pointer is used unchecked.
  static List<int> Ranks(ProtoBuf::enRankingListType type) {
    List<int> ranks;
    for (const auto& row : UIRankingMgr::Inst().RankingDataLib()->GetItemByType(type)->rankingTypeLib->mList)
      ranks.Add(row->rank);
    return ranks;
  }
  UIRankingMgr& rankings = UIRankingMgr::Inst();
};

TEST_F(RankingRules, RowsAreRankedByPlaceAndTheOwnRecordTakesTheReplysRank) {
  // With the own row alone, the list comes out empty while the record is filled.
  Levels(-1, {Level(1, "Me", 3)});
  const auto list = rankings.RankingDataLib()->GetItemByType(enRankingListType_Level);
  ASSERT_TRUE(list) << "a reply of a new type makes its list";
  EXPECT_TRUE(list->rankingTypeLib->mList.IsEmpty());
  EXPECT_EQ(list->mData->rank, -1);
  EXPECT_EQ(list->mData->sub2, "Me");

  // Of the four rows the first is the record, and the other three are ranked 1, 2, 3 by their
  // place. The player appears twice: once as the record, once as a row of the list.
  Levels(2, {Level(1, "Me", 3), Level(9, "Ada", 40), Level(1, "Me", 3), Level(8, "Ben", 2)});
  EXPECT_THAT(Ranks(enRankingListType_Level), ElementsAre(1, 2, 3)) << "whatever the server sends";
  EXPECT_EQ(list->mData->rank, 2);
  // On this library the key is the row's cid, so 9 finds Ada. Her level of 40 is kept as text.
  EXPECT_EQ(list->rankingTypeLib->GetItemByType(9)->sub4, "40");

  // The pointer taken before still shows the new rows, so the list object is refilled and not
  // exchanged.
  Levels(1, {Level(1, "Me", 3), Level(8, "Ben", 50)});
  EXPECT_THAT(Ranks(enRankingListType_Level), ElementsAre(1)) << "a second reply replaces the rows of the first";
  EXPECT_FALSE(list->rankingTypeLib->GetItemByType(9));
}

TEST_F(RankingRules, AnArenaRobotTakesItsRowsCampAndAGuildRowKeepsNoOldPlayer) {
  RankingListRsp arena;
  arena.set_type(enRankingListType_Arena);
  arena.set_levelrank(-1);
  // The four rows are the own record, the player again, a robot (type 2) with camp 0, and another
  // player of camp 2. Three are listed, so index 2 is the last.
  for (const auto [cid, type, camp] : {std::tuple{1ull, 1u, 1}, {1ull, 1u, 1}, {9100001ull, 2u, 0}, {77ull, 1u, 2}}) {
    RankingListArenaData& row = arena.arenaData().Emplace();
    row.set_cid(cid);
    row.set_userName("x");
    row.set_prof(1);
    row.set_fightvalue(10);
    row.set_type(type);
    row.set_camp(camp);
  }
  server.Push(arena);
  const auto& rows = rankings.RankingDataLib()->GetItemByType(enRankingListType_Arena)->rankingTypeLib->mList;
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows[2]->sub5, 2) << "a player keeps the camp of its row";

  // The arena's rows and the level rows go back to the pool as their lists are replaced, and the guilds' list takes
  // them.
  RankingListRsp emptied;
  emptied.set_type(enRankingListType_Arena);
  emptied.set_levelrank(-1);
  // One row is just the own record, so the new arena list is empty and its three old rows are let
  // go.
  emptied.arenaData().Add(arena.arenaData().First());
  server.Push(emptied);
  // Ada and Ben become listed rows carrying a cid, and the reply after this one lets them go
  // again.
  Levels(1, {Level(1, "Me", 3), Level(9, "Ada", 40), Level(8, "Ben", 20)});
  Levels(1, {Level(1, "Me", 3)});
  RankingListRsp guilds;
  guilds.set_type(enRankingListType_ClanFight);
  guilds.set_levelrank(-1);
  // Six rows are more than the three arena and two level rows given up above, so reused ones have
  // to turn up among them.
  for (int i = 0; i < 6; ++i) {
    RankingListClanData& row = guilds.clanData().Emplace();
    row.set_clanName("Guild");
    row.set_clanLeaderName("Lead");
    row.set_fightvalue(5);
    row.set_camp(1);
  }
  server.Push(guilds);
  for (const auto& row : rankings.RankingDataLib()->GetItemByType(enRankingListType_ClanFight)->rankingTypeLib->mList) {
    // A guild row brings no cid and no arena type of its own. A value other than 0 could only be
    // left from the row's last use.
    EXPECT_EQ(row->cid, 0u) << "no menu may name the player of the row's last use";
    EXPECT_EQ(row->arenaType, 0u);
    EXPECT_EQ(row->sub2, "Guild");
    EXPECT_EQ(row->sub3, "Lead");
  }
}

// Fight power arrives in a field of the reply of its own, so this shows that the list is filled
// from there: three rows sent, one for the record and two ranked.
TEST_F(RankingRules, TheFightPowerListTakesItsOwnRows) {
  RankingListRsp reply;
  reply.set_type(enRankingListType_AllFight);
  reply.set_levelrank(-1);
  // The first row is the player's own.
  for (const auto& [cid, name, power] : {std::tuple{1ull, "Me", 100u}, {9ull, "Ada", 900u}, {8ull, "Ben", 700u}}) {
    RankingListAllProFightData& row = reply.allProFightList().Emplace();
    row.set_cid(cid);
    row.set_userName(name);
    row.set_prop(1);
    row.set_fightvalue(power);
    row.set_camp(1);
  }
  server.Push(reply);
  const auto list = rankings.RankingDataLib()->GetItemByType(enRankingListType_AllFight);
  ASSERT_TRUE(list);
  EXPECT_THAT(Ranks(enRankingListType_AllFight), ElementsAre(1, 2));
  EXPECT_EQ(list->rankingTypeLib->GetItemByType(9)->sub4, "900");
  EXPECT_EQ(list->mData->sub2, "Me");
}

TEST_F(RankingRules, TheRobotsCampComesFromItsTable) {
  const auto robots = ConfigMgr::Inst().ArenaRobot.configs();
  // Asserted first, because the next line takes the first robot without looking.
  ASSERT_GT(robots.Count(), 0);
  const auto& robot = *robots.At(0);
  RankingListRsp arena;
  arena.set_type(enRankingListType_Arena);
  arena.set_levelrank(-1);
  // Sent twice: the first row goes to the own record, and the second is the one that ends up in
  // the list.
  for (int i = 0; i < 2; ++i) {
    RankingListArenaData& row = arena.arenaData().Emplace();
    row.set_cid(static_cast<uint64_t>(robot.arenaId));
    row.set_userName(robot.robotname);
    row.set_prof(1);
    row.set_fightvalue(10);
    row.set_type(2);
    // A camp that differs on purpose from the table's. Seeing 9 in the list would mean that the
    // row's value was taken for a robot.
    row.set_camp(9);
  }
  server.Push(arena);
  EXPECT_EQ(rankings.RankingDataLib()->GetItemByType(enRankingListType_Arena)->rankingTypeLib->mList[0]->sub5,
            robot.camp);
}

// GetChildLabel finds the page of a list type, with its father's id in faID. MakeGroupListData
// then lays out the fathers in one flat list and puts the children of the open father right behind
// it.
TEST_F(RankingRules, ThePagesFollowTheTablesAndOneFatherOpensAtATime) {
  const auto level = rankings.GetChildLabel(enRankingListType_Level);
  EXPECT_EQ(level->id, 461000001);
  EXPECT_EQ(level->faID, 460200001);
  const auto pages = rankings.MakeGroupListData(level);
  ASSERT_GE(pages->mList.Count(), 4);
  EXPECT_EQ(pages->mList[0]->id, 460200001);
  EXPECT_EQ(pages->mList[1]->id, 461000001) << "the open father's children follow it";
  // The last entry is a father again, so the fathers that are not open stay in the list too.
  EXPECT_EQ(pages->mList.Last()->id, 460200004);
  EXPECT_EQ(rankings.RankingPageDataLib()->GetItemByID(461000002)->rankingSub4, "Fight power");

  // No page belongs to this value. The answer is a page with id 0 and not a null pointer, so it
  // can go straight into MakeGroupListData, which makes an empty list of it.
  const auto none = rankings.GetChildLabel(enRankingListType_enRankingListType_Max);
  EXPECT_EQ(none->id, 0);
  EXPECT_TRUE(Logged("The rankings' table is not as expected"));
  EXPECT_TRUE(rankings.MakeGroupListData(none)->mList.IsEmpty());
}

// A list of one profession or of one camp ranks nobody else, the player included.
TEST_F(RankingRules, TheServersListsOfAProfessionOrACampRankOnlyTheirOwn) {
  const struct {
    ProtoBuf::enRankingListType type;
    int profession;  // 0: the list is a camp's
    int camp;
  } cases[] = {{enRankingListType_WarriorFight, 1, 0},   {enRankingListType_MagicianFight, 2, 0},
               {enRankingListType_AssassinFight, 3, 0},  {enRankingListType_ArcgerFight, 4, 0},
               {enRankingListType_MuShiFight, 5, 0},     {enRankingListType_LightKillPoint, 0, 1},
               {enRankingListType_BlackKillPoint, 0, 2}, {enRankingListType_LightPrestige, 0, 1},
               {enRankingListType_BlackPrestige, 0, 2}};
  // The sandbox's people are the independent source for a person's profession, looked up by the
  // cid in the row.
  const SandboxPeople& people = SandboxPeople::Of(server);
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  // Counts the rows examined over all the cases, so the test cannot pass on loops that had nothing
  // to check.
  int ranked = 0;
  for (const auto& each : cases) {
    // This goes the whole way: a request to the sandbox, its answer after Settle, then the stored
    // list.
    rankings.RequestRingkingList(each.type);
    server.Settle();
    const auto list = rankings.RankingDataLib()->GetItemByType(each.type);
    ASSERT_TRUE(list) << static_cast<int>(each.type);
    EXPECT_FALSE(list->rankingTypeLib->mList.IsEmpty())
        << "the sandbox has someone for list " << static_cast<int>(each.type);
    for (const auto& row : list->rankingTypeLib->mList) {
      ++ranked;
      // A profession of 0 marks a camp's list, where sub5 is enough and no person has to be looked
      // up.
      if (each.profession == 0) {
        EXPECT_EQ(row->sub5, each.camp) << row->sub2 << " on list " << static_cast<int>(each.type);
        continue;
      }
      const auto person = people.Find(row->cid);
      // The profession comes from the person found, else from the player's own attribute, else it
      // is 0. None of the lists checked here expects 0, so a row of an unknown person fails.
      const int profession = person               ? person->profession
                             : row->cid == me->id ? static_cast<int>(me->GetAttr(PlayerAttr::P_PROF))
                                                  : 0;
      EXPECT_EQ(profession, each.profession) << row->sub2 << " on list " << static_cast<int>(each.type);
    }
  }
  EXPECT_GT(ranked, 0);
}

// Compares neighbours, which is enough for the order of the whole list, and then holds the
// player's rank against his place.
TEST_F(RankingRules, TheServersLevelListRunsFromTheHighestLevel) {
  rankings.RequestRingkingList(enRankingListType_Level);
  server.Settle();
  const auto& rows = rankings.RankingDataLib()->GetItemByType(enRankingListType_Level)->rankingTypeLib->mList;
  ASSERT_GE(rows.Count(), 3);
  for (int i = 1; i < rows.Count(); ++i) {
    // The levels are text and are turned into numbers first: as text, "9" would sort above "40".
    EXPECT_GE(std::stoi(rows[i - 1]->sub4), std::stoi(rows[i]->sub4)) << rows[i]->sub2;
  }
  // The index counts from 0 and the rank from 1, so a player at index 2 must have rank 3.
  const int mine = rows.FindIndex([](const auto& row) { return row->cid == GameData::playerProperty()->id; });
  ASSERT_GE(mine, 0);
  EXPECT_EQ(rankings.RankingDataLib()->GetItemByType(enRankingListType_Level)->mData->rank, mine + 1)
      << "the player's own rank is his place in the list";
}

// Each kind of row fills the columns of its list: the name, then the profession, guild or leader, then the number, and
// the camp; the guild rows name no player.
TEST_F(RankingRules, EachKindOfRowFillsItsListsColumns) {
  const struct {
    ProtoBuf::enRankingListType type;
    // Each kind of list has its own field and row type in the reply, so every case brings the
    // function that fills it.
    std::function<void(RankingListRsp&)> fill;
    uint64_t cid;
    const char *sub2, *sub3, *sub4;
    int camp;
  } cases[] = {
      {enRankingListType_achievement_person,
       [](RankingListRsp& reply) {
         // Two equal rows, because the first is used up as the own record and the second is left
         // to be checked.
         for (int i = 0; i < 2; ++i) {
           auto& row = reply.achievementPoint1list().Emplace();
           row.set_cid(31);
           row.set_userName("Ada");
           row.set_prof(2);
           row.set_point(55);
           row.set_camp(2);
         }
       },
       31, "Ada", "Magician", "55", 2},
      {enRankingListType_Clan_Contribute,
       [](RankingListRsp& reply) {
         for (int i = 0; i < 2; ++i) {
           auto& row = reply.clanContributeData().Emplace();
           // These rows are given no cid, which is why the case expects 0, and the guild's name
           // lands in the column that holds the profession elsewhere.
           row.set_userName("Ben");
           row.set_clanName("Oaks");
           row.set_contributeValue(70);
           row.set_camp(1);
         }
       },
       0, "Ben", "Oaks", "70", 1},
      {enRankingListType_Clan_Week_Contribute,
       [](RankingListRsp& reply) {
         for (int i = 0; i < 2; ++i) {
           auto& row = reply.clanWeekContributeData().Emplace();
           row.set_userName("Cy");
           row.set_clanName("Elms");
           row.set_contributeValue(8);
           row.set_camp(2);
         }
       },
       0, "Cy", "Elms", "8", 2},
      {enRankingListType_MuShiFight,
       [](RankingListRsp& reply) {
         for (int i = 0; i < 2; ++i) {
           auto& row = reply.profFight5List().Emplace();
           // No profession is set on these rows, so "Priest" has to come from the type of the
           // list.
           row.set_cid(44);
           row.set_userName("Dee");
           row.set_fightvalue(900);
           row.set_camp(1);
         }
       },
       44, "Dee", "Priest", "900", 1},
      {enRankingListType_AssassinFight,
       [](RankingListRsp& reply) {
         for (int i = 0; i < 2; ++i) {
           auto& row = reply.profFight3List().Emplace();
           row.set_cid(45);
           // The second list by profession uses another field and expects another word, so one
           // fixed text for both would not pass.
           row.set_userName("Eve");
           row.set_fightvalue(901);
           row.set_camp(2);
         }
       },
       45, "Eve", "Assassin", "901", 2},
  };
  for (const auto& each : cases) {
    RankingListRsp reply;
    reply.set_type(each.type);
    reply.set_levelrank(-1);
    each.fill(reply);
    server.Push(reply);
    const auto list = rankings.RankingDataLib()->GetItemByType(each.type);
    ASSERT_TRUE(list) << each.sub2;
    // One of the two rows sent. This also guards the access to index 0 below.
    ASSERT_EQ(list->rankingTypeLib->mList.Count(), 1) << each.sub2;
    const auto& row = list->rankingTypeLib->mList[0];
    EXPECT_EQ(row->cid, each.cid) << each.sub2;
    EXPECT_EQ(row->sub2, each.sub2);
    EXPECT_EQ(row->sub3, each.sub3) << each.sub2;
    EXPECT_EQ(row->sub4, each.sub4) << each.sub2;
    EXPECT_EQ(row->sub5, each.camp) << each.sub2;
  }
}

// The server's other lists run from the best down, by fight power or by points as the list is; the arena ranks its
// robots too, the guild lists take guild members alone, and the guilds' own list sums its members' fight power under
// the first member's name.
TEST_F(RankingRules, TheServersListsRunFromTheBestAndTakeWhomTheyShould) {
  const SandboxPeople& people = SandboxPeople::Of(server);
  // Takes one list after another through a real request, then applies the checks that fit its
  // kind. The order is checked for each of them, the rest by type.
  for (const auto type :
       {enRankingListType_AllFight, enRankingListType_achievement_person, enRankingListType_achievement_social,
        enRankingListType_achievement_evelop, enRankingListType_achievement_general,
        enRankingListType_achievement_avocation, enRankingListType_Arena, enRankingListType_ClanFight,
        enRankingListType_Clan_Contribute, enRankingListType_Clan_Week_Contribute, enRankingListType_MuShiFight,
        enRankingListType_AllKillPoint, enRankingListType_AllPrestige}) {
    rankings.RequestRingkingList(type);
    server.Settle();
    const auto list = rankings.RankingDataLib()->GetItemByType(type);
    ASSERT_TRUE(list) << static_cast<int>(type);
    const auto& rows = list->rankingTypeLib->mList;
    ASSERT_GE(rows.Count(), type == enRankingListType_MuShiFight ? 1 : 2) << static_cast<int>(type);  // one priest
    for (int i = 1; i < rows.Count(); ++i) {
      // Points and fight power are stored as text, so they are compared as numbers.
      EXPECT_GE(std::stoul(rows[i - 1]->sub4), std::stoul(rows[i]->sub4))
          << static_cast<int>(type) << ": " << rows[i]->sub2;
    }
    const bool byFight = type == enRankingListType_AllFight || type == enRankingListType_WarriorFight ||
                         type == enRankingListType_MuShiFight || type == enRankingListType_Arena;
    for (const auto& row : rows) {
      const auto person = people.Find(row->cid);
      // A row whose cid belongs to no person of the sandbox, such as a guild's with cid 0, has
      // nothing to be compared with here.
      if (!person) continue;
      if (byFight) {
        EXPECT_EQ(row->sub4, std::to_string(person->fightPower)) << static_cast<int>(type) << ": " << row->sub2;
      } else {
        EXPECT_NE(row->sub4, std::to_string(person->fightPower))
            << static_cast<int>(type) << ": " << row->sub2 << " is ranked by points, not by fight power";
      }
    }
    if (type == enRankingListType_Arena) {
      EXPECT_TRUE(rows.Exists([](const auto& row) { return row->arenaType == 2; })) << "the arena's robots";
    }
    if (type == enRankingListType_Clan_Contribute || type == enRankingListType_Clan_Week_Contribute) {
      // On these two lists sub3 is the guild's name, so an empty one would mean a person without a
      // guild was let in.
      for (const auto& row : rows) EXPECT_NE(row->sub3, "") << row->sub2 << " is of no guild";
    }
    if (type == enRankingListType_ClanFight) {
      for (const auto& row : rows) {
        // The expected values are worked out again from the people: members of 5 and 7 fight
        // power, say, must give "12" under the name of the one that comes first.
        uint32_t sum = 0;
        std::string first;
        // The order of this walk matters, since the first member met gives the name expected in
        // sub3.
        for (const Ptr<SandboxPerson>& person : people.All()) {
          if (person->guildName != row->sub2) continue;
          if (first.empty()) first = person->name;
          sum += person->fightPower;
        }
        EXPECT_EQ(row->sub3, first) << row->sub2;
        EXPECT_EQ(row->sub4, std::to_string(sum)) << row->sub2;
      }
      EXPECT_EQ(list->mData->rank, -1) << "a guild's list ranks no player";
    }
  }
}

}  // namespace
}  // namespace kelm
