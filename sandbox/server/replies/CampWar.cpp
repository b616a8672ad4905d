// The camp war: the role enters the Embattled Field when the daily activity is open, the people of both camps fight
// there on a schedule, and the first camp to reach the winning score ends the war. A step of the schedule comes every
// few seconds while the role is on the field; the GM verb "campwar" makes the role kill or die, takes a step, sets the
// scores or ends the war at once.
#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Camp.h"
#include "config/tables/Constant.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/Character.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxActivities.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCampWar.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxTeams.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kCampWarActivity = 530200017;
constexpr int kWarMap = 210105003;
constexpr int kRulesRow = 1;  // of the camp constants
constexpr uint32_t kFallbackVictory = 1000;
constexpr uint32_t kCampMode = 1;            // the player-killing mode in which the other camp is the enemy
constexpr int kPkLevelConstant = 130100070;  // the level from which players may fight one another
constexpr Vec3 kBrightSide{24, 0, 12};
constexpr Vec3 kDarkSide{24, 0, 36};
constexpr double kStepSeconds = 5;
constexpr uint32_t kKillScore = 10;
constexpr uint32_t kSpoils = 8000401;
constexpr int kPeoplePerCamp = 4;

// One fighter of the field.
struct Fighter {
  uint64_t id = 0;
  std::string name;
  uint32_t camp = 0;
  uint32_t score = 0;
  uint32_t kills = 0;
  uint32_t deaths = 0;
  uint32_t streak = 0;
  uint32_t bestStreak = 0;
};

// The war, the same for every role: its scores and the people who fight in it. It is kept with the world, and the
// role's part in it with the role, so that a restart in the middle of a war goes on with it.
struct CampWarField {
  uint32_t bright = 0;
  uint32_t dark = 0;
  List<Fighter> people;
  int steps = 0;           // of the schedule, since the war began
  bool scheduled = false;  // a step is coming; not kept, as the steps stop with the server
};

// What the server keeps of the role's part in the war, across logins.
struct CampWarPart {
  bool onField = false;
  uint32_t modeBefore = 0;  // the mode she came in with, given back as she leaves; 0 when it was the camp's
  Fighter self;
  int backMap = SandboxRole::kTown;
  Vec3 backAt{0};
};

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }
CampWarField& Field(SandboxServer& server) { return server.State<CampWarField>(); }
CampWarPart& Part(SandboxServer& server) { return Role(server).State<CampWarPart>(); }
uint32_t CampOf(SandboxServer& server) { return Role(server).Attribute(PlayerAttr::P_CAMP_ID); }

uint32_t VictoryScore() {
  const auto rules = ConfigMgr::GetCampConstantCfg(kRulesRow);
  return rules && rules->VictoryScore > 0 ? static_cast<uint32_t>(rules->VictoryScore) : kFallbackVictory;
}

// Whether the activity's window of today holds this moment of the day.
bool IsOpenNow() {
  const auto activity = ConfigMgr::GetActivityDailyCfg(kCampWarActivity);
  if (!activity) return false;
  const DateTime now = Clock::UtcNow();
  const DateTime today = now.Date();
  const auto start =
      DateTime::Parse(Format("{0}-{1}-{2} {3}", today.Year(), today.Month(), today.Day(), activity->openTime));
  return start && now >= *start && now < start->AddMinutes(activity->openingTime);
}

void FillPeople(SandboxServer& server) {
  CampWarField& field = Field(server);
  if (!field.people.IsEmpty()) return;
  // Each fights for the camp that everything else shows her in; those of no camp stay away.
  int bright = 0;
  int dark = 0;
  for (const Ptr<SandboxPerson>& person : SandboxPeople::Of(server).All()) {
    if (person->camp != 1 && person->camp != 2) continue;
    int& count = person->camp == 1 ? bright : dark;
    if (count >= kPeoplePerCamp) continue;
    ++count;
    field.people.Add({.id = person->id, .name = person->name, .camp = person->camp});
  }
}

ProtoBuf::CampWarMember MemberOf(const Fighter& fighter) {
  ProtoBuf::CampWarMember member;
  member.set_charId(fighter.id);
  member.set_campId(fighter.camp);
  member.set_charName(fighter.name);
  member.set_score(fighter.score);
  member.set_killNum(fighter.kills);
  member.set_deathNum(fighter.deaths);
  member.set_maxContinuousKill(fighter.bestStreak);
  member.set_curContinuousKiLL(fighter.streak);
  return member;
}

