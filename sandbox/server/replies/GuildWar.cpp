// The guild war. Guilds sign up in the week's sign-up window (three of the sandbox's guilds have signed up already),
// are paired in the order they signed up, and enter their field in the week's enter window. On the field each side
// has a base, two towers and a depot, its resources and morale; the role's officers command, its members fight, and
// the hour's end (or the GM verb `warend`) decides. The week's sign-ups are kept across restarts.
#include <algorithm>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Guild.h"
#include "engine/scene/Clock.h"
#include "protocol/Common.h"
#include "protocol/GuildWar.h"
#include "protocol/Instances.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxGuildRoster.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxPeer.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using ERet = ERetCode;

// The row of the guild war's constants that the handlers read for their windows, costs, waits and
// limits.
constexpr int kConfigRow = 1;
// The daily activity row that BattleHours reads for the opening time and length of the battle.
constexpr int kBattle = 530200018;
constexpr int kField = 150110015;
constexpr int64_t kDay = 86400;
constexpr int64_t kWeek = 7 * kDay;
// A base's life counts hundredths of a percent: 10000 is whole, and one percent is 100.
constexpr uint32_t kFullLife = 10000;
constexpr uint32_t kStartingResources = 600;
constexpr uint32_t kGathered = 120;  // what a member hands in
// Matched by exact name against the roster; a name that no guild bears adds nothing to the
// sign-ups.
constexpr const char* kSignedAtStart[] = {"Iron Oath", "Emberfall", "Stormcrows"};

using BuildingType = UnionWarBuilding::BuildingType;

// For messages that no request asked for, such as those from timers and GM verbs. Without a peer
// the message is dropped.
template <class T>
void Push(SandboxServer& server, const T& message) {
  if (const auto peer = server.Peer()) peer->Send(message);
}

// Seconds since the start of Monday, the first day of the war's week.
int64_t SecondOfWeek(const DateTime& time) {
  // DayOfWeek counts from Sunday as 0, so Sunday becomes the last day, 6, and Monday 0. Wednesday
  // at 01:00 gives 2 * 86400 + 3600 = 176400.
  const int weekday = static_cast<int>(time.DayOfWeek());
  return (weekday == 0 ? 6 : weekday - 1) * kDay + time.TimeOfDay().Ticks() / TimeSpan::kTicksPerSecond;
}

// Unix time began on a Thursday, so three days are added to make the number change at Monday's
// midnight. Sunday 4 January 1970 is day 3 and gives (3 + 3) / 7 = 0; the Monday after it gives (4
// + 3) / 7 = 1.
int64_t WeekOf(const DateTime& time) { return (time.UnixSeconds() + 3 * kDay) / kWeek; }

// Turns a configured day and "hours:minutes" into seconds of the week, on the same scale as
// SecondOfWeek; day 1 is Monday. Day 3 at "20:30" gives 172800 + 73800 = 246600. A part that is
// absent or no number counts as 0, and anything after the minutes is ignored.
int64_t Seconds(int cycle, const std::string& text) {
  const std::vector<std::string> parts = Split(text, ':');
  const int64_t hours = parts.empty() ? 0 : ParseInt(parts[0]).value_or(0);
  const int64_t minutes = parts.size() < 2 ? 0 : ParseInt(parts[1]).value_or(0);
  return (cycle - 1) * kDay + hours * 3600 + minutes * 60;
}

// The opening second belongs to the window, the closing one does not; equal ends make a window
// that is never open.
bool InWindow(int openCycle, const std::string& open, int closedCycle, const std::string& closed) {
  const int64_t now = SecondOfWeek(Clock::UtcNow());
  const int64_t from = Seconds(openCycle, open);
  const int64_t to = Seconds(closedCycle, closed);
  // A closing time before the opening one means that the window runs over the week's end. Open
  // from day 6 at 12:00 (475200) to day 1 at 10:00 (36000), it holds from 475200 on and again
  // below 36000.
  return to < from ? now >= from || now < to : now >= from && now < to;
}

