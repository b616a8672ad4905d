// The ranking lists: the sandbox's people and the playing role, ranked by the list's number. Each reply carries the
// role's own record first, then the ranked rows from rank 1.
#include <algorithm>
#include <functional>

#include "config/ConfigMgr.h"
#include "config/tables/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Enums.h"
#include "protocol/Login.h"
#include "protocol/Progress.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxPeer.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using enum ProtoBuf::enRankingListType;

// Whoever a list may rank, with the numbers that the lists rank by.
struct Entrant {
  uint64_t id = 0;
  std::string name;
  uint32_t profession = 0;
  uint32_t level = 0;
  uint32_t fight = 0;
  // Stays 0 for the role and for the arena's robots. A bot gets 20 to 499 from PointsOf: id 13
  // gives 481 % 480 + 20 = 21.
  uint32_t points = 0;
  // 1 is taken by the Light lists and 2 by the Black ones; the arena's robots have 0 and so belong
  // to neither.
  int32_t camp = 0;
  // Empty for whoever has no guild, which keeps them out of the contribution lists and of the
  // guild rows.
  std::string guild;
  uint32_t arenaType = 1;  // 2 for a robot of the arena
};

// A bot's points are fixed by its id, so every reply agrees.
uint32_t PointsOf(uint64_t id) { return static_cast<uint32_t>((id * 37) % 480 + 20); }

// Builds the entrants anew for each request, unfiltered and in the order of the sandbox's people.
// Guilds depends on that order, because the first member it meets becomes the leader. The playing
// role is not added here; the request's handler does that.
List<Entrant> People(SandboxServer& server) {
  List<Entrant> people;
  for (const Ptr<SandboxPerson>& person : SandboxPeople::Of(server).All()) {
    people.Add({.id = person->id,
                .name = person->name,
                .profession = static_cast<uint32_t>(person->profession),
                .level = person->level,
                .fight = person->fightPower,
                .points = PointsOf(person->id),
                .camp = static_cast<int32_t>(person->camp),
                .guild = person->guildName});
  }
  return people;
}

// Leaves the guild empty and the points at 0. The role therefore never enters a contribution list,
// and on a list ranked by points it stands below every bot, whose points start at 20.
Entrant Me(const SandboxRole& role) {
  return {.id = role.info.playerId(),
          .name = role.info.playername(),
          .profession = role.Attribute(PlayerAttr::P_PROF),
          .level = role.Attribute(PlayerAttr::P_LEVEL),
          .fight = role.Attribute(PlayerAttr::P_FIGHT_POWER),
          .points = 0,
          .camp = static_cast<int32_t>(role.Attribute(PlayerAttr::P_CAMP_ID))};
}

// Who a type ranks, and by what.
bool Takes(ProtoBuf::enRankingListType type, const Entrant& who) {
  switch (type) {
    case enRankingListType_WarriorFight:
      return who.profession == 1;
    case enRankingListType_MagicianFight:
      return who.profession == 2;
    case enRankingListType_AssassinFight:
      return who.profession == 3;
    case enRankingListType_ArcgerFight:
      return who.profession == 4;
    case enRankingListType_MuShiFight:
      return who.profession == 5;
    case enRankingListType_LightKillPoint:
    case enRankingListType_LightPrestige:
      return who.camp == 1;
    case enRankingListType_BlackKillPoint:
    case enRankingListType_BlackPrestige:
      return who.camp == 2;
    // Both contribution lists rank single people, not guilds, and ask only that the person has a
    // guild.
    case enRankingListType_Clan_Contribute:
    case enRankingListType_Clan_Week_Contribute:
      return !who.guild.empty();
    // Level, the overall lists, the achievements and the arena rank everybody.
    default:
      return true;
  }
}

// Gives the one number that a list both sorts by and shows. Rank and Fill both call it, so the
// order of the rows and the value printed in them cannot drift apart.
uint32_t ScoreOf(ProtoBuf::enRankingListType type, const Entrant& who) {
  if (type == enRankingListType_Level) return who.level;
  // A range test on the enum's numeric values: any type numbered between these two is ranked by
  // fight power, so a new value placed among them would be too.
  if (type >= enRankingListType_AllFight && type <= enRankingListType_ArcgerFight) return who.fight;
  // Named one by one, so that neither depends on lying inside the range above.
  if (type == enRankingListType_MuShiFight || type == enRankingListType_Arena) return who.fight;
  // Kill points, prestige, contributions and achievements all share the same points, so for the
  // same people these lists come out with the same scores.
  return who.points;
}