// The people and the role, best first, as the server ranks them.
List<Fighter> Ranking(SandboxServer& server) {
  List<Fighter> all = Field(server).people;
  if (Part(server).self.id != 0) all.Add(Part(server).self);
  all.Sort([](const Fighter& a, const Fighter& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.kills != b.kills) return a.kills > b.kills;
    return a.deaths < b.deaths;
  });
  return all;
}

void AddScore(CampWarField& field, uint32_t camp, uint32_t points) {
  (camp == 1 ? field.bright : field.dark) += points;
}

void SendScores(SandboxServer& server, SandboxPeer& client) {
  ProtoBuf::CampWarTotalScoreRefresh scores;
  scores.set_campLightScore(Field(server).bright);
  scores.set_campDarkScore(Field(server).dark);
  client.Send(scores);
}

ProtoBuf::ItemProtoInfo Stack(uint32_t id, int count) {
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(id);
  stack.set_item_num(count);
  return stack;
}

// Ends the war: the role on the field hears who won, its place and its rewards, and the next war starts from nothing.
void Finish(SandboxServer& server, SandboxPeer& client, uint32_t winner) {
  CampWarField& field = Field(server);
  CampWarPart& part = Part(server);
  if (part.onField) {
    const List<Fighter> ranking = Ranking(server);
    ProtoBuf::CampWarFinishNotify notice;
    notice.set_winnerCampId(winner);
    notice.set_transOutLeftTime(15);
    for (const Fighter& fighter : ranking) notice.topList().Add(MemberOf(fighter));
    notice.mutable_selfInfo() = MemberOf(part.self);
    const int place = ranking.FindIndex([&](const Fighter& f) { return f.id == part.self.id; }) + 1;
    notice.set_selfTopIndex(static_cast<uint32_t>(place));
    notice.mutable_selfRankReward().itemList().Add(Stack(kSpoils, 1));
    if (winner != 0 && winner == part.self.camp) notice.mutable_selfWinnerReward().itemList().Add(Stack(kSpoils, 2));
    const int spoils = 1 + (winner != 0 && winner == part.self.camp ? 2 : 0);
    client.Send(notice);
    SandboxBag::Of(server).Gain(server, Stack(kSpoils, spoils));
  }
  field = {};
  part.self = {.id = part.self.id, .name = part.self.name, .camp = part.self.camp};
}

void CheckVictory(SandboxServer& server, SandboxPeer& client) {
  const CampWarField& field = Field(server);
  const uint32_t victory = VictoryScore();
  if (field.bright >= victory || field.dark >= victory) Finish(server, client, field.bright >= field.dark ? 1 : 2);
}

// One step of the schedule: a person of each camp kills one of the other.
void Step(SandboxServer& server, SandboxPeer& client) {
  CampWarField& field = Field(server);
  FillPeople(server);
  if (field.people.Count() < 2) return;
  ++field.steps;
  const int count = field.people.Count();
  for (const uint32_t camp : {1u, 2u}) {
    const int killer = field.people.FindIndex(
        [&](const Fighter& f) { return f.camp == camp && static_cast<int>(f.id % count) == field.steps % count; });
    const int at = killer >= 0 ? killer : field.people.FindIndex([&](const Fighter& f) { return f.camp == camp; });
    const int victim = field.people.FindIndex([&](const Fighter& f) { return f.camp != camp; });
    if (at < 0 || victim < 0) continue;
    Fighter& winner = field.people[at];
    winner.kills += 1;
    winner.streak += 1;
    winner.bestStreak = std::max(winner.bestStreak, winner.streak);
    winner.score += kKillScore;
    field.people[victim].deaths += 1;
    field.people[victim].streak = 0;
    AddScore(field, camp, kKillScore);
  }
  SendScores(server, client);
  CheckVictory(server, client);
}

// Steps come while the role stays on the field.
void Schedule(SandboxServer& server) {
  CampWarField& field = Field(server);
  if (field.scheduled) return;
  field.scheduled = true;
  const Ptr<SandboxPeer> peer = server.Peer();
  server.Later(kStepSeconds, [&server, peer] {
    Field(server).scheduled = false;
    if (!peer || !peer->IsOpen() || !server.State<Accounts>().playing || !Part(server).onField) return;
    Step(server, *peer);
    if (Part(server).onField) Schedule(server);
  });
}

