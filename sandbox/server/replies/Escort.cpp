// Escort runs as the server runs them for each role: a cart that drives from the escort NPC to the depot master on
// the Guildhold, the deposits and the counts (three own runs a day, one guild run a week), the reaction game's
// speed-up, the repair of a guild cart, robbers, and the hand-in with its rewards. The run and the counts outlast a
// logout; a cart comes back where it stood. `@escortguild` has the guild's leader start a guild run beside the role,
// with a damaged cart, and `@escortrob` sends robbers at the role's cart.
#include <algorithm>
#include <cmath>

#include "config/ConfigMgr.h"
#include "config/tables/Guildescort.h"
#include "config/tables/Monster.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/GuildWar.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxGuildOfRole.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using ERet = ERetCode;

// The placement id that BesideEscortNpc looks for on the role's map.
constexpr int kEscortNpc = 240189902;
// The teamConvoy value that marks a guild run. Rows with another value are treated as own runs,
// with gold as the deposit and a daily count.
constexpr int kGuildRun = 2;
constexpr uint32_t kOwnPerDay = 3;
constexpr uint32_t kGuildPerWeek = 1;
// Drive saves the cart's position at the start of a leg, so a kept run is at most about one leg
// behind the cart.
constexpr float kLeg = 3;          // the cart drives in legs of this many metres, so that its place is known
constexpr float kHandInReach = 8;  // from the depot master
constexpr float kSpeedUp = 1.5f;
// Seconds between the notice that robbers come and the notice that they are gone.
constexpr double kRobbersStay = 3;
constexpr uint64_t kDaySeconds = 24 * 3600;
// Day 0 counts as weekday 4, so days 0 to 2 give (0..2 + 4) / 7 = 0 and day 3, a Sunday, gives 7 /
// 7 = 1. Without the offset the weekly count would start afresh on Thursdays.
constexpr uint64_t kThursdayEpoch = 4;  // 1 January 1970 was a Thursday: weeks are counted from Sunday

// What the notices of a run say happened.
constexpr uint32_t kStarted = 1;
constexpr uint32_t kFailed = 2;
constexpr uint32_t kHandedIn = 4;
// The robbers' values go into the status of EscortRobberNotify, not into the operate of
// EscortNotifyInfo, so sharing the number 1 with kStarted does no harm.
constexpr uint32_t kRobbersCome = 1;
constexpr uint32_t kRobbersGone = 2;

// Escort state of one role. A count is valid only together with the day or week beside it, so read
// the counts through OwnTimes and GuildTimes and not straight from the fields.
struct SandboxEscort {
  // Empty means that no run is under way; the handlers test this before anything else about the
  // run.
  std::optional<EscortData> run;
  uint32_t ownTimes = 0;
  uint64_t ownDay = 0;
  uint32_t guildTimes = 0;
  uint64_t guildWeek = 0;
  // Set once per run so that the speed factor is applied a single time; EndRun and a newly
  // accepted run clear it.
  bool spedUp = false;
};

uint64_t Now() { return static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()); }
// Whole days since the epoch in UTC, so the daily count turns over at midnight UTC and not at
// local midnight.
uint64_t Today() { return Now() / kDaySeconds; }
uint64_t ThisWeek() { return (Today() + kThursdayEpoch) / 7; }

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }
// The state hangs on the role being played, so a role must be in play whenever this is called.
SandboxEscort& EscortOf(SandboxServer& server) { return Role(server).State<SandboxEscort>(); }

// Nothing resets the counts at midnight. A count stored under another day simply reads as 0, and
// the stale number is overwritten when the next run is accepted.
uint32_t OwnTimes(SandboxEscort& escort) { return escort.ownDay == Today() ? escort.ownTimes : 0; }
uint32_t GuildTimes(SandboxEscort& escort) { return escort.guildWeek == ThisWeek() ? escort.guildTimes : 0; }

Vec3 PositionOf(const EscortData& run) { return {run.posX(), run.posY(), run.posZ()}; }

void SetPosition(EscortData& run, Vec3 at) {
  run.set_posX(at.x);
  run.set_posY(at.y);
  run.set_posZ(at.z);
}

