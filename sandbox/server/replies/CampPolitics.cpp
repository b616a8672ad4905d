// The politics of the camps: worship of the camp's gods once a day, the election with its candidates and votes, the
// challenge of the leader with the duel's result, the next peerage for prestige, and the change to the other camp.
// Every cost and condition is judged here again; the GM verb "campduel" says how the next challenge ends.
#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Camp.h"
#include "config/tables/Constant.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCampState.h"
#include "sandbox/server/SandboxMarriage.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxTeams.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Row and constant ids must match the config tables. kBrightRow and kDarkRow are compared with a
// god's campPartition, while the ids from kRefreshHour to kDarkOffice are keys that Constant looks
// up.
constexpr int kRulesRow = 1;  // of the camp constants
constexpr int kBrightRow = 120100001;
constexpr int kDarkRow = 120100002;
constexpr int kRefreshHour = 130100143;
constexpr int kStandCost = 130100097;  // popularity
constexpr int kStandDiamonds = 130100188;
constexpr int kStandLevel = 130100147;
constexpr int kVoteLevel = 130100220;
constexpr int kBrightPeerage = 130100132;
constexpr int kDarkPeerage = 130100133;
constexpr int kBrightOffice = 130100134;
constexpr int kDarkOffice = 130100135;
// Worship is refused once devotion stands here, and a gain that would pass it is cut to it.
constexpr uint32_t kMostDevotion = 100;
constexpr uint32_t kAttributeBase = 120;
// Counted in UTF-16 units over the text as it was sent, before trimming.
constexpr int kDeclarationUnits = 80;
// The wait between the reply to a challenge and the message with the duel's result.
constexpr double kDuelSeconds = 1.5;
constexpr int64_t kDay = 86400;

using ERet = ERetCode;

// What the server keeps of a role's politics beyond its camp standing.
struct CampPoliticsPart {
  // -1 matches no present day, so a role that never worshipped starts with its choice of god free.
  int64_t prayDay = -1;  // the refresh day of the last worship
  // The char id of the chosen candidate. Zero means the vote is still free, and changing camp sets
  // it back to zero.
  uint64_t votedFor = 0;
  // Set by the campduel verb and used up by the next challenge that passes its checks.
  bool nextDuelLost = false;
};

// Each camp's candidates, the same for every role: people of the camp, and the roles that stood.
struct CampElection {
  // Indexed by camp - 1, so the bright and dark camp numbers have to be 1 and 2.
  List<CampElectionRankInfo> candidates[2];
  // Kept together with the lists, so a restored election is not filled with people a second time.
  bool peopled = false;
};

// The helpers below all act on the role now playing, so they may be called only while there is
// one.
SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }
CampStanding& Standing(SandboxServer& server) { return SandboxCampState::StandingOf(Role(server)); }
CampPoliticsPart& Part(SandboxServer& server) { return Role(server).State<CampPoliticsPart>(); }
uint32_t CampOf(SandboxServer& server) { return SandboxCampState::CampOf(Role(server)); }
// Check this before RowOf or Candidates: RowOf takes whatever is not bright for dark, and
// Candidates would index outside its array for camp 0.
bool HasCamp(uint32_t camp) { return camp == SandboxCampState::kBright || camp == SandboxCampState::kDark; }
int RowOf(uint32_t camp) { return camp == SandboxCampState::kBright ? kBrightRow : kDarkRow; }
// A missing row gives the fallback. With 0, a minimum such as kStandLevel lets everyone through,
// but the office limit, being a maximum, then refuses everyone.
int Constant(int id, int fallback = 0) {
  const auto row = ConfigMgr::GetConstantConstantCfg(id);
  return row ? row->constantdata : fallback;
}
uint32_t Code(ERet code) { return static_cast<uint32_t>(code); }
uint32_t Attribute(SandboxServer& server, PlayerAttr attribute) { return Role(server).Attribute(attribute); }
void SetAttribute(SandboxServer& server, PlayerAttr attribute, uint32_t value) {
  SandboxWorld::Of(server).SetPlayerAttribute(attribute, value);
}