// The people of the field are fighters: each of at least the level from which players may strike one another.
void PlacePeople(SandboxServer& server, SandboxWorld& world) {
  if (!server.State<Accounts>().playing || Role(server).info.mapId() != kWarMap) return;
  FillPeople(server);
  const auto pkLevel = ConfigMgr::GetConstantConstantCfg(kPkLevelConstant);
  const uint32_t least = pkLevel ? static_cast<uint32_t>(std::max(pkLevel->constantdata, 0)) : 0;
  int placed[2] = {0, 0};  // of each camp, side by side
  for (const Fighter& fighter : Field(server).people) {
    const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(fighter.id);
    if (!person) continue;
    const bool bright = fighter.camp == 1;
    const int place = placed[bright ? 0 : 1]++;
    const Vec3 at = (bright ? kBrightSide : kDarkSide) + Vec3(-6 + 4 * place, 0, bright ? 4 : -4);
    world.AddPlayer(person->name, person->profession, person->sex, at, person->id, [&](SandboxCreature& creature) {
      creature.level = std::max(person->level, least);
      creature.camp = fighter.camp;
      creature.pkMode = kCampMode;
    });
  }
}

const bool kFurnishes = SandboxWorld::Furnish(&PlacePeople);

uint32_t EnterRefusal(SandboxServer& server) {
  if (CampOf(server) == 0) return static_cast<uint32_t>(ERetCode::RET_CAMP_NOT_JOIN_CAMP);
  if (SandboxTeams::Of(server).Of(Role(server).info.playerId())) {
    return static_cast<uint32_t>(ERetCode::RET_ACTIVITY_CAMP_WAP_IN_TEAM);
  }
  if (!IsOpenNow()) return static_cast<uint32_t>(ERetCode::RET_ACTIVITY_NOT_IN_ACTIVITY_TIME);
  return 0;
}

// Sets the role's player-killing mode, as a change of mode that the client hears.
void TellMode(SandboxPeer& client, SandboxRole& role, uint32_t mode) {
  role.info.set_pk_mode(mode);
  ProtoBuf::PvpSetModeRespone change;
  change.set_cid(role.info.playerId());
  change.set_pk_mode(mode);
  client.Send(ProtoBuf::PvpSetModeRespone::kReply, change);
}

ANSWER(CampWarEnterReq) {
  const uint32_t refusal = EnterRefusal(server);
  ProtoBuf::CampWarEnterRsp reply;
  reply.set_result(refusal);
  client.Send(reply);
  if (refusal != 0) return;
  SandboxRole& role = Role(server);
  CampWarPart& part = Part(server);
  if (!part.onField) {
    part.backMap = static_cast<int>(role.info.mapId());
    part.backAt = SandboxWorld::Of(server).PlayerPosition();
  }
  part.onField = true;
  const uint32_t camp = CampOf(server);
  part.self.id = role.info.playerId();
  part.self.name = role.info.playername();
  part.self.camp = camp;
  // On the field the camps fight: whoever comes in another mode fights in the camp's, and has hers back on leaving.
  if (role.info.pk_mode() != kCampMode) {
    part.modeBefore = role.info.pk_mode();
    TellMode(client, role, kCampMode);
  }
  SandboxWorld::Of(server).Transfer(kWarMap, camp == 1 ? kBrightSide : kDarkSide);
  SandboxActivities::Progress(server, SandboxActivities::kCampWarDeed, 1);
  Schedule(server);
}

ANSWER(CampWarLeaveReq) {
  CampWarPart& part = Part(server);
  ProtoBuf::CampWarLeaveRsp reply;
  reply.set_result(part.onField ? 0 : static_cast<uint32_t>(ERetCode::RET_ACTIVITY_CLOSE));
  client.Send(reply);
  if (!part.onField) return;
  part.onField = false;
  if (part.modeBefore != 0) TellMode(client, Role(server), std::exchange(part.modeBefore, 0));
  SandboxWorld::Of(server).Transfer(part.backMap, part.backAt);
}

// A role that comes back into the world on the field, after a log-out or a restart, finds the war going on; one whose
// part in it a world of an older build did not keep fights for her camp from there.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role || role->info.playerId() != request.charId()) return;
  CampWarPart& part = Part(server);
  part.onField = role->info.mapId() == kWarMap;
  if (!part.onField) return;
  if (part.self.id == 0)
    part.self = {.id = role->info.playerId(), .name = role->info.playername(), .camp = CampOf(server)};
  Schedule(server);
}

ANSWER(CampWarTotalScoreReq) { SendScores(server, client); }

ANSWER(CampWarInfoReq) {
  FillPeople(server);
  ProtoBuf::CampWarInfoRsp reply;
  for (const Fighter& fighter : Ranking(server)) reply.memberList().Add(MemberOf(fighter));
  Fighter self = Part(server).self;
  if (self.id == 0)
    self = {.id = Role(server).info.playerId(), .name = Role(server).info.playername(), .camp = CampOf(server)};
  reply.mutable_selfInfo() = MemberOf(self);
  client.Send(reply);
}

