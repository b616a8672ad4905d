// The arena: the role's rank among the bots and the robots, the offered opponents, a challenge taken into the Ring of
// Ash, the start of the fight and its end.
#include <algorithm>

#include "base/Text.h"
#include "config/tables/Arena.h"
#include "config/tables/Constant.h"
#include "engine/scene/Clock.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Instances.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxArena.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxBout.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using Fighter = SandboxArena::Fighter;

// The instance id goes to the client in the enter message; the map id below is where the role is
// taken and what PlaceOpponent checks.
constexpr int kArenaInstance = 7400201;
constexpr int kArenaMap = 7400101;
constexpr Vec3 kOwnSide{16, 0, 10};
constexpr Vec3 kOtherSide{16, 0, 20};
// Ids are compared together with the type throughout, so a robot and a player with the same number
// remain two different fighters.
constexpr uint32_t kPlayerType = 1;
constexpr uint32_t kRobotType = 2;
constexpr uint32_t kFirstRank = 1;
// This is the row of the constant table, not the number of challenges; that is read from the row's
// constantdata.
constexpr int kFreeChallenges = 130100053;  // constant
constexpr uint32_t kTicket = 180120007;
// Used only for a fight whose result the game master has fixed; otherwise SandboxBout decides when
// it ends.
constexpr double kFightSeconds = 8;
constexpr uint32_t kPointsForAWin = 30;
constexpr uint32_t kPointsForALoss = 5;
constexpr uint32_t kBestRankDiamonds = 50;
constexpr int kOffered = 4;
constexpr uint64_t kSecondsADay = 86400;
constexpr uint32_t kRobotPowerPerLevel = 150;

uint64_t Now() { return Clock::UtcNow().UnixSeconds(); }
SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }
uint64_t RoleId(SandboxServer& server) { return Role(server).info.playerId(); }

// A few bots and every robot, in turns, from the top; the roles join below them.
std::vector<Fighter> StartingRanks(SandboxServer& server) {
  std::vector<Fighter> ranks;
  List<Ptr<SandboxPerson>> people = SandboxPeople::Of(server).All();
  List<int> robots;
  for (const auto& robot : ConfigMgr::Inst().ArenaRobot.configs()) robots.Add(robot->arenaId);
  const int count = std::min(people.Count(), 6) + robots.Count();
  int person = 0;
  int robot = 0;
  for (int i = 0; i < count; ++i) {
    // A robot takes each odd turn while robots last, and every turn once the people run out. As
    // count is the sum of both, neither list is read past its end.
    const bool takesRobot = (i % 2 == 1 && robot < robots.Count()) || person >= std::min(people.Count(), 6);
    Fighter fighter;
    // Taken from the size before the push, so the ranks run on from 1 without gaps.
    fighter.rank = static_cast<uint32_t>(ranks.size()) + kFirstRank;
    if (takesRobot) {
      fighter.id = static_cast<uint64_t>(robots[robot++]);
      fighter.type = kRobotType;
    } else {
      fighter.id = people[person++]->id;
      fighter.type = kPlayerType;
    }
    ranks.push_back(fighter);
  }
  return ranks;
}

ArenaRankInfo InfoOf(SandboxServer& server, const Fighter& fighter) {
  ArenaRankInfo info;
  info.set_dstId(fighter.id);
  info.set_type(fighter.type);
  info.set_rankId(fighter.rank);
  if (fighter.type != kPlayerType) return info;  // the client reads a robot from its table
  // If the person is not found, the card still goes out with its id, type and rank alone.
  if (const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(fighter.id)) {
    info.set_dstName(person->name);
    info.set_lv(person->level);
    info.set_fight(person->fightPower);
    info.set_sex(static_cast<uint32_t>(person->sex));
    info.set_prof(static_cast<uint32_t>(person->profession));
    info.set_facade(person->Look());
  }
  return info;
}

// Uses up one of the item from the bag; false when the bag holds none.
bool SpendOne(SandboxServer& server, uint32_t itemId) {
  SandboxBag& bag = SandboxBag::Of(server);
  for (auto& [place, stack] : bag.items) {
    if (stack.item_id() != itemId || stack.item_num() == 0) continue;
    if (stack.item_num() == 1) {
      bag.Empty(server, place);
    } else {
      ItemProtoInfo less = stack;
      less.set_item_num(stack.item_num() - 1);
      bag.Put(server, less);
    }
    // Leaving at once matters: the bag has just been changed, and the loop must not go on over its
    // items.
    return true;
  }
  return false;
}

