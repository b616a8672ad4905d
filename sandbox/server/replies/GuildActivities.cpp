// The guild's timed activities. The lost city opens and closes on the activity schedule: while it runs, the role's
// guild holds its camp's side against a guild of the other camp, the score climbs, and the role carries the flag for
// a while; when it closes, the role's score of the battle waits at the herald. The cloud train boards on its schedule
// and runs in the barrow's halls; its runs add to the guild's score, which climbs the ladder of boxes. The goblin and
// the spirit come by GM verb: "guildgoblin" and "guildspirit" put one beside the role. The role's scores, rewards
// and fetches are kept across logins, the guilds' cloud scores across restarts.
#include <algorithm>
#include <map>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "engine/scene/Clock.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxActivities.h"
#include "sandbox/server/SandboxGuildActivities.h"
#include "sandbox/server/SandboxGuildRoster.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// What a role keeps of the guild's activities.
struct SandboxGuildActivityRole {
  uint32_t lostCityScore = 0;  // of the last battle
  uint32_t lostCityTotal = 0;  // of every battle, for the titles
  bool lostCityCollected = true;
  std::map<uint32_t, uint32_t> titles;  // the titles exchanged, by row
  int32_t cloudScore = 0;               // of this opening of the cloud train
  bool cloudFetched = false;
};

// The guilds' cloud train scores of this opening.
struct SandboxGuildCloudScores {
  std::map<uint32_t, uint64_t> byGuild;
};

namespace {

constexpr uint32_t kLostCity = 530200010;
constexpr uint32_t kCloudTrain = 530200005;
constexpr int kCloudDungeon = 7200801;
constexpr uint32_t kLightCamp = 1;
constexpr uint32_t kDarkCamp = 2;
constexpr int kGoblin = 240189933;
constexpr int kSpirit = 240189934;
constexpr int kGoblinType = 6;
constexpr int kSpiritType = 7;
constexpr int kGoblinTrack = 8;
constexpr int kSpiritTrack = 9;
constexpr int kGoblinSeconds = 600;
constexpr uint32_t kTopBox = 171100010;
constexpr uint32_t kCollect = 1;
constexpr uint32_t kExchange = 2;
constexpr int kBattleScore = 650;  // what the role scores in a battle of the lost city
constexpr double kBattleStep = 5;  // seconds between the battle's turns
constexpr int kSpiritQuestion = 130100001;

// The battle under way, if any. Nothing of it outlives the server.
struct LostCityBattle {
  uint32_t light = 0;
  uint32_t dark = 0;
  uint32_t icon = 0;
  uint32_t ours = 0;
  uint32_t theirs = 0;
  int visit = 0;  // tells a battle from the one before it, for what was scheduled
  bool running = false;
};

// The goblins and spirits the role has met, by their actor id.
struct ActivityNpc {
  int type = 0;
  int kind = 0;
  bool answered = false;  // a spirit that asks has had its question answered
};
struct ActivityNpcs {
  std::map<uint64_t, ActivityNpc> npcs;
};

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }
SandboxGuildActivityRole& Own(SandboxServer& server) { return Role(server).State<SandboxGuildActivityRole>(); }
bool IsPlaying(SandboxServer& server) { return server.State<Accounts>().playing != nullptr; }
uint32_t RoleCamp(SandboxServer& server) { return Role(server).Attribute(PlayerAttr::P_CAMP_ID); }

template <std::derived_from<Message> T>
void Push(SandboxServer& server, const T& message) {
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(message);
}

// --- The lost city.

std::optional<SandboxGuildRoster> Enemy(SandboxServer& server, const SandboxGuildRoster& own) {
  for (const SandboxGuildRoster& guild : SandboxGuildRoster::All(server)) {
    if (guild.id != own.id && guild.camp != own.camp && !guild.members.IsEmpty()) return guild;
  }
  return std::nullopt;
}

void PushScore(SandboxServer& server, const LostCityBattle& battle) {
  ActivityLostCityScoreChange score;
  score.set_our_score(battle.ours);
  score.set_enemy_score(battle.theirs);
  Push(server, score);
}