// Today's battle, in server seconds.
std::pair<int64_t, int64_t> BattleHours() {
  const auto row = ConfigMgr::GetActivityDailyCfg(kBattle);
  // The division drops the time of day, which leaves today's midnight.
  const int64_t today = Clock::UtcNow().UnixSeconds() / kDay * kDay;
  const int64_t start = today + (row ? Seconds(1, row->openTime) : 0);
  // The length is in minutes. An opening at "20:00" with a length of 60 gives 72000 and 75600
  // seconds after midnight. Without a row both ends are midnight.
  return {start, start + (row ? row->openingTime : 0) * 60};
}

// One member on the field. SideOf fills in the figures at entry; after that, handing in resources
// raises the role's own.
struct Fighter {
  uint64_t charId = 0;
  std::string name;
  int level = 1;
  uint32_t resources = 0;
  uint32_t kills = 0;
  uint32_t deaths = 0;
  uint32_t bestStreak = 0;
  uint32_t streak = 0;
};

// One guild's half of the battle. Life stays between 0 and kFullLife, and morale is also the id of
// its row in the morale table, so the next level is the row at morale + 1.
struct Side {
  uint32_t guild = 0;
  std::string name;
  int icon = 0;
  int level = 1;
  uint32_t fight = 0;
  uint32_t life = kFullLife;
  uint32_t resources = kStartingResources;
  uint32_t morale = 1;
  // Only a count: PushBuildings decides from it which of the two towers is shown standing.
  uint32_t towers = 2;
  bool depotStands = true;
  List<Fighter> fighters;
};

// The week's sign-ups, and the battle of the role's guild while it is on.
struct SandboxGuildWar {
  // No real week is -1, so the first call of Of on a new state starts the current week.
  int64_t week = -1;
  // The order matters, since Matches pairs neighbours. A guild may stand here only once.
  List<uint32_t> signedUp;
  // Set once the starting guilds are in for this week. It is kept along with the list, or a
  // restart would add them a second time.
  bool seeded = false;
  // The battle: the role's side first.
  bool fighting = false;
  // Rebuilt at each entry to the field; they mean nothing before the first one.
  Side own, enemy;
  // Clock second of the last repair, with 0 for none since entering; dispatchedAt works the same
  // way.
  int64_t repairedAt = 0;
  int64_t dispatchedAt = 0;
  // Counts the entries to the field. A timer remembers the number it was started with and does
  // nothing once a later entry has raised it.
  int visit = 0;

  // The way to reach the state: it first brings the sign-ups to the current week, so that no
  // handler sees last week's list. A new week empties the list but leaves a battle under way as it
  // is.
  static SandboxGuildWar& Of(SandboxServer& server) {
    SandboxGuildWar& war = server.State<SandboxGuildWar>();
    const int64_t week = WeekOf(Clock::UtcNow());
    if (war.week != week) {
      war.week = week;
      war.signedUp.Clear();
      war.seeded = false;
    }
    if (!war.seeded) {
      war.seeded = true;
      // The starting guilds come in the roster's order, not that of the names. They are in before
      // a handler can add the role's guild, so with all three present a fourth guild is paired
      // with the third.
      for (const SandboxGuildRoster& guild : SandboxGuildRoster::All(server)) {
        for (const char* name : kSignedAtStart) {
          if (guild.name == name) war.signedUp.Add(guild.id);
        }
      }
    }
    return war;
  }

  // The pairs in the order of signing up; an odd last guild has nobody.
  List<std::pair<uint32_t, uint32_t>> Matches() const {
    // Worked out from the list at each call, so a late sign-up can fill an empty place. Sign-ups
    // 5, 8, 9 give (5, 8) and (9, 0); the first of a pair is blue, and 0 stands for nobody.
    List<std::pair<uint32_t, uint32_t>> pairs;
    for (int i = 0; i < signedUp.Count(); i += 2) {
      pairs.Add({signedUp[i], i + 1 < signedUp.Count() ? signedUp[i + 1] : 0});
    }
    return pairs;
  }
  // Returns 0 both for a guild that has not signed up and for one left without a partner;
  // UnionWarEnterReq refuses both.
  uint32_t OpponentOf(uint32_t guild) const {
    for (const auto& [blue, red] : Matches()) {
      if (blue == guild) return red;
      if (red == guild) return blue;
    }
    return 0;
  }
};