// The day of the daily refresh that now falls in: it begins at the refresh hour.
int64_t RefreshDay() {
  // Shifting the clock back by the refresh hour makes the day turn at that hour. If the hour were
  // 5, 04:00 on day 20000 would still count as day 19999.
  const int64_t shifted = SandboxCampState::Now() - int64_t{Constant(kRefreshHour)} * 3600;
  // Rounds down for negative values too: -1 gives day -1, where plain division would give 0 and
  // merge two days.
  return shifted >= 0 ? shifted / kDay : (shifted - kDay + 1) / kDay;
}

// A new day frees the choice of god.
void ForgetYesterday(SandboxServer& server) {
  // Devotion is left alone and prayDay is not moved here. Calling this repeatedly before the day's
  // first worship is harmless, because godsId and prayDay are set together in Camp_PrayReq.
  CampPoliticsPart& part = Part(server);
  if (part.prayDay != RefreshDay()) Standing(server).godsId = 0;
}

// Whether the period that opens on `openDay` at `openTime` and closes on `closeDay` at `closeTime` holds now.
// Weekdays run from 1 (Monday) to 7.
bool InPeriod(int openDay, const std::string& openTime, int closeDay, const std::string& closeTime) {
  const DateTime now = Clock::UtcNow();
  // Turns a week that counts Sunday as 0 into one that ends with it: Sunday 0 becomes 7, Monday 1
  // stays 1.
  const int weekday = (static_cast<int>(now.DayOfWeek()) + 6) % 7 + 1;
  // Places a weekday and time on one scale of seconds, so that two moments of the week compare as
  // plain numbers. The date in front only makes the text parseable; just the time of day is used.
  const auto seconds = [](int day, const std::string& time) -> std::optional<int64_t> {
    const auto moment = DateTime::Parse("2000-01-01 " + time);
    if (!moment) return std::nullopt;
    return int64_t{day} * kDay + moment->TimeOfDay().Ticks() / TimeSpan::kTicksPerSecond;
  };
  const auto open = seconds(openDay, openTime);
  const auto close = seconds(closeDay, closeTime);
  const auto at = seconds(weekday, now.ToString("HH:mm:ss"));
  // A time that can't be read keeps the period closed.
  if (!open || !close || !at) return false;
  // Both ends belong to the period. When the opening lies later in the week than the closing, the
  // period runs over Sunday night: from day 6 at 20:00 (590400) to day 1 at 08:00 (115200), Sunday
  // noon (648000) passes by the first test and Monday 07:00 (111600) by the second.
  return *open <= *close ? *at >= *open && *at <= *close : *at >= *open || *at <= *close;
}

// Gates both the challenge and standing as a candidate. Without the rules row there is no
// election.
bool IsElectionTime() {
  const auto rules = ConfigMgr::GetCampConstantCfg(kRulesRow);
  return rules && InPeriod(rules->electionopenCycle, rules->electionopenTime, rules->electionclosedCycle,
                           rules->electionclosedTime);
}

// Voting has a period of its own, read from the same row, and may be open while the election is
// not, or the reverse.
bool IsBallotTime() {
  const auto rules = ConfigMgr::GetCampConstantCfg(kRulesRow);
  return rules &&
         InPeriod(rules->BallotopenCycle, rules->BallotopenTime, rules->BallotclosedCycle, rules->BallotclosedTime);
}

// The level, office and peerage that standing for the lead asks.
uint32_t StandingRefusal(SandboxServer& server) {
  // Shared by the challenge and the candidacy. Zero means no refusal, so callers can test the
  // result directly; the order of the checks decides which reason the client is told.
  const uint32_t camp = CampOf(server);
  if (!HasCamp(camp)) return Code(ERet::RET_CAMP_NOT_JOIN_CAMP);
  const bool bright = camp == SandboxCampState::kBright;
  if (static_cast<int>(Attribute(server, PlayerAttr::P_LEVEL)) < Constant(kStandLevel)) {
    return Code(ERet::RET_LEVEL_LACK);
  }
  const int office = static_cast<int>(Attribute(server, PlayerAttr::P_OFFICIAL));
  // Office 0 is no office, and the limit is the highest number allowed: with a limit of 3, offices
  // 1 to 3 pass and 4 is refused.
  if (office == 0 || office > Constant(bright ? kBrightOffice : kDarkOffice))
    return Code(ERet::RET_CAMP_OFFICIAL_LIMIT);
  // Peerage works the other way round from office: the constant is the lowest one allowed.
  if (static_cast<int>(Attribute(server, PlayerAttr::P_KNIGHT)) < Constant(bright ? kBrightPeerage : kDarkPeerage)) {
    return Code(ERet::RET_CAMP_KNIGHT_LIMIT);
  }
  return 0;
}