// The role's kill of the field's fighter at `victim` (none for -1): her score, her streak, her camp's points.
void RoleKills(SandboxServer& server, SandboxPeer& client, int victim) {
  CampWarPart& part = Part(server);
  CampWarField& field = Field(server);
  part.self.kills += 1;
  part.self.streak += 1;
  part.self.bestStreak = std::max(part.self.bestStreak, part.self.streak);
  // A kill in a streak is worth a little more.
  const uint32_t points = kKillScore + 2 * (part.self.streak - 1);
  part.self.score += points;
  AddScore(field, part.self.camp, points);
  if (field.people.HasIndex(victim)) field.people[victim].deaths += 1;
  // Her camp's honour counts the kills of the other camp's fighters.
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_CAMP_KILLERS, world.PlayerAttribute(PlayerAttr::P_CAMP_KILLERS) + 1);
  ProtoBuf::CampWarContinuousKiLL streak;
  streak.set_count(part.self.streak);
  client.Send(streak);
}

uint32_t Bad() { return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR); }

GM_VERB(campwar,
        "kill [n]: the role kills n of the other camp; die; step: the schedule's next step; score,bright,dark; "
        "end[,winner]: the war ends now, won by the camp with more points or by winner (0 for none)") {
  CampWarPart& part = Part(server);
  CampWarField& field = Field(server);
  const std::string what = args.GetOr(0);
  if (what == "kill") {
    if (!part.onField) return static_cast<uint32_t>(ERetCode::RET_ACTIVITY_CLOSE);
    const auto count = ParseUInt(args.GetOr(1, "1"));
    if (!count || *count == 0) return Bad();
    FillPeople(server);
    for (uint32_t i = 0; i < *count; ++i) {
      RoleKills(server, client, field.people.FindIndex([&](const Fighter& f) { return f.camp != part.self.camp; }));
    }
    SendScores(server, client);
    CheckVictory(server, client);
    return 0;
  }
  if (what == "die") {
    if (!part.onField) return static_cast<uint32_t>(ERetCode::RET_ACTIVITY_CLOSE);
    part.self.deaths += 1;
    part.self.streak = 0;
    AddScore(field, part.self.camp == 1 ? 2 : 1, kKillScore);
    SendScores(server, client);
    CheckVictory(server, client);
    return 0;
  }
  if (what == "step") {
    Step(server, client);
    return 0;
  }
  if (what == "score") {
    const auto bright = ParseUInt(args.GetOr(1));
    const auto dark = ParseUInt(args.GetOr(2));
    if (!bright || !dark) return Bad();
    field.bright = *bright;
    field.dark = *dark;
    SendScores(server, client);
    CheckVictory(server, client);
    return 0;
  }
  if (what == "end") {
    uint32_t winner = field.bright == field.dark ? 0 : field.bright > field.dark ? 1 : 2;
    if (args.Count() > 1) {
      const auto named = ParseUInt(args.GetOr(1));
      if (!named || *named > 2) return Bad();
      winner = *named;
    }
    Finish(server, client, winner);
    return 0;
  }
  return Bad();
}

KEEP_RECORD(Fighter, &Fighter::id, &Fighter::name, &Fighter::camp, &Fighter::score, &Fighter::kills, &Fighter::deaths,
            &Fighter::streak, &Fighter::bestStreak)
KEEP_WORLD_STATE(CampWarField, &CampWarField::bright, &CampWarField::dark, &CampWarField::people, &CampWarField::steps)
KEEP_ROLE_STATE(CampWarPart, &CampWarPart::onField, &CampWarPart::modeBefore, &CampWarPart::self, &CampWarPart::backMap,
                &CampWarPart::backAt)

}  // namespace

std::optional<Vec3> SandboxCampWar::RelivePoint(SandboxServer& server) {
  if (!server.State<Accounts>().playing || Role(server).info.mapId() != kWarMap) return std::nullopt;
  return CampOf(server) == 1 ? kBrightSide : kDarkSide;
}

void SandboxCampWar::RoleKilled(SandboxServer& server, uint64_t victim) {
  if (!server.State<Accounts>().playing || !Part(server).onField) return;
  const Ptr<SandboxPeer> client = server.Peer();
  if (!client) return;
  CampWarField& field = Field(server);
  const int fallen = field.people.FindIndex([&](const Fighter& f) { return f.id == victim; });
  if (!field.people.HasIndex(fallen) || field.people[fallen].camp == Part(server).self.camp) return;
  RoleKills(server, *client, fallen);
  SendScores(server, *client);
  CheckVictory(server, *client);
}

}  // namespace kelm