// Where the run's depot master stands on its map; nothing if the map has none.
std::optional<Vec3> DepotOf(const EscortData& run) {
  // The depot master is found in two steps: the path row names an NPC, and the map's placements
  // say where that NPC stands. A placement without points is passed over, and callers must handle
  // an empty result.
  const auto path = ConfigMgr::GetGuildescortPathCfg(static_cast<int>(run.path_id()));
  if (!path) return std::nullopt;
  const PackedContent::Map map = PackedContent::ReadMap(static_cast<int>(run.map_id()));
  for (const PackedContent::Placement& npc : map.npcs) {
    if (npc.id == path->relatedNpcId && !npc.points.IsEmpty()) return npc.points.First();
  }
  return std::nullopt;
}

// The cart is looked up by id each time instead of being held, since it can vanish between two
// calls. The result may be empty, so test it before use.
SandboxWorld::Creature CartOf(SandboxServer& server, const EscortData& run) {
  return SandboxWorld::Of(server).Find(run.escort_cid());
}

// Takes the reply by value, so fill in its other fields before the call. Handlers use it in a
// return statement to send a refusal and leave at once.
template <class Reply>
void Answer(SandboxPeer& client, Reply reply, ERet code) {
  reply.set_retcode(static_cast<int32_t>(code));
  client.Send(reply);
}

void Notify(SandboxServer& server, uint32_t operate, const EscortData& run) {
  EscortNotifyInfo notice;
  notice.set_operate(operate);
  notice.set_escort_cid(run.escort_cid());
  // Only the start notice carries the full run; the other notices identify it by the cart's id.
  if (operate == kStarted) notice.mutable_escort_data() = run;
  // Timers also lead here, and by then the client may have gone; the notice is then dropped.
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(notice);
}

// Ends the run, with the notice that says why; the cart goes.
void EndRun(SandboxServer& server, uint32_t operate) {
  SandboxEscort& escort = EscortOf(server);
  if (!escort.run) return;
  // The copy keeps the cart's id and the run's data for the lines below, because the reset
  // destroys the stored run.
  const EscortData run = *escort.run;
  escort.run.reset();
  escort.spedUp = false;
  if (const auto cart = CartOf(server, run)) SandboxWorld::Of(server).SetHealth(cart, 0);
  Notify(server, operate, run);
}

// Time is counted from time_tick, the moment the run was created, so time spent logged out counts
// too. A run exactly at its limit is still in time, and a run whose row is missing does not
// expire.
bool OutOfTime(const EscortData& run) {
  const auto row = ConfigMgr::GetGuildescortEscortCfg(static_cast<int>(run.escort_id()));
  // The first comparison guards the unsigned subtraction: with a start of 1000 and a clock set
  // back to 990, the difference would wrap to a huge number and fail the run at once.
  return row && Now() > run.time_tick() && Now() - run.time_tick() > static_cast<uint64_t>(row->timeLimit);
}

// One leg towards the depot, then the next, until the cart stands beside it.
void Drive(SandboxServer& server, uint64_t cartId) {
  SandboxEscort& escort = EscortOf(server);
  // The timer carries the cart's id, so a leg left over from an ended run finds no run, or another
  // cart's id, and stops instead of driving the new cart a second time.
  if (!escort.run || escort.run->escort_cid() != cartId) return;
  if (OutOfTime(*escort.run)) return EndRun(server, kFailed);
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto cart = world.Find(cartId);
  const auto depot = DepotOf(*escort.run);
  // Returning without a new timer ends the chain of legs; nothing else in Drive starts it again.
  if (!cart || cart->health == 0 || !depot) return;
  SetPosition(*escort.run, cart->position);
  // The stop lies about 2.8 metres from the depot master, well within kHandInReach, so a cart that
  // has arrived can be handed in.
  const Vec3 stop = *depot + Vec3(-2, 0, -2);
  const float left = Distance(cart->position, stop);
  if (left < 0.1f) return;
  // With 10 metres left the factor is 3 / 10, which moves the cart exactly 3 metres along the
  // line. The last leg goes to the stop itself, so the cart does not overshoot and turn back.
  const Vec3 next = left <= kLeg ? stop : cart->position + (stop - cart->position) * (kLeg / left);
  const float seconds = world.Walk(cart, next);
  // Walk returns how long the leg takes, and the next leg is planned when that time is over. The
  // timer looks everything up again by id, since the run may have ended meanwhile.
  server.Later(seconds, [&server, cartId] { Drive(server, cartId); });
}