List<CampElectionRankInfo>& Candidates(SandboxServer& server, uint32_t camp) {
  CampElection& election = server.State<CampElection>();
  // The first call fills both camps, whichever one was asked for. Later calls only return the
  // list, so roles that stood and votes that were cast stay in it.
  if (!election.peopled) {
    election.peopled = true;
    uint64_t gain = 2;
    for (const Ptr<SandboxPerson>& person : SandboxPeople::Of(server).All()) {
      if (!HasCamp(person->camp)) continue;
      List<CampElectionRankInfo>& side = election.candidates[person->camp - 1];
      // At most three people stand for each camp.
      if (side.Count() >= 3) continue;
      CampElectionRankInfo candidate;
      candidate.set_char_id(person->id);
      candidate.set_name(person->name);
      candidate.set_level(static_cast<int>(person->level));
      candidate.set_prof(static_cast<uint32_t>(person->profession));
      candidate.set_sex(static_cast<uint32_t>(person->sex));
      // Gives 3, 8 and 13 votes to the first, second and third person of a camp.
      candidate.set_votes(static_cast<uint32_t>(5 * side.Count() + 3));
      // The counter runs across both camps and moves only when someone is added: 20000, then
      // 30000, and so on.
      candidate.set_votes_gain(static_cast<uint32_t>(gain++ * 10000));
      candidate.set_num(20);
      candidate.set_declare("Roads kept safe and the fords open all year.");
      side.Add(candidate);
    }
  }
  // A reference into the server's state: callers add candidates and count votes directly in it.
  return election.candidates[camp - 1];
}

Camp_PrayAttrInfoRsp::Attr AttrLine(const CampGodsConfig& god, uint32_t devotion) {
  Camp_PrayAttrInfoRsp::Attr line;
  // The ability id is text in the table; one that is not a number becomes 0.
  line.set_attrId(static_cast<uint32_t>(ParseInt(god.abilityId).value_or(0)));
  line.set_attBase(kAttributeBase);
  // attributeGain counts in ten-thousandths per point of devotion. A gain of 100 at devotion 50
  // gives 120 * 50 * 100 / 10000 = 60. Dividing last keeps small gains from being rounded away
  // early; what remains of a fraction is dropped.
  line.set_attAdd(kAttributeBase * devotion * static_cast<uint32_t>(std::max(god.attributeGain, 0)) / 10000);
  return line;
}

uint32_t Devotion(SandboxServer& server, uint32_t godId) {
  // Looks up without inserting, so asking about a god never worshipped leaves no entry behind.
  const auto& devotion = Standing(server).devotion;
  const auto found = devotion.find(godId);
  return found == devotion.end() ? 0 : found->second;
}

// Only after an entry that went through: a refused one leaves no role playing.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (role && role->info.playerId() == request.charId()) ForgetYesterday(server);
}

ANSWER(Camp_PrayAttrInfoReq) {
  Camp_PrayAttrInfoRsp reply;
  const auto god = ConfigMgr::GetCampGodsCfg(static_cast<int>(request.gods_id()));
  const uint32_t camp = CampOf(server);
  if (!HasCamp(camp)) {
    reply.set_retcode(static_cast<int>(ERet::RET_CAMP_NOT_JOIN_CAMP));
  } else if (!god || god->campPartition != RowOf(camp)) {
    reply.set_retcode(static_cast<int>(ERet::RET_CAMP_PRAY_ENEMY_GOD));
  } else {
    reply.set_retcode(0);
    const Camp_PrayAttrInfoRsp::Attr line = AttrLine(*god, Devotion(server, request.gods_id()));
    reply.att().Add(line);
  }
  client.Send(reply);
}