void PushStage(SandboxServer& server, LostCityTrackInfo::Status status) {
  ActivityLostCityTrackNotify track;
  track.mutable_track_info().set_status(status);
  Push(server, track);
}

void PushCarrier(SandboxServer& server, uint64_t carrier, uint32_t camp) {
  ActivityLostCityConvoyNotify convoy;
  convoy.set_convoy_char_id(carrier);
  convoy.set_flag_camp(camp);
  Push(server, convoy);
}

void PushAwards(SandboxServer& server, int code) {
  const SandboxGuildActivityRole& own = Own(server);
  ActivityLostCityAwardsUpdate awards;
  awards.set_retcode(code);
  awards.set_total_score(own.lostCityTotal);
  awards.set_score(own.lostCityScore);
  awards.set_is_get(own.lostCityCollected);
  Push(server, awards);
}

// The battle's turns: the role's side scores, takes the flag, scores again and brings it home.
void BattleTurn(SandboxServer& server, int visit, int turn) {
  LostCityBattle& battle = server.State<LostCityBattle>();
  if (!battle.running || battle.visit != visit || !IsPlaying(server)) return;
  const uint64_t self = Role(server).info.playerId();
  const uint32_t camp = RoleCamp(server);
  switch (turn) {
    case 0:
      PushStage(server, LostCityTrackInfo::Status::Destory);
      battle.ours += 120;
      battle.theirs += 80;
      break;
    case 1:
      PushStage(server, LostCityTrackInfo::Status::Convoy);
      PushCarrier(server, self, camp);
      battle.ours += 200;
      break;
    case 2:
      PushStage(server, LostCityTrackInfo::Status::Protect);
      PushCarrier(server, 0, camp);
      battle.ours += 330;
      battle.theirs += 150;
      break;
    default:
      return;
  }
  PushScore(server, battle);
  server.Later(kBattleStep, [&server, visit, turn] { BattleTurn(server, visit, turn + 1); });
}

void BeginBattle(SandboxServer& server) {
  LostCityBattle& battle = server.State<LostCityBattle>();
  const auto own = SandboxGuildRoster::OfPlayingRole(server);
  const uint32_t camp = RoleCamp(server);
  if (!own || (camp != kLightCamp && camp != kDarkCamp)) return;
  const auto enemy = Enemy(server, *own);
  battle.light = camp == kLightCamp ? own->id : enemy ? enemy->id : 0;
  battle.dark = camp == kDarkCamp ? own->id : enemy ? enemy->id : 0;
  battle.icon = static_cast<uint32_t>(own->icon);
  battle.ours = 0;
  battle.theirs = 0;
  battle.running = true;
  const int visit = ++battle.visit;
  ActivityLostCityInfoChange sides;
  sides.set_light_union_id(battle.light);
  sides.set_dark_union_id(battle.dark);
  Push(server, sides);
  ActivityLostCityIconNotify icon;
  icon.set_iconId(battle.icon);
  Push(server, icon);
  PushScore(server, battle);
  PushStage(server, LostCityTrackInfo::Status::Goto);
  server.Later(kBattleStep, [&server, visit] { BattleTurn(server, visit, 0); });
}

void EndBattle(SandboxServer& server) {
  LostCityBattle& battle = server.State<LostCityBattle>();
  if (!battle.running) return;
  battle.running = false;
  SandboxGuildActivityRole& own = Own(server);
  own.lostCityScore = kBattleScore;
  own.lostCityTotal += kBattleScore;
  own.lostCityCollected = false;
  PushCarrier(server, 0, 0);
  PushAwards(server, 0);
}

// A member's line of the score board, ranked by the order given.
void AddPlayers(const SandboxGuildRoster& guild, uint64_t self, uint32_t ownScore, List<LostCityCharInfoProto>& rows) {
  uint32_t rank = 0;
  for (const SandboxGuildRoster::Mate& member : guild.members) {
    LostCityCharInfoProto& row = rows.Emplace();
    row.set_rank(++rank);
    row.set_char_name(member.name);
    const uint32_t score = member.cid == self ? ownScore : 400 / rank;
    row.set_kill_score(score / 2);
    row.set_convoy_score(score - score / 2);
    row.set_total_score(score);
  }
}