// Hands out a copy, so changing the result does not change the roster.
std::optional<SandboxGuildRoster> GuildById(SandboxServer& server, uint32_t id) {
  for (SandboxGuildRoster& guild : SandboxGuildRoster::All(server)) {
    if (guild.id == id) return guild;
  }
  return std::nullopt;
}

uint64_t RoleId(SandboxServer& server) { return server.State<Accounts>().Playing().info.playerId(); }

// Builds a fresh side with full life and starting resources. The fighters' figures are not random:
// they follow from the guild's id and the members taken so far, so the same members in the same
// order get the same figures.
Side SideOf(const SandboxGuildRoster& guild, bool everyone) {
  Side side{.guild = guild.id, .name = guild.name, .icon = guild.icon, .level = guild.level, .fight = guild.Fight()};
  uint64_t seed = guild.id;
  for (const SandboxGuildRoster::Mate& mate : guild.members) {
    // Skipped before the seed moves on, so who is online also changes the figures of the members
    // after them.
    if (!everyone && !mate.online) continue;
    // With guild 7 and first member 3 the seed is 7 * 31 + 3 = 220, which gives 40 resources, 3
    // kills, 1 death and a best streak of 0. Overflow only wraps, as the type is unsigned.
    seed = seed * 31 + mate.cid;
    side.fighters.Add({.charId = mate.cid,
                       .name = mate.name,
                       .level = mate.level,
                       .resources = static_cast<uint32_t>(seed % 90),
                       .kills = static_cast<uint32_t>(seed % 7),
                       .deaths = static_cast<uint32_t>(seed % 3),
                       .bestStreak = static_cast<uint32_t>(seed % 4)});
  }
  return side;
}

// The full account of a side, with every fighter. The side's kills are the sum over its fighters,
// its best streak the highest among them.
UnionWarSituation Situation(const Side& side) {
  UnionWarSituation message;
  message.set_unionId(side.guild);
  message.set_iconId(static_cast<uint32_t>(side.icon));
  message.set_unionName(side.name);
  message.set_baseLifePercent(side.life);
  // The depot has no life of its own here: it is either whole or gone.
  message.set_depotLifePercent(side.depotStands ? kFullLife : 0);
  message.set_moraleLev(side.morale);
  message.set_resourceNum(side.resources);
  message.set_towerNum(side.towers);
  message.set_memberNum(static_cast<uint32_t>(side.fighters.Count()));
  uint32_t kills = 0, best = 0;
  for (const Fighter& fighter : side.fighters) {
    kills += fighter.kills;
    best = std::max(best, fighter.bestStreak);
    UnionWarMember& member = message.member().Emplace();
    member.set_charId(fighter.charId);
    member.set_charName(fighter.name);
    member.set_level(static_cast<uint32_t>(fighter.level));
    member.set_resourceNum(fighter.resources);
    member.set_killNum(fighter.kills);
    member.set_deathNum(fighter.deaths);
    member.set_maxContinuousKill(fighter.bestStreak);
    member.set_curContinuousKiLL(fighter.streak);
  }
  message.set_killNum(kills);
  message.set_maxContinuousKill(best);
  return message;
}

// The short form for refreshes and the result, without the fighters and their totals.
UnionWarSituationSimple Simple(const Side& side) {
  UnionWarSituationSimple message;
  message.set_unionId(side.guild);
  message.set_iconId(static_cast<uint32_t>(side.icon));
  message.set_unionName(side.name);
  message.set_level(static_cast<uint32_t>(side.level));
  message.set_fight(side.fight);
  message.set_baseLifePercent(side.life);
  message.set_towerNum(side.towers);
  message.set_resourceNum(side.resources);
  message.set_moraleLev(side.morale);
  return message;
}