ANSWER(Camp_PrayReq) {
  // Repeated here because the refresh hour can pass while the role stays in the game.
  ForgetYesterday(server);
  const auto refuse = [&](ERet code) {
    Camp_PrayRsp reply;
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  const uint32_t camp = CampOf(server);
  if (!HasCamp(camp)) return refuse(ERet::RET_CAMP_NOT_JOIN_CAMP);
  const auto god = ConfigMgr::GetCampGodsCfg(static_cast<int>(request.gods_id()));
  if (!god || god->campPartition != RowOf(camp)) return refuse(ERet::RET_CAMP_PRAY_ENEMY_GOD);
  CampStanding& standing = Standing(server);
  // One god a day: the same god may be worshipped again until devotion is full, another only after
  // the refresh hour.
  if (standing.godsId != 0 && standing.godsId != request.gods_id()) return refuse(ERet::RET_CAMP_PRAY_OTHER_GOD);
  const int feteId = static_cast<int>(request.gods_type_id());
  // The rite comes from the request, so it must be one of the two that belong to this god.
  if (feteId != god->normalFete_Id && feteId != god->seniorFete_Id) return refuse(ERet::RET_CAMP_NOT_SAME);
  const auto fete = ConfigMgr::GetCampFeteCfg(feteId);
  if (!fete) return refuse(ERet::RET_CAMP_NOT_SAME);
  const uint32_t before = Devotion(server, request.gods_id());
  if (before >= kMostDevotion) return refuse(ERet::RET_CAMP_DEVOUT_FULL);
  if (SandboxBag::Of(server).Held(static_cast<uint32_t>(fete->sacrificeId)) < fete->sacrificeSpend) {
    return refuse(ERet::RET_CAMP_CHANGE_ITEM_ERROR);
  }
  const uint32_t diamonds = Attribute(server, PlayerAttr::P_DIAMOND);
  if (fete->diamondSpend < 0 || diamonds < static_cast<uint32_t>(fete->diamondSpend)) {
    return refuse(ERet::RET_DIAMOND_LACK);
  }
  // Costs are taken only after the last check, so a refused worship costs nothing.
  SandboxBag::Of(server).Take(server, static_cast<uint32_t>(fete->sacrificeId), fete->sacrificeSpend);
  SetAttribute(server, PlayerAttr::P_DIAMOND, diamonds - static_cast<uint32_t>(fete->diamondSpend));
  SandboxSpends::Diamonds(server, static_cast<uint32_t>(fete->diamondSpend));
  const int low = std::max(fete->minGain, 0);
  // The bounds are put in order first, so the range is never empty: minGain 5 with maxGain 3 draws
  // from Range(5, 6).
  const int gain = Random::Range(low, std::max(fete->maxGain, low) + 1);
  // Devotion 95 with a gain of 10 ends at 100.
  const uint32_t after = std::min<uint32_t>(before + static_cast<uint32_t>(gain), kMostDevotion);
  standing.devotion[request.gods_id()] = after;
  standing.godsId = request.gods_id();
  // Must be set along with godsId, or the next ForgetYesterday would free the choice on the same
  // day.
  Part(server).prayDay = RefreshDay();
  Camp_PrayRsp reply;
  reply.set_retcode(0);
  reply.set_devout(after);
  // Computed from the new devotion. The two replies have separate Attr types, hence the copy field
  // by field.
  const Camp_PrayAttrInfoRsp::Attr line = AttrLine(*god, after);
  Camp_PrayRsp::Attr attr;
  attr.set_attrId(line.attrId());
  attr.set_attAdd(line.attAdd());
  attr.set_attBase(line.attBase());
  reply.att().Add(attr);
  client.Send(reply);
}

ANSWER(Camp_ElectionRankReq) {
  Camp_ElectionRankRsp reply;
  const uint32_t camp = CampOf(server);
  // A role without a camp gets an empty list; the test also keeps Candidates from a bad index.
  if (HasCamp(camp)) reply.info() = Candidates(server, camp);
  reply.set_charid(Part(server).votedFor);
  client.Send(reply);
}

ANSWER(Camp_ElectionReq) {
  const auto answer = [&](uint32_t code) {
    Camp_ElectionRsp reply;
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  if (const uint32_t refusal = StandingRefusal(server)) return answer(refusal);
  if (!IsElectionTime()) return answer(Code(ERet::RET_CAMP_ERROR_ELECTIONT_TIME));
  SandboxRole& role = Role(server);
  const uint32_t camp = CampOf(server);
  // Only the sitting leader or a role that has won its challenge may stand.
  if (!Standing(server).challengeWon && !SandboxCampState::Of(server).Leads(role)) {
    return answer(Code(ERet::RET_CAMP_HAS_NOT_CHALLENGE));
  }
  List<CampElectionRankInfo>& candidates = Candidates(server, camp);
  // A role stands once per list; a second request is refused before it costs anything.
  if (candidates.Exists([&](const CampElectionRankInfo& c) { return c.char_id() == role.info.playerId(); })) {
    return answer(Code(ERet::RET_CAMP_JOIN_ECLETION));
  }
  const std::string declaration = Trim(request.declare());
  // Blank text is refused, but the length is that of the untrimmed text: 78 letters followed by 3
  // spaces count as 81 and are too long.
  if (declaration.empty() || Utf16Length(request.declare()) > kDeclarationUnits) {
    return answer(Code(ERet::RET_CAMP_NOTICE_LEN_LIMIT));
  }
  // Has to come before the conversion to unsigned below, where a negative reward would turn into a
  // huge one.
  if (request.votes_gain() < 0) return answer(Code(ERet::RET_CAMP_COIN_LACK));
  const uint32_t popularity = Attribute(server, PlayerAttr::P_CAMP_PRESTIGE);
  const auto cost = static_cast<uint32_t>(std::max(Constant(kStandCost), 0));
  if (popularity < cost) return answer(Code(ERet::RET_CAMP_PRESTIGE_LACK));
  const uint32_t diamonds = Attribute(server, PlayerAttr::P_DIAMOND);
  const auto diamondCost = static_cast<uint32_t>(std::max(Constant(kStandDiamonds), 0));
  if (diamonds < diamondCost) return answer(Code(ERet::RET_DIAMOND_LACK));
  // The promise of every voter, in 64 bits: many voters at a high reward pass 32.
  const uint64_t promised = static_cast<uint64_t>(request.votes_gain()) * request.num();
  if (SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD) < promised) {
    return answer(Code(ERet::RET_CAMP_COIN_LACK));
  }
  SetAttribute(server, PlayerAttr::P_CAMP_PRESTIGE, popularity - cost);
  SetAttribute(server, PlayerAttr::P_DIAMOND, diamonds - diamondCost);
  SandboxSpends::Diamonds(server, diamondCost);
  CampElectionRankInfo candidate;
  candidate.set_char_id(role.info.playerId());
  candidate.set_name(role.info.playername());
  candidate.set_level(static_cast<int>(Attribute(server, PlayerAttr::P_LEVEL)));
  candidate.set_prof(role.Attribute(PlayerAttr::P_PROF));
  candidate.set_sex(role.Attribute(PlayerAttr::P_GENDER));
  candidate.set_votes(0);
  candidate.set_votes_gain(static_cast<uint32_t>(request.votes_gain()));
  candidate.set_declare(declaration);
  candidate.set_num(request.num());
  candidates.Add(candidate);
  answer(0);
}

ANSWER(Camp_VoteReq) {
  const auto answer = [&](ERet code, const CampElectionRankInfo* info = nullptr) {
    Camp_VoteRsp reply;
    reply.set_retcode(static_cast<uint32_t>(code));
    if (info) reply.mutable_info() = *info;
    client.Send(reply);
  };
  const uint32_t camp = CampOf(server);
  if (!HasCamp(camp)) return answer(ERet::RET_CAMP_NOT_JOIN_CAMP);
  if (!IsBallotTime()) return answer(ERet::RET_CAMP_ERROR_VOTE_TIME);
  if (static_cast<int>(Attribute(server, PlayerAttr::P_LEVEL)) < Constant(kVoteLevel)) {
    return answer(ERet::RET_LEVEL_LACK);
  }
  CampPoliticsPart& part = Part(server);
  if (part.votedFor != 0) return answer(ERet::RET_CAMP_HAS_VOTE);
  List<CampElectionRankInfo>& candidates = Candidates(server, camp);
  // Searches the voter's own camp only, so a candidate of the other camp counts as not existing.
  const int at = candidates.FindIndex([&](const CampElectionRankInfo& c) { return c.char_id() == request.charid(); });
  if (at < 0) return answer(ERet::RET_CAMP_CANDIDATE_NOT_EXIST);
  candidates[at].set_votes(candidates[at].votes() + 1);
  part.votedFor = request.charid();
  // Points at the entry in the list, so the reply already shows the new vote.
  answer(ERet::RET_SUCCESS, &candidates[at]);
}

ANSWER(Camp_ChallengeReq) {
  const auto answer = [&](uint32_t code, bool won = false) {
    Camp_ChallengeRsp reply;
    reply.set_retcode(code);
    reply.set_is_win(won);
    client.Send(reply);
  };
  if (const uint32_t refusal = StandingRefusal(server)) return answer(refusal);
  SandboxRole& role = Role(server);
  if (SandboxTeams::Of(server).Of(role.info.playerId())) return answer(Code(ERet::RET_MISSION_MUST_QUIT_TEAM));
  if (!IsElectionTime()) return answer(Code(ERet::RET_CAMP_ERROR_ELECTIONT_TIME));
  SandboxCampState& camps = SandboxCampState::Of(server);
  // A won challenge stays on record, so the role can't challenge again until a change of camp
  // clears it.
  if (camps.Leads(role) || Standing(server).challengeWon) return answer(Code(ERet::RET_CAMP_CHANGE_LEADER_ERROR));
  // Reads the GM verb's choice and clears it in one step, so it holds for one duel. Refused
  // challenges return earlier and don't use it up.
  const bool won = !std::exchange(Part(server).nextDuelLost, false);
  answer(0, won);
  if (won) {
    Standing(server).challengeWon = true;
    camps.MakeLeader(role);
  }
  const Ptr<SandboxPeer> peer = server.Peer();
  // The outcome is already settled; only the message waits. The callback runs after this handler
  // has returned, so it captures the peer and the result by value and none of the local
  // references.
  server.Later(kDuelSeconds, [peer, won] {
    // The player may have disconnected during the wait.
    if (!peer || !peer->IsOpen()) return;
    WCArenaCampChallResult result;
    result.set_ret(won ? ARENA_CHALL_RESULT_E::ACRE_WIN : ARENA_CHALL_RESULT_E::ACRE_LOSE);
    peer->Send(result);
  });
}

ANSWER(Camp_KnightUpReq) {
  const auto answer = [&](ERet code) {
    Camp_KnightUpRsp reply;
    reply.set_retcode(static_cast<uint32_t>(code));
    client.Send(reply);
  };
  const uint32_t camp = CampOf(server);
  if (!HasCamp(camp)) return answer(ERet::RET_CAMP_NOT_JOIN_CAMP);
  const int peerage = static_cast<int>(Attribute(server, PlayerAttr::P_KNIGHT));
  const auto current = ConfigMgr::GetCampKnighthoodCfg(peerage);
  const auto next = ConfigMgr::GetCampKnighthoodCfg(peerage + 1);
  // Peerages are numbered in one sequence across the camps, so the next number may belong to the
  // other one. A change of campPartition therefore means the top is reached, just as a missing row
  // does.
  if (!current || !next || next->campPartition != current->campPartition) return answer(ERet::RET_CAMP_TOP_KNIGHT_NOW);
  const uint32_t prestige = Attribute(server, PlayerAttr::P_CAMP_PRESTIGE);
  // The price stands in the row of the peerage to be gained; a negative one counts as free.
  const auto spend = static_cast<uint32_t>(std::max(next->reputationSpend, 0));
  if (prestige < spend) return answer(ERet::RET_CAMP_PRESTIGE_LACK);
  SetAttribute(server, PlayerAttr::P_CAMP_PRESTIGE, prestige - spend);
  SetAttribute(server, PlayerAttr::P_KNIGHT, static_cast<uint32_t>(peerage + 1));
  answer(ERet::RET_SUCCESS);
}

ANSWER(Camp_ChangeReq) {
  const auto answer = [&](ERet code, uint64_t until = 0) {
    Camp_ChangeRsp reply;
    reply.set_retcode(static_cast<uint32_t>(code));
    reply.set_change_camp_tick(until);
    client.Send(reply);
  };
  SandboxRole& role = Role(server);
  const uint32_t camp = CampOf(server);
  if (!HasCamp(camp)) return answer(ERet::RET_CAMP_NOT_JOIN_CAMP);
  if (role.State<SandboxMarriage>().spouse != 0) return answer(ERet::RET_CAMP_CHANGE_HAVE_MARRY);
  if (role.Attribute(PlayerAttr::P_UNION_ID) != 0) return answer(ERet::RET_CAMP_CHANGE_UNION_ERROR);
  if (SandboxTeams::Of(server).Of(role.info.playerId())) return answer(ERet::RET_MISSION_MUST_QUIT_TEAM);
  SandboxCampState& camps = SandboxCampState::Of(server);
  if (camps.Leads(role)) return answer(ERet::RET_CAMP_CHANGE_LEADER_ERROR);
  CampStanding& standing = Standing(server);
  const int64_t now = SandboxCampState::Now();
  // The tick is the moment the wait ends, in the same seconds as Now; at that very second the
  // change is allowed.
  if (static_cast<int64_t>(standing.changeCampTick) > now) return answer(ERet::RET_CAMP_CHANGE_IN_CD);
  const auto rules = ConfigMgr::GetCampConstantCfg(kRulesRow);
  if (!rules) return answer(ERet::RET_CAMP_NOT_EXIST);
  const auto token = static_cast<uint32_t>(rules->ChangeCampIten);
  if (SandboxBag::Of(server).Held(token) < rules->ChangeCampItenNum) return answer(ERet::RET_CAMP_CHANGE_ITEM_ERROR);
  SandboxBag::Of(server).Take(server, token, rules->ChangeCampItenNum);
  // The wait is configured in days: 3 days put the tick 259200 seconds ahead, and 0 or less leaves
  // no wait.
  standing.changeCampTick = static_cast<uint64_t>(now + int64_t{std::max(rules->ChangeCampCD, 0)} * kDay);
  // The won challenge, the chosen god and the vote belong to the old camp and are dropped.
  // Devotion to its gods is not touched.
  standing.challengeWon = false;
  standing.godsId = 0;
  Part(server).votedFor = 0;
  answer(ERet::RET_SUCCESS, standing.changeCampTick);
  camps.MoveRole(server, client,
                 camp == SandboxCampState::kBright ? SandboxCampState::kDark : SandboxCampState::kBright, true);
}

GM_VERB(campduel, "0 or win: the role wins its next challenge of the camp's leader; 1 or lose: it loses") {
  const std::string how = args.GetOr(0, "0");
  // Any other word is refused and leaves the earlier choice standing; without an argument the next
  // duel is won.
  if (how != "0" && how != "1" && how != "win" && how != "lose") return Code(ERet::RET_GM_PRAMA_COUNT_ERROR);
  Part(server).nextDuelLost = how == "1" || how == "lose";
  return 0;
}

GM_VERB(campcooldown, "days: how long the role must wait before it changes camp again; 0 ends the wait") {
  const auto days = ParseUInt(args.GetOr(0, "0"));
  if (!days) return Code(ERet::RET_GM_PRAMA_COUNT_ERROR);
  CampStanding& standing = Standing(server);
  // Replaces the current wait and doesn't add to it: 2 sets the tick to now + 172800, while 0 lies
  // in the past and so allows a change at once.
  standing.changeCampTick =
      *days == 0 ? 0 : static_cast<uint64_t>(SandboxCampState::Now() + static_cast<int64_t>(*days) * kDay);
  return 0;
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// nextDuelLost is not listed, so a duel result set by the GM verb is not part of what is kept.
KEEP_ROLE_STATE(CampPoliticsPart, &CampPoliticsPart::prayDay, &CampPoliticsPart::votedFor)
KEEP_WORLD_STATE(CampElection, &CampElection::candidates, &CampElection::peopled)

}  // namespace
}  // namespace kelm