// Puts the run's cart on the map at its last place and sets it going.
void PlaceCart(SandboxServer& server, EscortData& run, uint64_t health, const std::string& owner, uint64_t master,
               uint32_t guild) {
  const auto row = ConfigMgr::GetGuildescortEscortCfg(static_cast<int>(run.escort_id()));
  if (!row) return;
  SandboxWorld& world = SandboxWorld::Of(server);
  // A health of 0 means no change to the health the new creature has; a greater value is capped at
  // its maximum. The camp is taken from the role, for a guild's cart as well.
  const auto cart = world.AddMonster(row->relatedMonsterId, PositionOf(run), [&](SandboxCreature& creature) {
    creature.master = master;
    creature.masterName = owner;
    creature.guild = guild;
    creature.camp = Role(server).Attribute(PlayerAttr::P_CAMP_ID);
    if (health > 0) creature.health = std::min(health, creature.maxHealth);
  });
  // A cart gets a new id whenever it is placed, so the id is written back into the run. A caller
  // that passes a copy must store that copy afterwards, or Drive will not recognise the cart.
  run.set_escort_cid(cart->id);
  const uint64_t cartId = cart->id;
  // The first leg waits a second, which gives a caller time to store its run before Drive compares
  // the ids.
  server.Later(1, [&server, cartId] { Drive(server, cartId); });
}

// Fills in everything but the cart's id, which PlaceCart sets. The run is tied to the map the role
// is on now.
EscortData NewRun(SandboxServer& server, const GuildescortEscortConfig& row, Vec3 at) {
  EscortData run;
  run.set_escort_id(static_cast<uint32_t>(row.convoyId));
  // Only the row's first path is used. A row without paths gives path 0, and DepotOf then finds a
  // depot only if the path table has such a row.
  run.set_path_id(static_cast<uint32_t>(row.relatedPathId.IsEmpty() ? 0 : row.relatedPathId[0]));
  run.set_time_tick(Now());
  run.set_map_id(Role(server).info.mapId());
  run.set_level(Role(server).Attribute(PlayerAttr::P_LEVEL));
  run.set_repair_flag(false);
  run.set_speed_flag(false);
  SetPosition(run, at);
  return run;
}

// Falls back to a place beside the player when the map has no escort NPC with a position, so a run
// can always be given a starting point.
Vec3 BesideEscortNpc(SandboxServer& server) {
  const PackedContent::Map map = PackedContent::ReadMap(static_cast<int>(Role(server).info.mapId()));
  for (const PackedContent::Placement& npc : map.npcs) {
    if (npc.id == kEscortNpc && !npc.points.IsEmpty()) return npc.points.First() + Vec3(2, 0, -2);
  }
  return SandboxWorld::Of(server).PlayerPosition() + Vec3(2, 0, 0);
}

// The cart of a run that outlasted a logout comes back where it stood, with its owner's name.
void PlaceKeptCart(SandboxServer& server, SandboxWorld&) {
  SandboxEscort& escort = EscortOf(server);
  // On another map the run is left as it is, so that the cart can return when the role is back on
  // the run's own map.
  if (!escort.run || escort.run->map_id() != Role(server).info.mapId()) return;
  // The run is dropped here directly and without a notice, while EndRun would also look for a cart
  // and tell the client.
  if (OutOfTime(*escort.run)) {
    escort.run.reset();
    return;
  }
  const auto row = ConfigMgr::GetGuildescortEscortCfg(static_cast<int>(escort.run->escort_id()));
  const bool guildRun = row && row->teamConvoy == kGuildRun;
  SandboxRole& role = Role(server);
  // As when it set out: a guild's wagon belongs to the guild, an own cart to its driver alone.
  PlaceCart(server, *escort.run, 0, role.info.playername(), guildRun ? 0 : role.info.playerId(),
            guildRun ? SandboxGuildOfRole::Id(server) : 0);
}

// The constant exists for its initialiser, which registers PlaceKeptCart with the world at program
// start. Its value is not read.
const bool kFurnishes = SandboxWorld::Furnish(&PlaceKeptCart);

ANSWER(EscortCharInfoReq) {
  SandboxEscort& escort = EscortOf(server);
  // Checked before the reply is filled, so an expired run is reported as failed and not listed as
  // still under way.
  if (escort.run && OutOfTime(*escort.run)) EndRun(server, kFailed);
  EscortCharInfoRsp reply;
  reply.set_char_times(OwnTimes(escort));
  reply.set_union_times(GuildTimes(escort));
  if (escort.run) reply.mutable_escort_data() = *escort.run;
  Answer(client, reply, ERet::RET_SUCCESS);
}