// The sides of the refresh come in the order of the match, so the role's may be either half.
void PushRefresh(SandboxServer& server) {
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  UnionWarSituationSimpleRefresh refresh;
  // A guild is blue when it is first in its pair; otherwise the role's side goes out as red.
  const bool ownIsBlue = war.Matches().Exists([&](const auto& pair) { return pair.first == war.own.guild; });
  refresh.mutable_blueSide() = Simple(ownIsBlue ? war.own : war.enemy);
  refresh.mutable_redSide() = Simple(ownIsBlue ? war.enemy : war.own);
  Push(server, refresh);
}

Vector3PB Point(Vec3 at) {
  Vector3PB point;
  point.set_x(at.x);
  point.set_y(at.y);
  point.set_z(at.z);
  return point;
}

UnionWarBuilding Building(uint32_t guild, BuildingType type, bool stands, Vec3 at) {
  UnionWarBuilding building;
  building.set_unionid(guild);
  building.set_type(type);
  building.set_state(stands ? UnionWarBuilding::BuildingState::Live : UnionWarBuilding::BuildingState::Dead);
  building.mutable_pos() = Point(at);
  return building;
}

// Lays the field out around the spot where the role stands at the time of the call, so the role
// must already be on the field.
void PushBuildings(SandboxServer& server) {
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  UnionWarBuildingPosRsp buildings;
  const Vec3 centre = SandboxWorld::Of(server).PlayerPosition();
  // The factor mirrors the layout: the role's base lies 14 behind the centre on z, the enemy's 14
  // ahead. The role's side comes first here whatever its colour, and the guild id tells whose a
  // building is.
  for (const auto& [side, towards] : {std::pair{&war.own, -1.0f}, {&war.enemy, 1.0f}}) {
    buildings.building_lst().Add(
        Building(side->guild, BuildingType::Base, side->life > 0, centre + Vec3(0, 0, 14 * towards)));
    buildings.building_lst().Add(
        Building(side->guild, BuildingType::Tower, side->towers > 0, centre + Vec3(-6, 0, 8 * towards)));
    // The second tower needs a count above 1, so the first loss takes this one at x + 6 and the
    // next the one at x - 6.
    buildings.building_lst().Add(
        Building(side->guild, BuildingType::Tower, side->towers > 1, centre + Vec3(6, 0, 8 * towards)));
    buildings.building_lst().Add(
        Building(side->guild, BuildingType::Depot, side->depotStands, centre + Vec3(10, 0, 12 * towards)));
  }
  Push(server, buildings);
}

// The end of the battle: the stronger base wins, equal bases draw.
void EndBattle(SandboxServer& server, int outcome) {
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  // Makes the end happen once: after `warend` has ended the battle, the timer of the same visit
  // finds nothing to do.
  if (!war.fighting) return;
  war.fighting = false;
  Duplicate_ResultRsp result;
  // A draw is reported as 1, like a loss; only the winner's id, 0 for a draw, tells them apart.
  result.set_result(outcome > 0 ? 0 : 1);
  result.set_duplicate_id(kField);
  DupUnionWarResultProto& unionWar = result.mutable_unionWar();
  unionWar.set_winUnionId(outcome > 0 ? war.own.guild : outcome < 0 ? war.enemy.guild : 0);
  // The result names the sides in the match's order, as the refresh does.
  const bool ownIsBlue = war.Matches().Exists([&](const auto& pair) { return pair.first == war.own.guild; });
  unionWar.mutable_blueSide() = Simple(ownIsBlue ? war.own : war.enemy);
  unionWar.mutable_redSide() = Simple(ownIsBlue ? war.enemy : war.own);
  // A copy, so that adding the enemy and sorting by kills leaves the sides' own lists alone.
  List<Fighter> everyone = war.own.fighters;
  everyone.AddAll(war.enemy.fighters);
  everyone.Sort([](const Fighter& a, const Fighter& b) { return a.kills > b.kills; });
  for (const Fighter& fighter : everyone) {
    UnionWarMember& member = unionWar.member().Emplace();
    member.set_charId(fighter.charId);
    member.set_charName(fighter.name);
    member.set_level(static_cast<uint32_t>(fighter.level));
    member.set_killNum(fighter.kills);
    member.set_maxContinuousKill(fighter.bestStreak);
    member.set_resourceNum(fighter.resources);
  }
  Push(server, result);
  if (auto& run = SandboxInstances::Of(server).run) run->ended = true;
}