void FillSide(const SandboxGuildRoster& guild, uint32_t score, LostCityUnionInfoProto& side) {
  side.set_union_name(guild.name);
  side.set_leader_name(guild.leader);
  side.set_union_lv(static_cast<uint32_t>(guild.level));
  side.set_union_mem(static_cast<uint32_t>(guild.members.Count()));
  side.set_score(score);
  side.set_fight(guild.Fight());
  side.set_icon_id(static_cast<uint32_t>(guild.icon));
}

const bool kFollowsTheSchedule = [] {
  SandboxActivities::stateTold.push_back([](SandboxServer& server, uint32_t activity, uint32_t state, uint32_t) {
    if (activity == kLostCity) {
      if (state == 1 && !server.State<LostCityBattle>().running) BeginBattle(server);
      if (state == 0) EndBattle(server);
    } else if (activity == kCloudTrain && state == 1) {
      // A new opening: nobody has scored or fetched yet.
      server.State<SandboxGuildCloudScores>().byGuild.clear();
      Own(server).cloudScore = 0;
      Own(server).cloudFetched = false;
    }
  });
  return true;
}();

bool ActivityOpen(uint32_t activity) {
  const auto row = ConfigMgr::GetActivityDailyCfg(static_cast<int>(activity));
  if (!row) return false;
  // The schedule's own reckoning, as the activities answer it, is the one that counts.
  return SandboxActivities::IsOpenNow(*row);
}

ANSWER(ActivityLostCityInfoReq) {
  ActivityLostCityInfoRsp reply;
  reply.set_ret(0);
  const LostCityBattle& battle = server.State<LostCityBattle>();
  const uint64_t self = Role(server).info.playerId();
  const uint32_t camp = RoleCamp(server);
  for (const SandboxGuildRoster& guild : SandboxGuildRoster::All(server)) {
    const bool light = guild.id == battle.light && battle.light != 0;
    const bool dark = guild.id == battle.dark && battle.dark != 0;
    if (!light && !dark) continue;
    const bool ours = (light && camp == kLightCamp) || (dark && camp == kDarkCamp);
    const uint32_t score = ours ? battle.ours : battle.theirs;
    FillSide(guild, score, light ? reply.mutable_light_union_info() : reply.mutable_dark_union_info());
    AddPlayers(guild, self, Own(server).lostCityScore, light ? reply.light_char_info() : reply.dark_char_info());
  }
  client.Send(reply);
}

ANSWER(ActivityLostCitySend) {
  // The server hears where the role goes in the battle; the sandbox's battle runs by itself.
}

ANSWER(ActivityLostCityGetAwards) {
  SandboxGuildActivityRole& own = Own(server);
  if (request.operate() == kCollect) {
    if (own.lostCityCollected)
      return PushAwards(server, static_cast<int>(ERetCode::RET_ACTIVITY_LOST_CITY_REWAED_ERROR));
    own.lostCityCollected = true;
    return PushAwards(server, 0);
  }
  if (request.operate() != kExchange)
    return PushAwards(server, static_cast<int>(ERetCode::RET_ACTIVITY_LOST_CITY_TITLE_ERROR));
  const auto title = ConfigMgr::GetGuildGuildwarCfg(static_cast<int>(request.exchangeId()));
  if (!title || title->scoreType != 2 || own.titles.contains(request.exchangeId())) {
    return PushAwards(server, static_cast<int>(ERetCode::RET_ACTIVITY_LOST_CITY_TITLE_ERROR));
  }
  if (static_cast<int64_t>(own.lostCityTotal) < title->priceScore) {
    return PushAwards(server, static_cast<int>(ERetCode::RET_ACTIVITY_LOST_CITY_LESS_SCORE));
  }
  own.titles[request.exchangeId()] = 1;
  PushAwards(server, 0);
}

// --- The goblin and the spirit.