// Serves all the row messages, whose fields differ. Each requires test depends on Row, so a setter
// that the message lacks drops its line at compile time instead of failing the build. The price is
// that a misspelt setter is dropped silently as well.
template <class Row>
void Fill(Row& row, ProtoBuf::enRankingListType type, const Entrant& who) {
  const uint32_t score = ScoreOf(type, who);
  if constexpr (requires { row.set_cid(0); }) row.set_cid(who.id);
  if constexpr (requires { row.set_userName(""); }) row.set_userName(who.name);
  if constexpr (requires { row.set_prof(0u); }) row.set_prof(who.profession);
  // Some rows call the profession prop instead of prof; both names get the same number.
  if constexpr (requires { row.set_prop(0u); }) row.set_prop(who.profession);
  if constexpr (requires { row.set_level(0u); }) row.set_level(who.level);
  // The score, not who.fight, so that the row shows the number it was ranked by. The point and
  // contributeValue setters below get it for the same reason.
  if constexpr (requires { row.set_fightvalue(0u); }) row.set_fightvalue(score);
  if constexpr (requires { row.set_point(0u); }) row.set_point(score);
  if constexpr (requires { row.set_type(0u); }) row.set_type(who.arenaType);
  if constexpr (requires { row.set_clanName(""); }) row.set_clanName(who.guild);
  if constexpr (requires { row.set_contributeValue(0u); }) row.set_contributeValue(score);
  // Without a test, unlike the others: a row type must have a camp to be used with Fill.
  row.set_camp(who.camp);
}

// The own record first, then everybody that the type takes, best first.
template <class Row>
int32_t Rank(List<Row>& rows, ProtoBuf::enRankingListType type, const Entrant& me, List<Entrant> entrants) {
  // Greater first, so the best score is rank 1. The list is a by-value parameter, and the caller
  // has already filtered it by Takes.
  entrants.Sort([type](const Entrant& a, const Entrant& b) { return ScoreOf(type, a) > ScoreOf(type, b); });
  // Written even when the type does not take the role, as with a warrior who opens the magicians'
  // list. It holds index 0, which makes every later index equal to its rank.
  Fill(rows.Emplace(), type, me);
  // Remains -1 for a role that is not on the list.
  int32_t mine = -1;
  for (const Entrant& who : entrants) {
    // Count is read before the row is added. With the own record at 0 and two better entrants
    // already written it is 3, which is the role's rank.
    if (who.id == me.id && Takes(type, me)) mine = rows.Count();
    Fill(rows.Emplace(), type, who);
  }
  return mine;
}

// A guild's row: its leader is its first member, its fight power the sum of theirs.
void Guilds(RankingListRsp& reply, const List<Entrant>& people) {
  // The own record comes first here too, but nearly blank, as Me gives the role no guild.
  ProtoBuf::RankingListClanData& own = reply.clanData().Emplace();
  own.set_camp(0);
  // Gathered apart from the reply, so that the sort below cannot move the own record from the
  // front.
  List<ProtoBuf::RankingListClanData> guilds;
  for (const Entrant& who : people) {
    if (who.guild.empty()) continue;
    // Guilds are told apart by name alone.
    const int at = guilds.FindIndex([&](const auto& guild) { return guild.clanName() == who.guild; });
    if (at < 0) {
      auto& guild = guilds.Emplace();
      guild.set_clanName(who.guild);
      guild.set_clanLeaderName(who.name);
      guild.set_fightvalue(who.fight);
      guild.set_camp(who.camp);
    } else {
      // Members with 300 and 200 give a row of 500. The sum has to be complete before the sort,
      // which compares it.
      guilds[at].set_fightvalue(guilds[at].fightvalue() + who.fight);
    }
  }
  guilds.Sort([](const auto& a, const auto& b) { return a.fightvalue() > b.fightvalue(); });
  reply.clanData().AddAll(guilds);
  reply.set_levelrank(-1);
}

}  // namespace