// Null when the role is not among its side's fighters, since entry takes only members marked
// online. The pointer leads into the list, so use it before the list changes.
Fighter* Self(SandboxServer& server) {
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  const int place =
      war.own.fighters.FindIndex([&](const Fighter& fighter) { return fighter.charId == RoleId(server); });
  return place >= 0 ? &war.own.fighters[place] : nullptr;
}

template <class T>
T Code(ERet code) {
  T reply;
  // Replies name their code field differently: the one with set_ret gets it there, any other
  // through set_result. A message with neither does not compile.
  if constexpr (requires { reply.set_ret(0U); }) {
    reply.set_ret(static_cast<uint32_t>(code));
  } else {
    reply.set_result(static_cast<uint32_t>(code));
  }
  return reply;
}

// Asks the roster at each order, so a change of duty counts at once. A role without a guild
// commands nothing.
bool Commands(SandboxServer& server) {
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  const auto* self = guild ? guild->Member(RoleId(server)) : nullptr;
  return self && (self->duty == 1 || self->duty == 2);
}

// Checks the beginning only; the end is kept by the timer that clears `fighting`. Members can be
// on the field before the hour, so the officers' orders need this as well.
bool Started() { return Clock::UtcNow().UnixSeconds() >= BattleHours().first; }

// --- Signing up and the pairs.

ANSWER(UnionWarEnrollListReq) {
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  UnionWarEnrollListRsp reply;
  for (const uint32_t id : war.signedUp) {
    const auto guild = GuildById(server, id);
    // A guild that signed up and is no longer in the roster is left out of the list.
    if (!guild) continue;
    UnionWarEnrollProto& entry = reply.member().Emplace();
    entry.set_unionId(guild->id);
    entry.set_unionName(guild->name);
    entry.set_leaderName(guild->leader);
    entry.set_level(static_cast<uint32_t>(guild->level));
    entry.set_count(static_cast<uint32_t>(guild->members.Count()));
    // The score follows from the level alone: level 5 shows 1500.
    entry.set_score(1000 + 100 * static_cast<uint32_t>(guild->level));
    entry.set_fight(guild->Fight());
  }
  client.Send(reply);
}

ANSWER(UnionWarEnrollReq) {
  const auto row = ConfigMgr::GetGuildWarconstantCfg(kConfigRow);
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  if (!guild) return client.Send(Code<UnionWarEnrollRsp>(ERet::RET_UNION_NOT_JOIN));
  if (!row || !InWindow(row->signopenCycle, row->signopenTime, row->signclosedCycle, row->signclosedTime)) {
    return client.Send(Code<UnionWarEnrollRsp>(ERet::RET_ACTIVITY_NOT_OPEN));
  }
  const auto* self = guild->Member(RoleId(server));
  // A lower duty number ranks higher, so the configured position is the lowest rank that may sign
  // up.
  if (!self || self->duty > row->guildPosition)
    return client.Send(Code<UnionWarEnrollRsp>(ERet::RET_UNION_HAS_NO_PERMISSION));
  if (guild->level < row->guildLevel) return client.Send(Code<UnionWarEnrollRsp>(ERet::RET_UNION_LEVEL_LACK));
  // Keeps a guild from taking two places, by which it could even be paired with itself.
  if (war.signedUp.Contains(guild->id)) return client.Send(Code<UnionWarEnrollRsp>(ERet::RET_UNION_IN_UNION_WAR_ACT));
  war.signedUp.Add(guild->id);
  client.Send(UnionWarEnrollRsp());
}