// The refusals come before any payment. Then the deposit is taken, the count is raised, the cart
// is placed and the run is stored, and only after that does the client get its answer.
ANSWER(EscortReceiveReq) {
  EscortReceiveRsp reply;
  SandboxEscort& escort = EscortOf(server);
  const auto row = ConfigMgr::GetGuildescortEscortCfg(static_cast<int>(request.escort_id()));
  if (!row) return Answer(client, reply, ERet::RET_ESCORT_CONFIG_ERROR);
  if (escort.run) return Answer(client, reply, ERet::RET_ESCORT_TASK_EXIST);
  SandboxRole& role = Role(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  const uint32_t guild = SandboxGuildOfRole::Id(server);
  // A negative limit is raised to 0 before the cast; as an unsigned number, -1 would become a
  // level nobody reaches.
  if (role.Attribute(PlayerAttr::P_LEVEL) < static_cast<uint32_t>(std::max(row->playerLevelLimit, 0))) {
    return Answer(client, reply, ERet::RET_ESCORT_LEVEL_LACK);
  }
  if (row->teamConvoy == kGuildRun) {
    const int duty = SandboxGuildOfRole::Duty(server);
    if (duty != 1 && duty != 2) return Answer(client, reply, ERet::RET_ESCORT_STATUS_ERROR);
    if (GuildTimes(escort) >= kGuildPerWeek) return Answer(client, reply, ERet::RET_ESCORT_TASK_TIMES_LIMIT);
    // AddMoney both tests and takes the deposit, so it must stay the last check of this branch: a
    // refusal after it would cost the guild its money.
    if (!SandboxGuildOfRole::AddMoney(server, -std::max<int64_t>(row->foregift, 0))) {
      return Answer(client, reply, ERet::RET_UNION_MONEY_LACK);
    }
    // The count must be written before the week, because GuildTimes compares the stored week with
    // the current one.
    escort.guildTimes = GuildTimes(escort) + 1;
    escort.guildWeek = ThisWeek();
  } else {
    if (OwnTimes(escort) >= kOwnPerDay) return Answer(client, reply, ERet::RET_ESCORT_TASK_TIMES_LIMIT);
    const uint32_t gold = world.PlayerAttribute(PlayerAttr::P_GOLD);
    if (gold < static_cast<uint32_t>(std::max(row->foregift, 0))) return Answer(client, reply, ERet::RET_GOLD_LACK);
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, gold - static_cast<uint32_t>(std::max(row->foregift, 0)));
    // The order matters. With 3 runs stored from yesterday, OwnTimes gives 0 and the new count is
    // 1; were ownDay set first, the old 3 would count as today's and the result would be 4.
    escort.ownTimes = OwnTimes(escort) + 1;
    escort.ownDay = Today();
  }
  EscortData run = NewRun(server, *row, BesideEscortNpc(server));
  const bool guildRun = row->teamConvoy == kGuildRun;
  PlaceCart(server, run, 0, role.info.playername(), guildRun ? 0 : role.info.playerId(), guildRun ? guild : 0);
  // Stored only after PlaceCart has put the cart's id into the local run; a copy made earlier
  // would lack it.
  escort.run = run;
  escort.spedUp = false;
  reply.mutable_escort_data() = run;
  Answer(client, reply, ERet::RET_SUCCESS);
  // The guild's members hear that its run has started.
  if (guildRun) Notify(server, kStarted, run);
}

// EscortSubmitReq arrives under two message ids. This one only asks about the run, and the hand-in
// below answers the other.
ANSWER_TO(CLIENT_TO_SERVER_ESCORT_GET_INFO, EscortSubmitReq) {
  EscortInfoRsp reply;
  SandboxEscort& escort = EscortOf(server);
  if (!escort.run) {
    reply.set_retcode(static_cast<uint32_t>(ERet::RET_ESCORT_TASK_NOT_EXIST));
    return client.Send(reply);
  }
  // The stored position dates from the start of the current leg, so the cart's own place is
  // fetched for an exact answer.
  if (const auto cart = CartOf(server, *escort.run)) SetPosition(*escort.run, cart->position);
  reply.set_retcode(0);
  reply.mutable_escort_data() = *escort.run;
  client.Send(reply);
}

ANSWER(EscortQteReq) {
  // The game's own result comes as a speed-up or not at all; only the opening is answered.
  if (request.operate() != 1) return;
  EscortQteRsp reply;
  Answer(client, reply, EscortOf(server).run ? ERet::RET_SUCCESS : ERet::RET_ESCORT_TASK_NOT_EXIST);
}