// Days are counted as whole UTC days since the epoch. This has to run before challengesToday is
// read, or yesterday's count would still use up today's free challenges.
void CountTheDay(SandboxArena& arena) {
  const uint64_t today = Now() / kSecondsADay;
  if (arena.day == today) return;
  arena.day = today;
  arena.challengesToday = 0;
}

// A rival's level and fight value: a bot's own, or a robot's, whose value grows with its level.
std::pair<uint32_t, uint32_t> Strength(SandboxServer& server, const Fighter& other) {
  if (other.type == kPlayerType) {
    const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(other.id);
    return person ? std::pair(person->level, person->fightPower) : std::pair(1u, SandboxRole::kBareFightPower);
  }
  const auto robot = ConfigMgr::GetArenaRobotCfg(static_cast<int>(other.id));
  const auto level = static_cast<uint32_t>(robot ? std::max(robot->robotLv, 1) : 1);
  return {level, SandboxRole::kBareFightPower + kRobotPowerPerLevel * level};
}

void PlaceOpponent(SandboxServer& server, SandboxWorld& world) {
  SandboxArena& arena = SandboxArena::Of(server);
  // Does nothing on other maps or with no challenge taken. The playing role is tested first
  // because Role relies on there being one.
  if (!server.State<Accounts>().playing || Role(server).info.mapId() != kArenaMap || !arena.fighting) return;
  const Fighter& other = *arena.fighting;
  const auto [level, power] = Strength(server, other);
  // The rival wears in the ring what its card shows: a person the weapon and clothes of the town, a robot its row's.
  const auto place = [&world, level, power](const std::string& name, int profession, int sex,
                                            const CharFacadeProto& looks) {
    return world.AddPlayer(name, profession, sex, kOtherSide, 0, [&](SandboxCreature& rival) {
      rival.level = level;
      rival.fightPower = power;
      // The rival starts at full health, and its size depends on the level alone, not on the fight
      // power.
      rival.health = rival.maxHealth = SandboxBout::RivalHealth(level);
      rival.looks = looks;
    });
  };
  SandboxWorld::Creature rival;
  if (other.type == kPlayerType) {
    if (const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(other.id)) {
      rival = place(person->name, person->profession, person->sex, person->Look());
    }
  } else if (const auto robot = ConfigMgr::GetArenaRobotCfg(static_cast<int>(other.id))) {
    CharFacadeProto looks;
    looks.set_weapon_id(static_cast<uint32_t>(robot->equip.GetOr(0)));
    looks.set_clothes_id(static_cast<uint32_t>(robot->equip.GetOr(1)));
    // The table's sex 0 becomes 2 and any other value becomes 1.
    rival = place(robot->robotname, robot->robotProfession, robot->sex == 0 ? 2 : 1, looks);
  }
  // Zero records that nobody was placed, so the id of an earlier rival does not linger. The start
  // of the fight hands this id to SandboxBout.
  arena.rival = rival ? rival->id : 0;
}

// The variable exists for its initializer, which registers PlaceOpponent with the world when the
// program starts.
const bool kFurnishes = SandboxWorld::Furnish(&PlaceOpponent);

// The fight is settled whether or not its player is still on the line to hear how it went: one that she left counts
// as fought, and leaves her free to challenge again.
void EndFight(SandboxServer& server, const Ptr<SandboxPeer>& client, bool won) {
  SandboxArena& arena = SandboxArena::Of(server);
  if (!arena.fighting) return;
  // Clears the challenge and keeps a copy in one step, so a second call for the same fight returns
  // above and pays no points twice. The rank in the copy is the one held when the challenge was
  // taken.
  const Fighter other = *std::exchange(arena.fighting, std::nullopt);
  // Own may append to ranks, which can move its elements, so it is called before the loop below
  // and nothing is added while this reference is in use.
  Fighter& own = arena.Own(RoleId(server));
  WCArenaChallResult result;
  result.set_ret(won ? ARENA_CHALL_RESULT_E::ACRE_WIN : ARENA_CHALL_RESULT_E::ACRE_LOSE);
  // The points are the role's: a loss earns a few for the fight, as the result window says.
  const uint32_t points = won ? kPointsForAWin : kPointsForALoss;
  result.set_score(points);
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_ARENA_SCORE, world.PlayerAttribute(PlayerAttr::P_ARENA_SCORE) + points);
  arena.streak = won ? arena.streak + 1 : 0;
  result.set_continue_win(static_cast<uint32_t>(arena.streak));
  // Ranks move only on a win over someone placed higher. From rank 9, beating rank 6 makes the
  // rival 9 and the role 6, and everyone between stays put. The rival must be given own.rank
  // before that is overwritten.
  if (won && other.rank < own.rank) {
    // The two change places.
    for (Fighter& fighter : arena.ranks) {
      if (fighter.id == other.id && fighter.type == other.type) fighter.rank = own.rank;
    }
    own.rank = other.rank;
  }
  // A bestRank of 0 means none is recorded yet, so the first win always counts as a best, even one
  // that leaves the rank unchanged.
  const bool best = won && (arena.bestRank == 0 || own.rank < arena.bestRank);
  if (best) arena.bestRank = own.rank;
  result.set_rankId(own.rank);
  result.set_diamond(best ? kBestRankDiamonds : 0);
  if (client && client->IsOpen()) client->Send(result);
}