ANSWER(UnionWarMatchListReq) {
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  UnionWarMatchListRsp reply;
  for (const auto& [blue, red] : war.Matches()) {
    UnionWarMatchProto& match = reply.member().Emplace();
    const auto blueGuild = GuildById(server, blue);
    // The last guild of an odd list has no opponent: red goes out with id 0 and an empty name.
    const auto redGuild = red != 0 ? GuildById(server, red) : std::nullopt;
    match.set_unionIdBlue(blue);
    match.set_unionNameBlue(blueGuild ? blueGuild->name : std::string());
    match.set_unionIdRed(red);
    match.set_unionNameRed(redGuild ? redGuild->name : std::string());
  }
  client.Send(reply);
}

// --- The field.

// The server sends the sides as the match has them; the client puts its own on blue.
UnionWarSituationRsp SituationOf(const SandboxGuildWar& war) {
  UnionWarSituationRsp reply;
  const bool ownIsBlue = war.Matches().Exists([&](const auto& pair) { return pair.first == war.own.guild; });
  reply.mutable_blueSude() = Situation(ownIsBlue ? war.own : war.enemy);
  reply.mutable_redSide() = Situation(ownIsBlue ? war.enemy : war.own);
  return reply;
}

ANSWER(UnionWarEnterReq) {
  const auto row = ConfigMgr::GetGuildWarconstantCfg(kConfigRow);
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  if (!guild) return client.Send(Code<UnionWarEnterRsp>(ERet::RET_UNION_NOT_JOIN));
  if (!row || !InWindow(row->enteropenCycle, row->enteropenTime, row->enterclosedCycle, row->enterclosedTime)) {
    return client.Send(Code<UnionWarEnterRsp>(ERet::RET_ACTIVITY_NOT_OPEN));
  }
  // With no opponent the id is 0, which should find no guild, and the entry is then refused like
  // one outside the window.
  const auto enemy = GuildById(server, war.OpponentOf(guild->id));
  if (!war.signedUp.Contains(guild->id) || !enemy)
    return client.Send(Code<UnionWarEnterRsp>(ERet::RET_ACTIVITY_NOT_OPEN));
  // The answer goes out before Enter, ahead of whatever entering the field sends.
  client.Send(UnionWarEnterRsp());
  // The role's side has only its online members, the enemy all of its own. Both sides start anew,
  // so an earlier visit's losses and spending are gone.
  war.own = SideOf(*guild, false);
  war.enemy = SideOf(*enemy, true);
  war.fighting = true;
  war.repairedAt = war.dispatchedAt = 0;
  // Copied into both timers below, which compare it with the current number.
  const int visit = ++war.visit;
  SandboxInstances::Of(server).Enter(server, kField, 0);
  // Once on the field, the role hears where the buildings stand and how both sides are, for the field's panel.
  server.Later(2, [&server, visit] {
    // Looked up again when the timer fires, which also brings the week up to date.
    SandboxGuildWar& war = SandboxGuildWar::Of(server);
    if (war.visit != visit) return;
    PushBuildings(server);
    Push(server, SituationOf(war));
  });
  // The seconds to the battle's end, at least 1: entering at 73800 with the end at 75600 gives
  // 1800, and entering after the end closes the battle a second later.
  const int64_t left = std::max<int64_t>(BattleHours().second - Clock::UtcNow().UnixSeconds(), 1);
  server.Later(static_cast<double>(left), [&server, visit] {
    SandboxGuildWar& war = SandboxGuildWar::Of(server);
    if (war.visit != visit) return;
    // The lives are compared when the timer fires, so repairs and strikes during the battle count.
    EndBattle(server, war.own.life > war.enemy.life ? 1 : war.own.life < war.enemy.life ? -1 : 0);
  });
}