ANSWER(EscortSpeedupReq) {
  EscortSpeedupRsp reply;
  SandboxEscort& escort = EscortOf(server);
  if (!escort.run) return Answer(client, reply, ERet::RET_ESCORT_TASK_NOT_EXIST);
  const auto row = ConfigMgr::GetGuildescortEscortCfg(static_cast<int>(escort.run->escort_id()));
  if (row && row->teamConvoy == kGuildRun) return Answer(client, reply, ERet::RET_ESCORT_GUILD_SPEEDUP_ERROR);
  if (escort.spedUp) return Answer(client, reply, ERet::RET_ESCORT_ALREADY_SPEEDUP);
  escort.spedUp = true;
  if (const auto cart = CartOf(server, *escort.run)) cart->speed *= kSpeedUp;
  Answer(client, reply, ERet::RET_SUCCESS);
}

// One repair per run, for a guild run only and paid by the role itself. The checks on the cart,
// the flag and the health come before payment, so a refused repair costs nothing.
ANSWER(EscortRepairReq) {
  EscortRepairRsp reply;
  SandboxEscort& escort = EscortOf(server);
  if (!escort.run) return Answer(client, reply, ERet::RET_ESCORT_TASK_NOT_EXIST);
  const auto row = ConfigMgr::GetGuildescortEscortCfg(static_cast<int>(escort.run->escort_id()));
  const auto cart = CartOf(server, *escort.run);
  if (!row || row->teamConvoy != kGuildRun || SandboxGuildOfRole::Id(server) == 0) {
    return Answer(client, reply, ERet::RET_ESCORT_CHAR_REPAIR_ERROR);
  }
  if (!cart) return Answer(client, reply, ERet::RET_ESCORT_MONSTER_NOT_EXIST);
  if (escort.run->repair_flag()) return Answer(client, reply, ERet::RET_ESCORT_ALREADY_REPAIR);
  if (cart->health >= cart->maxHealth) return Answer(client, reply, ERet::RET_ESCORT_FULLHP_NONEED_REPAIR);
  const int index = static_cast<int>(request.repair_index());
  if (index >= row->fix.Count()) return Answer(client, reply, ERet::RET_ESCORT_CONFIG_ERROR);
  const GuildescortEscortFixConfig& option = row->fix[index];
  SandboxWorld& world = SandboxWorld::Of(server);
  // The first repair option is paid in gold and the others in diamonds; the refusal code below
  // follows the same choice.
  const PlayerAttr purse = index == 0 ? PlayerAttr::P_GOLD : PlayerAttr::P_DIAMOND;
  const uint32_t held = world.PlayerAttribute(purse);
  const auto price = static_cast<uint32_t>(std::max(option.price, 0));
  if (held < price) return Answer(client, reply, index == 0 ? ERet::RET_GOLD_LACK : ERet::RET_DIAMOND_LACK);
  world.SetPlayerAttribute(purse, held - price);
  // Spent diamonds are also reported to SandboxSpends, which is not done for gold.
  if (purse == PlayerAttr::P_DIAMOND) SandboxSpends::Diamonds(server, price);
  // The repair adds a fixed amount, capped at the maximum: a cart at 900 of 1000 with a repair of
  // 300 ends at 1000.
  world.SetHealth(cart, std::min(cart->maxHealth, cart->health + static_cast<uint64_t>(std::max(option.replies, 0))));
  escort.run->set_repair_flag(true);
  Answer(client, reply, ERet::RET_SUCCESS);
}