// Every type gets exactly one reply. The entrants are filtered first, the role joins them if the
// type takes it, and the switch picks the reply's list that belongs to the type.
ANSWER(RankingListReq) {
  const SandboxRole& role = server.State<Accounts>().Playing();
  const ProtoBuf::enRankingListType type = request.type();
  const Entrant me = Me(role);
  List<Entrant> entrants = People(server).Where([type](const Entrant& who) { return Takes(type, who); });
  if (Takes(type, me)) entrants.Add(me);
  RankingListRsp reply;
  reply.set_type(type);
  // The answer for types that fill no list; the cases that call Rank overwrite it.
  reply.set_levelrank(-1);
  switch (type) {
    case enRankingListType_Level:
      reply.set_levelrank(Rank(reply.leveList(), type, me, entrants));
      break;
    case enRankingListType_AllFight:
      reply.set_levelrank(Rank(reply.allProFightList(), type, me, entrants));
      break;
    case enRankingListType_WarriorFight:
      reply.set_levelrank(Rank(reply.profFight1List(), type, me, entrants));
      break;
    case enRankingListType_MagicianFight:
      reply.set_levelrank(Rank(reply.profFight2List(), type, me, entrants));
      break;
    case enRankingListType_AssassinFight:
      reply.set_levelrank(Rank(reply.profFight3List(), type, me, entrants));
      break;
    case enRankingListType_ArcgerFight:
      reply.set_levelrank(Rank(reply.profFight4List(), type, me, entrants));
      break;
    case enRankingListType_MuShiFight:
      reply.set_levelrank(Rank(reply.profFight5List(), type, me, entrants));
      break;
    // Kill points and prestige share a list in the reply, here and in the two camps' cases below;
    // the type set above tells the client which was asked for.
    case enRankingListType_AllKillPoint:
    case enRankingListType_AllPrestige:
      reply.set_levelrank(Rank(reply.allPointList(), type, me, entrants));
      break;
    case enRankingListType_LightKillPoint:
    case enRankingListType_LightPrestige:
      reply.set_levelrank(Rank(reply.lightPointList(), type, me, entrants));
      break;
    case enRankingListType_BlackKillPoint:
    case enRankingListType_BlackPrestige:
      reply.set_levelrank(Rank(reply.blackPointList(), type, me, entrants));
      break;
    case enRankingListType_achievement_person:
    case enRankingListType_achievement_social:
    case enRankingListType_achievement_evelop:
    case enRankingListType_achievement_general:
    case enRankingListType_achievement_avocation: {
      // A reference to the reply's own list, so that Rank fills the reply itself. That works only
      // while all five lists have the same row type.
      auto& rows = type == enRankingListType_achievement_person    ? reply.achievementPoint1list()
                   : type == enRankingListType_achievement_social  ? reply.achievementPoint2list()
                   : type == enRankingListType_achievement_evelop  ? reply.achievementPoint3list()
                   : type == enRankingListType_achievement_general ? reply.achievementPoint4list()
                                                                   : reply.achievementPoint5list();
      reply.set_levelrank(Rank(rows, type, me, entrants));
      break;
    }
    case enRankingListType_Arena: {
      // Robots are added after the filter and only for this type. They compete with their sword as
      // fight power, and arenaType 2 marks their rows.
      for (const auto& robot : ConfigMgr::Inst().ArenaRobot.configs()) {
        entrants.Add({.id = static_cast<uint64_t>(robot->arenaId),
                      .name = robot->robotname,
                      .profession = static_cast<uint32_t>(robot->robotProfession),
                      .fight = static_cast<uint32_t>(robot->sword),
                      .camp = 0,
                      .arenaType = 2});
      }
      reply.set_levelrank(Rank(reply.arenaData(), type, me, entrants));
      break;
    }
    case enRankingListType_ClanFight:
      // Reads the people afresh, because entrants also holds the role by now.
      Guilds(reply, People(server));
      break;
    case enRankingListType_Clan_Contribute:
      reply.set_levelrank(Rank(reply.clanContributeData(), type, me, entrants));
      break;
    case enRankingListType_Clan_Week_Contribute:
      reply.set_levelrank(Rank(reply.clanWeekContributeData(), type, me, entrants));
      break;
    // An unlisted type still gets its reply, with no rows and the rank -1.
    default:
      break;
  }
  client.Send(reply);
}

// The rankings are open to every role from its entry.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  // Nothing is unlocked unless the role now playing is the one that the request named.
  if (!role || role->info.playerId() != request.charId()) return;
  constexpr auto id = static_cast<uint32_t>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_RANKINGLIST);
  List<FunctionUnlockData>& unlocked = role->info.mutable_unlockInfo().unlockInfo();
  // An entry counts only if it is marked unlocked. Once the role has one, later entries into the
  // game send no notice.
  if (unlocked.Exists([](const FunctionUnlockData& data) { return data.functionId() == id && data.isUnlock(); }))
    return;
  FunctionUnlockNotify notice;
  notice.mutable_data().set_functionId(id);
  notice.mutable_data().set_isUnlock(true);
  // Kept in the role's info as well as sent, since the test above looks there the next time.
  unlocked.Add(notice.data());
  client.Send(notice);
}

}  // namespace kelm