ANSWER(UnionWarSituationReq) { client.Send(SituationOf(SandboxGuildWar::Of(server))); }

ANSWER(UnionWarMemPosReq) {
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  UnionWarMemPosRsp reply;
  const Vec3 centre = SandboxWorld::Of(server).PlayerPosition();
  for (int i = 0; i < war.own.fighters.Count(); ++i) {
    reply.charId_lst().Add(war.own.fighters[i].charId);
    // Puts the fighters in rows of three, 2 apart: number 4 stands at x 0 and z 2. Ids and places
    // are matched by their index in the two lists.
    reply.pos_lst().Add(Point(centre + Vec3(static_cast<float>(i % 3) * 2 - 2, 0, static_cast<float>(i / 3) * 2)));
  }
  client.Send(reply);
}

ANSWER(UnionWarUpMoraleReq) {
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  if (!war.fighting || !Started()) return client.Send(Code<UnionWarUpMoraleRsp>(ERet::RET_ACTIVITY_NOT_OPEN));
  if (!Commands(server)) return client.Send(Code<UnionWarUpMoraleRsp>(ERet::RET_UNION_HAS_NO_PERMISSION));
  // No row for the next level means that morale is already at its highest.
  const auto next = ConfigMgr::GetGuildWarmoraleCfg(static_cast<int>(war.own.morale) + 1);
  if (!next) return client.Send(Code<UnionWarUpMoraleRsp>(ERet::RET_FAIL));
  // Checked before paying, as the unsigned resources would wrap below zero.
  if (war.own.resources < static_cast<uint32_t>(next->costMaterial))
    return client.Send(Code<UnionWarUpMoraleRsp>(ERet::RET_FAIL));
  war.own.resources -= static_cast<uint32_t>(next->costMaterial);
  war.own.morale += 1;
  UnionWarUpMoraleRsp reply;
  reply.set_curMorale(war.own.morale);
  client.Send(reply);
  PushRefresh(server);
}

ANSWER(UnionWarRepairBaseReq) {
  const auto row = ConfigMgr::GetGuildWarconstantCfg(kConfigRow);
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  if (!row || !war.fighting || !Started()) return client.Send(Code<UnionWarRepairBaseRsp>(ERet::RET_ACTIVITY_NOT_OPEN));
  if (!Commands(server)) return client.Send(Code<UnionWarRepairBaseRsp>(ERet::RET_UNION_HAS_NO_PERMISSION));
  const int64_t now = Clock::UtcNow().UnixSeconds();
  // A repair too soon is answered with the seconds left and no code: with a wait of 60, 20 seconds
  // after the last repair, it says 40.
  if (war.repairedAt != 0 && now - war.repairedAt < row->renewBaseCD) {
    UnionWarRepairBaseRsp wait;
    wait.set_leftCD(static_cast<uint32_t>(row->renewBaseCD - (now - war.repairedAt)));
    return client.Send(wait);
  }
  // A whole base is refused before anything is paid.
  if (war.own.life >= kFullLife || war.own.resources < static_cast<uint32_t>(row->renewBaseCost)) {
    return client.Send(Code<UnionWarRepairBaseRsp>(ERet::RET_FAIL));
  }
  war.own.resources -= static_cast<uint32_t>(row->renewBaseCost);
  // The table gives percent, life counts hundredths of one, and the sum is capped: a repair of 5
  // at 9800 makes 10300, so 10000.
  war.own.life = std::min(kFullLife, war.own.life + static_cast<uint32_t>(row->renewBaseHP) * 100);
  war.repairedAt = now;
  UnionWarRepairBaseRsp reply;
  reply.set_curBaseLife(war.own.life);
  client.Send(reply);
  PushRefresh(server);
}