void Meet(SandboxServer& server, int npcId, int type, int kind) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const Vec3 at = world.PlayerPosition() + Vec3(2, 0, 1);
  const auto npc = world.AddNpc(npcId, at);
  server.State<ActivityNpcs>().npcs[npc->id] = {.type = type, .kind = kind};
  ActivityNotifyNpcState notice;
  notice.set_state_type(2);
  ActNpcStateProto& state = notice.mutable_state().info().Emplace();
  state.set_npc_cid(npc->id);
  state.set_act_type(type);
  state.set_npc_type(kind);
  state.set_state(1);
  state.set_left_sec(kGoblinSeconds);
  state.set_question_id(kind == 1 ? kSpiritQuestion : 0);
  Push(server, notice);
  CGOperateLimitAddStageRsp stage;
  stage.set_type(type == kGoblinType ? kGoblinTrack : kSpiritTrack);
  TrackProtoInfo& goal = stage.mutable_track().track_info().Emplace();
  goal.set_mons_id(7200501);
  goal.set_mons_num(3);
  Push(server, stage);
}

ANSWER(ActivityTalkReq) {
  ActivityTalkRsp reply;
  const auto met = server.State<ActivityNpcs>().npcs.find(request.npc_cid());
  if (met == server.State<ActivityNpcs>().npcs.end()) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_ACTIVITY_NPC_NOT_EXIST));
    return client.Send(reply);
  }
  ActivityNpc& npc = met->second;
  const int type = npc.type;
  reply.set_retcode(0);
  reply.set_npc_cid(request.npc_cid());
  // A spirit's question is answered by its verdict, whichever answer was chosen; after it, money shares the hoard,
  // and a fight is answered by the NPC's challenge.
  if (type == kSpiritType && npc.kind == 1 && !npc.answered) {
    npc.answered = true;
    reply.set_reply(6);
  } else if (request.reply() == 1 || request.reply() == 2) {
    reply.set_reply(request.reply());
  } else {
    reply.set_reply(4);
  }
  client.Send(reply);
  if (reply.reply() == 2) {
    // The fight is fought: the first of the goblin's diggers falls.
    CGOperateLimitStageUpdateRsp counted;
    counted.set_type(type == kGoblinType ? kGoblinTrack : kSpiritTrack);
    TrackProtoInfo& kill = counted.mutable_track().track_info().Emplace();
    kill.set_mons_id(7200501);
    kill.set_mons_num(1);
    client.Send(counted);
  }
}

GM_VERB(guildgoblin, "a goblin of the guild's hoard comes to the role, with its tracker") {
  Meet(server, kGoblin, kGoblinType, 1);
  return 0;
}

GM_VERB(guildspirit, "kind: a guild spirit comes to the role; kind 1 asks a question, kind 2 gives a gift") {
  const auto kind = ParseInt(args.GetOr(0, "1"));
  if (!kind || (*kind != 1 && *kind != 2)) return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  Meet(server, kSpirit, kSpiritType, *kind);
  return 0;
}

// --- The cloud train.

List<UnionScoreRankProto> GuildRanks(SandboxServer& server) {
  const auto& scores = server.State<SandboxGuildCloudScores>().byGuild;
  List<SandboxGuildRoster> guilds = SandboxGuildRoster::All(server);
  guilds.RemoveIf([&](const SandboxGuildRoster& guild) { return !scores.contains(guild.id); });
  guilds.Sort(
      [&](const SandboxGuildRoster& a, const SandboxGuildRoster& b) { return scores.at(a.id) > scores.at(b.id); });
  List<UnionScoreRankProto> rows;
  int rank = 0;
  for (const SandboxGuildRoster& guild : guilds) {
    UnionScoreRankProto& row = rows.Emplace();
    row.set_name(guild.name);
    row.set_lev(guild.level);
    row.set_rank(++rank);
    row.set_score(scores.at(guild.id));
    row.set_camp(static_cast<int>(guild.camp));
  }
  return rows;
}