ANSWER(CWArenaRankInfoReq) {
  SandboxArena& arena = SandboxArena::Of(server);
  CountTheDay(arena);
  WCArenaRankInfoRsp reply;
  reply.set_ret(0);
  reply.set_charId(RoleId(server));
  // Own comes before Opponents because it puts a new role on the list; without an entry there,
  // Opponents would find nobody ranked above it.
  reply.set_rankId(arena.Own(RoleId(server)).rank);
  for (const Fighter& fighter : arena.Opponents(RoleId(server), arena.shift)) {
    reply.arenaRankInfo().Add(InfoOf(server, fighter));
  }
  reply.set_times(static_cast<uint32_t>(arena.challengesToday));
  client.Send(reply);
}

ANSWER(CWArenaUpdateOpponentInfoReq) {
  SandboxArena& arena = SandboxArena::Of(server);
  // Each refresh moves the offer on by one group of four; Opponents wraps it round the list.
  ++arena.shift;
  WCArenaUpdateOpponentInfoRsp reply;
  reply.set_ret(0);
  reply.set_rank(arena.Own(RoleId(server)).rank);
  for (const Fighter& fighter : arena.Opponents(RoleId(server), arena.shift)) {
    reply.arenaRankInfo().Add(InfoOf(server, fighter));
  }
  client.Send(reply);
}

ANSWER(CWArenaTopListReq) {
  WCArenaTopListRsp reply;
  reply.set_ret(0);
  client.Send(reply);
}

// The refusals that cost nothing come first and the ticket is the last check, so a refused
// challenge neither spends an item nor adds to the day's count.
ANSWER(CWArenaChallReq) {
  SandboxArena& arena = SandboxArena::Of(server);
  CountTheDay(arena);
  const uint64_t roleId = RoleId(server);
  WCArenaChallRsp reply;
  const auto refuse = [&](ERetCode code) {
    reply.set_ret(static_cast<uint32_t>(code));
    client.Send(reply);
  };
  if (request.dstId() == roleId && request.type() == kPlayerType)
    return refuse(ERetCode::RET_ARENA_CAN_NOT_CHALL_MYSELF);
  if (arena.fighting) return refuse(ERetCode::RET_ARENA_IN_CHALLING);
  const Fighter* target = nullptr;
  for (const Fighter& fighter : arena.ranks) {
    if (fighter.id == request.dstId() && fighter.type == request.type()) target = &fighter;
  }
  if (!target) return refuse(ERetCode::RET_ARENA_CAN_NOT_CHALL_DST);
  // The client sends the rank it saw; if the target has moved since, the challenge is refused so
  // that the role does not fight for another place than the one shown.
  if (target->rank != request.rankId()) return refuse(ERetCode::RET_ARENA_CAN_NOT_CHALL_RANK_CHANGE);
  const int free = ConfigMgr::GetConstantConstantCfg(kFreeChallenges)->constantdata;
  // The ticket is reached only when the free challenges are used up. With a constantdata of 5, the
  // first five of the day are free and the sixth takes a ticket.
  if (arena.challengesToday >= free && !SpendOne(server, kTicket)) {
    return refuse(ERetCode::RET_ARENA_CHALL_LECK_ITEM);
  }
  ++arena.challengesToday;
  // Copied out of ranks, and set before TakeInto below, because PlaceOpponent puts no rival in the
  // ring while this is empty.
  arena.fighting = *target;
  reply.set_ret(0);
  client.Send(reply);

  Duplicate_EnterRsp enter;
  enter.set_retcode(0);
  enter.set_duplicate_id(kArenaInstance);
  enter.set_dup_sec(180);
  enter.set_dup_flag(1);
  enter.mutable_arena().set_result(0);
  client.Send(enter);
  SandboxInstances::Of(server).TakeInto(server, kArenaMap, kOwnSide);
}