ANSWER(UnionWarSubmitResourceReq) {
  const auto row = ConfigMgr::GetGuildWarconstantCfg(kConfigRow);
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  if (!row || !war.fighting) return client.Send(Code<UnionWarSubmitResourceRsp>(ERet::RET_ACTIVITY_NOT_OPEN));
  // What the store can still take. The min keeps the difference from wrapping when the store is
  // above its limit; then the room is 0.
  const uint32_t room =
      static_cast<uint32_t>(row->maxMaterial) - std::min(war.own.resources, static_cast<uint32_t>(row->maxMaterial));
  // With a limit of 1000 and 950 in store only 50 of the 120 are taken, and the reply and the
  // member's own tally show 50.
  const uint32_t handed = std::min(kGathered, room);
  war.own.resources += handed;
  if (Fighter* self = Self(server)) self->resources += handed;
  UnionWarSubmitResourceRsp reply;
  reply.set_costNum(handed);
  reply.set_obtainNum(handed);
  client.Send(reply);
  PushRefresh(server);
}

ANSWER(UnionWarDispatchArmyReq) {
  const auto row = ConfigMgr::GetGuildWarconstantCfg(kConfigRow);
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  if (!row || !war.fighting || !Started())
    return client.Send(Code<UnionWarDispatchArmyRsp>(ERet::RET_ACTIVITY_NOT_OPEN));
  if (!Commands(server)) return client.Send(Code<UnionWarDispatchArmyRsp>(ERet::RET_UNION_HAS_NO_PERMISSION));
  const int64_t now = Clock::UtcNow().UnixSeconds();
  if (war.dispatchedAt != 0 && now - war.dispatchedAt < row->soldierCD) {
    UnionWarDispatchArmyRsp wait;
    wait.set_leftCD(static_cast<uint32_t>(row->soldierCD - (now - war.dispatchedAt)));
    return client.Send(wait);
  }
  if (war.own.resources < static_cast<uint32_t>(row->soldierCostMaterial)) {
    return client.Send(Code<UnionWarDispatchArmyRsp>(ERet::RET_FAIL));
  }
  war.own.resources -= static_cast<uint32_t>(row->soldierCostMaterial);
  war.dispatchedAt = now;
  // The soldiers take the enemy's tower on that road, if it still stands.
  if (war.enemy.towers > 0) war.enemy.towers -= 1;
  UnionWarDispatchArmyRsp reply;
  reply.set_type(static_cast<uint32_t>(request.type()));
  client.Send(reply);
  PushRefresh(server);
  // The refresh carries only the number of towers; this shows which one has fallen.
  PushBuildings(server);
}

GM_VERB(warend, "win, lose or draw: the guild war's battle ends so at once") {
  const std::string outcome = args.GetOr(0);
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  if (!war.fighting) return static_cast<uint32_t>(ERet::RET_FAIL);
  // Any word other than win or lose ends the battle in a draw.
  EndBattle(server, outcome == "win" ? 1 : outcome == "lose" ? -1 : 0);
  return 0;
}

// The enemy strikes the role's base.
GM_VERB(warstrike, "percent: the enemy takes that much of the role's base") {
  SandboxGuildWar& war = SandboxGuildWar::Of(server);
  if (!war.fighting) return static_cast<uint32_t>(ERet::RET_FAIL);
  // Percent to hundredths, so 10 takes 1000. Text that is no number counts as 10, and a negative
  // one takes nothing.
  const uint32_t taken = static_cast<uint32_t>(std::max(0, ParseInt(args.GetOr(0)).value_or(10))) * 100;
  // Stops at 0 instead of wrapping. A base at 0 does not end the battle; the timer or `warend`
  // does.
  war.own.life = war.own.life > taken ? war.own.life - taken : 0;
  PushRefresh(server);
  return 0;
}

}  // namespace

// Only the sign-ups outlast a restart. The battle is not kept, so after one the role is no longer
// fighting and must enter again.
KEEP_WORLD_STATE(SandboxGuildWar, &SandboxGuildWar::week, &SandboxGuildWar::signedUp, &SandboxGuildWar::seeded)

}  // namespace kelm