ANSWER(Union_UnionScoreRankReq) {
  Union_UnionScoreRankRsp reply;
  reply.set_retcode(0);
  const List<UnionScoreRankProto> rows = GuildRanks(server);
  for (const UnionScoreRankProto& row : rows) reply.mutable_union_rank().rank().Add(row);
  if (const auto own = SandboxGuildRoster::OfPlayingRole(server)) {
    const auto& scores = server.State<SandboxGuildCloudScores>().byGuild;
    const auto found = scores.find(own->id);
    reply.set_self_union_score(found == scores.end() ? 0 : found->second);
    const int place = rows.FindIndex([&](const UnionScoreRankProto& row) { return row.name() == own->name; });
    reply.set_self_union_rank(place >= 0 ? place + 1 : 0);
  }
  client.Send(reply);
}

ANSWER(Union_CharScoreRankReq) {
  Union_CharScoreRankRsp reply;
  reply.set_retcode(0);
  const SandboxGuildActivityRole& own = Own(server);
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  if (guild && own.cloudScore > 0) {
    UnionCharScoreRankProto& row = reply.mutable_all_rank().rank().Emplace();
    row.set_name(Role(server).info.playername());
    row.set_lev(static_cast<int>(Role(server).Attribute(PlayerAttr::P_LEVEL)));
    row.set_union_name(guild->name);
    row.set_score(own.cloudScore);
    row.set_rank(1);
    row.set_union_id(guild->id);
    row.set_camp(static_cast<int>(guild->camp));
    reply.set_self_rank(1);
  }
  reply.set_self_score(own.cloudScore);
  client.Send(reply);
}

ANSWER(Union_FetchScoreRewardReq) {
  Union_FetchScoreRewardRsp reply;
  SandboxGuildActivityRole& own = Own(server);
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  const auto& scores = server.State<SandboxGuildCloudScores>().byGuild;
  const uint64_t guildScore = guild && scores.contains(guild->id) ? scores.at(guild->id) : 0;
  const auto top = ConfigMgr::GetGuildDungeonboxCfg(static_cast<int>(kTopBox));
  const bool topFilled = top && guildScore >= static_cast<uint64_t>(std::max(top->max_score, 0));
  if (!guild || own.cloudScore <= 0) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_UNION_NOT_PASS_CLOUD));
  } else if (own.cloudFetched) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_UNION_ALREADY_PASS_CLOUD));
  } else if (ActivityOpen(kCloudTrain) && !topFilled) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_UNION_NOT_PASS_CLOUD));
  } else {
    own.cloudFetched = true;
    reply.set_retcode(0);
  }
  client.Send(reply);
}

AFTER(EnterActivityReq) {
  if (request.activityId() != kCloudTrain || !ActivityOpen(kCloudTrain) || !SandboxGuildRoster::OfPlayingRole(server))
    return;
  SandboxInstances::Of(server).Enter(server, kCloudDungeon, 0);
}

GM_VERB(cloudscore, "score: the role's guild has that cloud train score in this opening") {
  const auto score = ParseUInt(args.GetOr(0));
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  if (!score || !guild) return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  server.State<SandboxGuildCloudScores>().byGuild[guild->id] = *score;
  return 0;
}

}  // namespace

void SandboxGuildActivities::CloudRunScored(SandboxServer& server, int score) {
  if (!IsPlaying(server) || score <= 0) return;
  Own(server).cloudScore += score;
  if (const auto guild = SandboxGuildRoster::OfPlayingRole(server)) {
    server.State<SandboxGuildCloudScores>().byGuild[guild->id] += static_cast<uint64_t>(score);
  }
}

KEEP_ROLE_STATE(SandboxGuildActivityRole, &SandboxGuildActivityRole::lostCityScore,
                &SandboxGuildActivityRole::lostCityTotal, &SandboxGuildActivityRole::lostCityCollected,
                &SandboxGuildActivityRole::titles, &SandboxGuildActivityRole::cloudScore,
                &SandboxGuildActivityRole::cloudFetched)
KEEP_WORLD_STATE(SandboxGuildCloudScores, &SandboxGuildCloudScores::byGuild)

}  // namespace kelm