// The count-down has ended in the client: the fight begins, and the two fight it out, unless the game master has
// said how it ends.
ANSWER(Duplicate_StartChallengeReq) {
  SandboxArena& arena = SandboxArena::Of(server);
  Duplicate_StartChallengeRsp reply;
  const bool fighting = arena.fighting.has_value();
  reply.set_retcode(fighting ? 0 : static_cast<int>(ERetCode::RET_FAIL));
  client.Send(reply);
  if (!fighting) return;
  const Ptr<SandboxPeer> peer = server.Peer();
  // Both ways of ending the fight go through this callback. It holds the peer from the start of
  // the fight, so EndFight can ask whether that connection is still open.
  const auto end = [&server, peer](bool won) { EndFight(server, peer, won); };
  // Taking the value also clears it, so the game master's choice rules one fight and the next is
  // fought out again.
  if (const std::optional<bool> decided = std::exchange(arena.nextWin, std::nullopt)) {
    server.Later(kFightSeconds, [end, won = *decided] { end(won); });
    return;
  }
  SandboxBout::Start(server, arena.rival, Strength(server, *arena.fighting).second, SandboxBout::End::Fall, end);
}

GM_VERB(arena, "win or lose: how the next arena fight ends") {
  const std::string how = args.GetOr(0);
  if (how != "win" && how != "lose") return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  // Stays set until a fight starts, however long that takes.
  SandboxArena::Of(server).nextWin = how == "win";
  return 0;
}

// The arena is open to every role from the start, as the teams are.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role || role->info.playerId() != request.charId()) return;
  FunctionUnlockNotify open;
  open.mutable_data().set_functionId(static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ARENA));
  open.mutable_data().set_isUnlock(true);
  client.Send(open);
}

// Sends the notice and stores nothing, and the id is not checked beyond being a number.
GM_VERB(unlock, "function id: the server opens that function to the role") {
  const auto id = ParseUInt(args.GetOr(0));
  if (!id) return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  FunctionUnlockNotify notice;
  notice.mutable_data().set_functionId(*id);
  notice.mutable_data().set_isUnlock(true);
  client.Send(notice);
  return 0;
}

}  // namespace

// The ranks belong to the role's own state, so each role climbs its own ladder. They are built on
// first use and afterwards kept as the fights have left them.
SandboxArena& SandboxArena::Of(SandboxServer& server) {
  SandboxArena& arena = Role(server).State<SandboxArena>();
  if (arena.ranks.empty()) arena.ranks = StartingRanks(server);
  return arena;
}

// A role not yet listed joins at the bottom: after nine fighters it gets rank 10. The reference
// points into ranks and holds only until something is next added there.
Fighter& SandboxArena::Own(uint64_t roleId) {
  for (Fighter& fighter : ranks) {
    if (fighter.id == roleId && fighter.type == kPlayerType) return fighter;
  }
  Fighter own;
  own.id = roleId;
  own.type = kPlayerType;
  own.rank = static_cast<uint32_t>(ranks.size()) + kFirstRank;
  return ranks.emplace_back(own);
}

// From rank 10 with nine above, shift 0 offers ranks 9, 8, 7, 6 and shift 1 offers 5, 4, 3, 2.
// Shift 2 starts at index 8 and wraps round: 1, 9, 8, 7. A role at rank 1, or one not listed, is
// offered nobody.
List<Fighter> SandboxArena::Opponents(uint64_t roleId, int shiftBy) const {
  List<Fighter> above;
  uint32_t ownRank = 0;
  for (const Fighter& fighter : ranks) {
    if (fighter.id == roleId && fighter.type == kPlayerType) ownRank = fighter.rank;
  }
  for (const Fighter& fighter : ranks) {
    if (fighter.rank < ownRank) above.Add(fighter);
  }
  above.Sort([](const Fighter& x, const Fighter& y) { return x.rank > y.rank; });  // the nearest first
  List<Fighter> offered;
  // With four or fewer above, all of them are offered and the shift has no effect; this also
  // avoids a remainder by zero when there are none.
  const int start = above.Count() <= kOffered ? 0 : (shiftBy * kOffered) % above.Count();
  for (int i = 0; i < std::min(kOffered, above.Count()); ++i) offered.Add(above[(start + i) % above.Count()]);
  return offered;
}

}  // namespace kelm

namespace kelm {

// The challenge under way, the placed rival and the game master's choice are not listed here, only
// the standing and the counters.
KEEP_ROLE_STATE(SandboxArena, &SandboxArena::ranks, &SandboxArena::challengesToday, &SandboxArena::day,
                &SandboxArena::shift, &SandboxArena::streak, &SandboxArena::bestRank)

}  // namespace kelm