ANSWER_TO(CLIENT_TO_SERVER_ESCORT_SUBMIT, EscortSubmitReq) {
  EscortSubmitRsp reply;
  SandboxEscort& escort = EscortOf(server);
  if (!escort.run) return Answer(client, reply, ERet::RET_ESCORT_TASK_NOT_EXIST);
  const auto cart = CartOf(server, *escort.run);
  const auto depot = DepotOf(*escort.run);
  // The cart's place counts here, not the player's. The cart need not have reached its stop, as 8
  // metres from the depot master is enough.
  if (!cart || !depot || Distance(cart->position, *depot) > kHandInReach) {
    return Answer(client, reply, ERet::RET_ESCORT_TASK_NOT_FINISH);
  }
  const auto row = ConfigMgr::GetGuildescortEscortCfg(static_cast<int>(escort.run->escort_id()));
  if (row) {
    // The cart's health scales the gold beyond the basic part, the contribution and the guild's reward.
    const double share = cart->maxHealth == 0 ? 0 : std::ceil(100.0 * cart->health / cart->maxHealth) / 100;
    SandboxWorld& world = SandboxWorld::Of(server);
    // Added up in 64 bits and capped below, so a purse near the 32-bit limit stays full instead of
    // wrapping round to a small sum.
    const int64_t gold = int64_t{world.PlayerAttribute(PlayerAttr::P_GOLD)} + std::max(row->playerCoinBasicValue, 0) +
                         static_cast<int64_t>(std::ceil(share * std::max(row->playerCoinExtraValue, 0)));
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, static_cast<uint32_t>(std::min<int64_t>(gold, UINT32_MAX)));
    SandboxGuildOfRole::AddMoney(server, static_cast<int64_t>(std::ceil(share * std::max(row->guildBasicReward, 0))));
    EscortAddUnionContri contribution;
    contribution.set_value(static_cast<uint32_t>(std::ceil(share * std::max(row->playerContributionBasicValue, 0))));
    Answer(client, reply, ERet::RET_SUCCESS);
    // The contribution goes out as a message of its own after the answer, and only to a role that
    // is in a guild.
    if (contribution.value() > 0 && SandboxGuildOfRole::Id(server) != 0) client.Send(contribution);
  } else {
    Answer(client, reply, ERet::RET_SUCCESS);
  }
  // The run must end after the rewards, since EndRun sets the cart's health to 0 and the share is
  // worked out from that health.
  EndRun(server, kHandedIn);
}

// The guild's leader starts a guild run beside the role: a cart that robbers have already hurt.
GM_VERB(escortguild, "the guild's leader starts a guild run beside the role, with a damaged cart") {
  const uint32_t guild = SandboxGuildOfRole::Id(server);
  SandboxEscort& escort = EscortOf(server);
  if (guild == 0) return static_cast<uint32_t>(ERet::RET_UNION_NOT_JOIN);
  if (escort.run) return static_cast<uint32_t>(ERet::RET_ESCORT_TASK_EXIST);
  for (const auto& row : ConfigMgr::Inst().GuildescortEscort.configs()) {
    if (row->teamConvoy != kGuildRun) continue;
    EscortData run = NewRun(server, *row, SandboxWorld::Of(server).PlayerPosition() + Vec3(2, 0, 1));
    const auto monster = ConfigMgr::GetMonsterMonsterCfg(row->relatedMonsterId);
    // Half of the monster's full health, so 1001 gives 500. Raising the maximum to at least 2
    // keeps the result at 1 or more, because PlaceCart takes 0 to mean undamaged.
    const uint64_t hurt = monster ? static_cast<uint64_t>(std::max<int64_t>(monster->maxHP, 2)) / 2 : 1;
    PlaceCart(server, run, hurt, "The guild", 0, guild);
    escort.run = run;
    Notify(server, kStarted, run);
    return 0;
  }
  return static_cast<uint32_t>(ERet::RET_ESCORT_CONFIG_ERROR);
}

// Robbers fall on the role's cart, wound it, and leave a little later.
GM_VERB(escortrob, "robbers attack the role's cart and leave after a while") {
  SandboxEscort& escort = EscortOf(server);
  if (!escort.run) return static_cast<uint32_t>(ERet::RET_ESCORT_TASK_NOT_EXIST);
  const uint64_t cartId = escort.run->escort_cid();
  EscortRobberNotify robbers;
  robbers.set_escort_cid(cartId);
  robbers.set_status(kRobbersCome);
  client.Send(robbers);
  SandboxWorld& world = SandboxWorld::Of(server);
  // Leaves 60 per cent: 500 becomes 300. Multiplying first keeps the integer division from giving
  // 0, and the floor of 1 keeps the robbers from destroying a cart with 1 health.
  if (const auto cart = world.Find(cartId)) world.SetHealth(cart, std::max<uint64_t>(cart->health * 6 / 10, 1));
  // The timer keeps only the cart's id, because the run may be over by then, and asks for the peer
  // afresh in case the client has left.
  server.Later(kRobbersStay, [&server, cartId] {
    EscortRobberNotify gone;
    gone.set_escort_cid(cartId);
    gone.set_status(kRobbersGone);
    if (const Ptr<SandboxPeer> peer = server.Peer()) peer->Send(gone);
  });
  return 0;
}

}  // namespace

// The day and week are kept with their counts, for without them a kept count could not be told
// from an outdated one. A new field that must outlast a logout has to be added here.
KEEP_ROLE_STATE(SandboxEscort, &SandboxEscort::run, &SandboxEscort::ownTimes, &SandboxEscort::ownDay,
                &SandboxEscort::guildTimes, &SandboxEscort::guildWeek)

}  // namespace kelm
