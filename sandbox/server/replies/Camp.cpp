// The camps: the base data, the destiny draw, joining, the camp info, the rankings, the honor figures, the notice and
// the dividend. Every request is judged here from the tables and the role's own standing; a role's camp state lasts
// across its logins. The election, worship, challenge, promotion and change of camp are in CampPolitics.cpp.
#include <algorithm>

#include "base/Text.h"
#include "config/tables/Camp.h"
#include "config/tables/Constant.h"
#include "config/tables/Npc.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCampState.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxPk.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Answers camp requests from the config tables and two kinds of state: SandboxCampState, which
// holds both camps' members, notices and leaders, and a CampStanding for each role. Which camp a
// role is in is decided by its camp attribute alone. SandboxCampState::Of fills both sides on
// first use, so handlers reach the camps through it. Joining runs through MoveRole, which settles
// leadership, office and peerage, and InfoFor builds the summary that several replies share. The
// declarations at the end list what is kept of these states.
constexpr int kBrightRow = 120100001;
constexpr int kDarkRow = 120100002;
// These two are rows of the constants table, read through Constant, not the cost and the hour
// themselves.
constexpr int kNoticeCostConstant = 130100009;
constexpr int kRefreshHourConstant = 130100143;
constexpr int kGold = 180111002;  // a dividend of gold coin
// In seconds, so ten minutes.
constexpr int64_t kNoticeCooldown = 600;
constexpr int kNoticeWidest = 80;  // UTF-16 units
// Applied after the sort in Ranking, so the rows cut are the lowest; the role's own row can be
// among them.
constexpr int kMostRows = 200;
constexpr int64_t kDay = 86'400;

// The camps' leaders stand on the square; the camp's lists and its window give each the name of that figure.
constexpr int kBrightLeaderNpc = 240150139;
constexpr int kDarkLeaderNpc = 240150140;

std::string LeaderOf(uint32_t camp) {
  // Any camp other than the bright one gets the dark leader. Without a row for the figure the name
  // is empty.
  const auto npc = ConfigMgr::GetNpcNpcCfg(camp == SandboxCampState::kBright ? kBrightLeaderNpc : kDarkLeaderNpc);
  return npc ? npc->npcName : std::string();
}

// The sandbox's own members of each camp, besides its people of that camp. The first, of the highest office, is the
// leader.
struct Invented {
  const char* name;  // nullptr for the leader, named by the leader on the square
  int level;
  uint32_t fight;
  int officialPlace;  // 1 for the highest office, 0 for none
  int peeragePlace;   // 1 for the lowest peerage
};

// Offices and peerages are given as places in the sorted table rows, not as ids: Sera Lumen has
// the second office from the top and the ninth peerage from the bottom. The leader has to stay
// first, without a name of its own.
constexpr Invented kBrightMembers[] = {
    {nullptr, 70, 42000, 1, 10},       {"Sera Lumen", 66, 36100, 2, 9},       {"Edric Vale", 64, 33800, 3, 8},
    {"Mira Solenne", 61, 30500, 4, 7}, {"Joss Fairweather", 58, 27000, 0, 6}, {"Ansel Brightwater", 55, 24400, 0, 5},
    {"Tamsin Rowe", 52, 21900, 0, 5},  {"Corwen Lark", 47, 18800, 0, 4},      {"Ilse Morrow", 44, 16100, 0, 3},
    {"Pell Harrow", 39, 12700, 0, 3},  {"Wren Castell", 33, 9800, 0, 2},      {"Hale Ashby", 27, 6400, 0, 1}};

constexpr Invented kDarkMembers[] = {
    {nullptr, 71, 43500, 1, 10},        {"Kael Dunmore", 67, 37200, 2, 9}, {"Sable Ainsworth", 63, 32900, 3, 8},
    {"Rook Halloran", 60, 29800, 4, 7}, {"Vesna Thorne", 57, 26300, 0, 6}, {"Dario Black", 54, 23600, 0, 5},
    {"Nyx Carrow", 50, 20100, 0, 5},    {"Grey Wendell", 46, 17400, 0, 4}, {"Liesel Crane", 42, 15000, 0, 3},
    {"Orrin Shade", 37, 11900, 0, 3},   {"Tove Marsh", 31, 8700, 0, 2},    {"Brann Hollow", 25, 5900, 0, 1}};

int ConfigRowOf(uint32_t camp) { return camp == SandboxCampState::kBright ? kBrightRow : kDarkRow; }

// A missing row reads as 0, which makes a notice free and turns the dividend day at midnight UTC.
int Constant(int row) {
  const auto constant = ConfigMgr::GetConstantConstantCfg(row);
  return constant ? constant->constantdata : 0;
}

// The day of the dividend, which turns at the refresh hour.
int64_t DividendDay() {
  // Moving the clock back by the refresh hour makes the day change at that hour. With hour 5, day
  // 10 at 04:00 is 878,400 - 18,000 = 860,400 and still counts as day 9; at 05:00 it is 864,000
  // and counts as day 10.
  const int64_t shifted = SandboxCampState::Now() - Constant(kRefreshHourConstant) * 3600;
  // Rounds down for negative values too: -1 gives day -1, where plain division would give 0 and
  // merge two days.
  return shifted >= 0 ? shifted / kDay : (shifted - kDay + 1) / kDay;
}

// The rows of a camp's offices, highest first, and of its peerages, lowest first.
List<int> OfficesOf(int campRow) {
  List<int> ids;
  for (const auto& row : ConfigMgr::Inst().CampOfficial.configs()) {
    if (row->campPartition == campRow) ids.Add(row->officialId);
  }
  // Sorting by id gives the highest office first only as long as lower ids stand for higher
  // offices; the ranking by office relies on the same order.
  ids.Sort();
  return ids;
}

List<int> PeeragesOf(int campRow) {
  List<int> ids;
  for (const auto& row : ConfigMgr::Inst().CampKnighthood.configs()) {
    if (row->campPartition == campRow) ids.Add(row->knighthoodId);
  }
  // With peerages the order is the reverse: the id rises with the rank, and the ranking by peerage
  // sorts downwards for that reason.
  ids.Sort();
  return ids;
}

// Fills one side with its invented members and then with the sandbox's people of that camp.
void People(CampSide& side, uint32_t camp, std::span<const Invented> invented, SandboxPeople& people) {
  const List<int> offices = OfficesOf(ConfigRowOf(camp));
  const List<int> peerages = PeeragesOf(ConfigRowOf(camp));
  // Each camp numbers its members in a block of its own: camp 1 starts at 781001 and camp 2 at
  // 782001.
  uint64_t id = 780000 + camp * 1000;
  for (const Invented& who : invented) {
    CampMember member;
    member.id = ++id;
    member.name = who.name ? who.name : LeaderOf(camp);
    member.level = who.level;
    member.fight = who.fight;
    // Places count from 1 and the list from 0. Place 0, or a place beyond the table's rows, gives
    // office 0, which means none.
    member.official = who.officialPlace > 0 ? offices.GetOr(who.officialPlace - 1, 0) : 0;
    member.knight = peerages.GetOr(who.peeragePlace - 1, 0);
    side.members.Add(member);
  }
  for (const auto& person : people.All()) {
    if (person->camp != camp) continue;
    CampMember member;
    member.id = person->id;
    member.name = person->name;
    member.level = static_cast<int>(person->level);
    member.fight = person->fightPower;
    // The sandbox's people hold the camp's lowest peerage and no office.
    member.knight = peerages.GetOr(0, 0);
    side.members.Add(member);
  }
  side.leaderName = LeaderOf(camp);
}

// Takes a snapshot of the role as it stands now. The role is not stored among a side's members, so
// its level and fight power cannot go stale there.
CampMember MemberOf(const SandboxRole& role) {
  CampMember member;
  member.id = role.info.playerId();
  member.name = role.info.playername();
  member.level = static_cast<int>(role.Attribute(PlayerAttr::P_LEVEL));
  member.fight = role.Attribute(PlayerAttr::P_FIGHT_POWER);
  member.official = static_cast<int>(role.Attribute(PlayerAttr::P_OFFICIAL));
  member.knight = static_cast<int>(role.Attribute(PlayerAttr::P_KNIGHT));
  return member;
}

// The camp's ranking of that type, with the role among its members.
List<CampMember> Ranking(CampSide& side, const SandboxRole& role, int rankType) {
  // Works on a copy, since the sorting and filtering below must not touch the camp's own list.
  List<CampMember> rows = side.members;
  rows.Add(MemberOf(role));
  switch (rankType) {
    case 2:
      rows.Sort([](const CampMember& a, const CampMember& b) { return a.fight > b.fight; });
      break;
    case 3:
      // This ranking shows office holders only, so a role without an office does not find itself
      // in it.
      rows.RemoveIf([](const CampMember& member) { return member.official == 0; });
      rows.Sort([](const CampMember& a, const CampMember& b) { return a.official < b.official; });
      break;
    case 4:
      rows.Sort([](const CampMember& a, const CampMember& b) { return a.knight > b.knight; });
      break;
    default:
      // Type 1 ranks by level, and fight power decides only between equal levels.
      rows.Sort([](const CampMember& a, const CampMember& b) {
        return a.level != b.level ? a.level > b.level : a.fight > b.fight;
      });
  }
  while (rows.Count() > kMostRows) rows.RemoveLast();
  return rows;
}

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }

}  // namespace

SandboxCampState& SandboxCampState::Of(SandboxServer& server) {
  SandboxCampState& camps = server.State<SandboxCampState>();
  // An empty first side is the mark that nothing has been filled in yet. Once there are members,
  // they and the notices are left as they are.
  if (camps.m_sides[0].members.IsEmpty()) {
    SandboxPeople& people = SandboxPeople::Of(server);
    People(camps.m_sides[0], kBright, kBrightMembers, people);
    People(camps.m_sides[1], kDark, kDarkMembers, people);
    camps.m_sides[0].notice = "Hold the river fords until the next full moon.";
    camps.m_sides[1].notice = "Gather at the old mill when the bell tolls twice.";
  }
  return camps;
}

CampStanding& SandboxCampState::StandingOf(SandboxRole& role) { return role.State<CampStanding>(); }

// A value of 0 means that the role has no camp.
uint32_t SandboxCampState::CampOf(const SandboxRole& role) { return role.Attribute(PlayerAttr::P_CAMP_ID); }

int64_t SandboxCampState::Now() { return Clock::UtcNow().UnixSeconds(); }

SandboxCampState::SandboxCampState() = default;

CampSide& SandboxCampState::Side(uint32_t camp) {
  // Camps are numbered 1 and 2, and anything else throws. Callers therefore test the role's camp
  // first, as a role without one would end up here.
  if (camp != kBright && camp != kDark) throw std::out_of_range("no camp " + std::to_string(camp));
  return m_sides[camp - 1];
}

bool SandboxCampState::Leads(const SandboxRole& role) const {
  const uint32_t camp = CampOf(role);
  // The leader is recognised by role id. The slot holds 0 while one of the camp's own figures
  // leads.
  return (camp == kBright || camp == kDark) && m_leaderRole[camp - 1] == role.info.playerId();
}

void SandboxCampState::MakeLeader(SandboxRole& role) {
  const uint32_t camp = CampOf(role);
  if (camp != kBright && camp != kDark) return;
  // The id gives the right to lead and the name is what clients are shown, so both have to change
  // together.
  m_leaderRole[camp - 1] = role.info.playerId();
  Side(camp).leaderName = role.info.playername();
}

// Compares the stored day number with today's, so the flag falls back by itself at the refresh
// hour and needs no reset.
bool SandboxCampState::DividendTaken(SandboxRole& role) const { return StandingOf(role).dividendDay == DividendDay(); }

std::optional<std::pair<uint32_t, CampMember>> SandboxCampState::Member(uint64_t id, const std::string& name) const {
  for (uint32_t camp = kBright; camp <= kDark; ++camp) {
    for (const CampMember& member : m_sides[camp - 1].members) {
      // The name counts only when the id is 0; with an id given, a matching name alone finds
      // nothing. The bright camp is searched first, and the result is a copy paired with its camp.
      if (member.id == id || (id == 0 && !name.empty() && member.name == name)) return std::pair{camp, member};
    }
  }
  return std::nullopt;
}

CampProtoInfo SandboxCampState::InfoFor(SandboxRole& role) {
  const uint32_t camp = CampOf(role);
  const CampStanding& standing = StandingOf(role);
  CampProtoInfo info;
  info.set_camp_id(static_cast<int>(camp));
  // A role without a camp still gets an info, only without leader name and notice. The test also
  // keeps Side from throwing.
  if (camp == kBright || camp == kDark) {
    info.set_leader_name(Side(camp).leaderName);
    info.set_notice(Side(camp).notice);
  }
  info.set_notice_cd(standing.noticeCd);
  info.set_dividend_flag(DividendTaken(role));
  info.set_change_camp_tick(standing.changeCampTick);
  // Says that no change took place; MoveRole sets it to 1 when the role went from one camp to
  // another.
  info.set_camp_change(0);
  return info;
}

void SandboxCampState::MoveRole(SandboxServer& server, SandboxPeer& client, uint32_t camp, bool changed) {
  SandboxRole& role = Role(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  // Read before JoinCamp, because the old camp cannot be told from the role afterwards.
  const uint32_t before = CampOf(role);
  if (before == kBright || before == kDark) {
    if (m_leaderRole[before - 1] == role.info.playerId()) {
      // A leader who moves gives up the post: the slot goes back to 0 and the name to the figure
      // on the square. Otherwise the old camp would go on showing a leader who has left.
      m_leaderRole[before - 1] = 0;
      Side(before).leaderName = LeaderOf(before);
    }
  }
  // Remembered because joining may change the fighting mode; the client is told of the mode at the
  // end only if it did.
  const uint32_t mode = role.info.pk_mode();
  role.JoinCamp(camp);
  world.SetPlayerAttribute(PlayerAttr::P_CAMP_ID, camp);
  // Office and peerage start again at the new camp's first values, and what the role held before
  // is overwritten. Without a row for the camp both stay as they were.
  if (const auto first = ConfigMgr::GetCampFree_choiceCfg(ConfigRowOf(camp))) {
    world.SetPlayerAttribute(PlayerAttr::P_OFFICIAL, static_cast<uint32_t>(first->initialOfficial));
    world.SetPlayerAttribute(PlayerAttr::P_KNIGHT, static_cast<uint32_t>(first->initiaKnighthood));
  }
  // Built after the attributes are set, so that it shows the new camp.
  CampProtoInfo info = InfoFor(role);
  info.set_camp_change(changed ? 1 : 0);
  client.Send(info);
  if (role.info.pk_mode() != mode) SandboxPk::TellMode(client, role);
}

namespace {

ANSWER(Camp_GetDataReq) {
  SandboxRole& role = Role(server);
  const CampStanding& standing = SandboxCampState::StandingOf(role);
  SandboxCampState& camps = SandboxCampState::Of(server);
  const uint32_t camp = SandboxCampState::CampOf(role);
  Camp_GetDataRsp reply;
  if (camp != SandboxCampState::kBright && camp != SandboxCampState::kDark) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_CAMP_NOT_JOIN_CAMP));
    return client.Send(reply);
  }
  reply.set_retcode(0);
  reply.set_gods_id(standing.godsId);
  for (const auto& god : ConfigMgr::Inst().CampGods.configs()) {
    // Only the gods of the role's own camp are listed.
    if (god->campPartition != ConfigRowOf(camp)) continue;
    CampProtoPrayInfo& entry = reply.pray_info().Emplace();
    entry.set_godId(static_cast<uint32_t>(god->godsId));
    const auto devotion = standing.devotion.find(static_cast<uint32_t>(god->godsId));
    // A god without an entry in the standing is reported with a devotion of 0.
    entry.set_devout(devotion == standing.devotion.end() ? 0 : devotion->second);
  }
  reply.set_dividend_flag(camps.DividendTaken(role));
  reply.set_challenge(standing.challengeWon);
  reply.set_change_camp_tick(standing.changeCampTick);
  reply.set_leader_name(camps.Side(camp).leaderName);
  client.Send(reply);
}

ANSWER(Camp_DestinyIdReq) {
  CampStanding& standing = SandboxCampState::StandingOf(Role(server));
  List<int> destinies;
  for (const auto& row : ConfigMgr::Inst().CampDestiny_choice.configs()) destinies.Add(row->destinyId);
  Camp_DestinyIdRsp reply;
  // With an empty table nothing is drawn, and an earlier draw stays in place.
  if (!destinies.IsEmpty()) {
    // The upper bound is left out, which keeps the index inside the list and makes Range(1, 3)
    // give camp 1 or 2. Each request replaces the previous draw, and joining later judges by the
    // last one.
    standing.destinyId = static_cast<uint32_t>(destinies[Random::Range(0, destinies.Count())]);
    standing.destinyCamp = static_cast<uint32_t>(Random::Range(1, 3));
    reply.set_destinyId(standing.destinyId);
    reply.set_campId(standing.destinyCamp);
  }
  client.Send(reply);
}

ANSWER(Camp_JoinReq) {
  SandboxRole& role = Role(server);
  CampStanding& standing = SandboxCampState::StandingOf(role);
  SandboxCampState& camps = SandboxCampState::Of(server);
  Camp_JoinRsp reply;
  const auto refuse = [&](ERetCode code) {
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  if (SandboxCampState::CampOf(role) != 0) return refuse(ERetCode::RET_CAMP_ALREADY_IN_CAMP);
  uint32_t camp = 0;
  // Types 1 and 2 are the camp numbers themselves; type 3 leaves the choice to destiny.
  if (request.type() == 1 || request.type() == 2) {
    camp = static_cast<uint32_t>(request.type());
  } else if (request.type() == 3) {
    // Destiny chooses: the camp of the last draw, or either.
    camp = standing.destinyCamp != 0 ? standing.destinyCamp : static_cast<uint32_t>(Random::Range(1, 3));
  } else {
    return refuse(ERetCode::RET_CAMP_NOT_EXIST);
  }
  // The destiny's rewards go with the camp it drew, once, and only for the draw the role was shown.
  const bool followsDestiny = standing.destinyId != 0 && camp == standing.destinyCamp &&
                              (request.type() == 3 || request.destinyId() == standing.destinyId);
  // After a draw for camp 2, a request of type 3 earns the reward, and so does type 2 with the
  // drawn destiny id. Type 1 joins camp 1 and earns nothing.
  const uint32_t destiny = followsDestiny ? standing.destinyId : 0;
  // The draw is used up whether it was followed or not, after its id has been copied for the
  // reward below.
  standing.destinyId = 0;
  standing.destinyCamp = 0;
  camps.MoveRole(server, client, camp, false);
  if (const auto row = ConfigMgr::GetCampDestiny_choiceCfg(static_cast<int>(destiny)); destiny != 0 && row) {
    SandboxBag& bag = SandboxBag::Of(server);
    // Ids and numbers are two parallel lists. An id without a matching number gets 0 and is
    // skipped.
    for (int i = 0; i < row->destinyRewardId.Count(); ++i) {
      const int count = row->destinyRewardNumber.GetOr(i, 0);
      if (row->destinyRewardId[i] == 0 || count <= 0) continue;
      ItemProtoInfo item;
      item.set_item_id(static_cast<uint32_t>(row->destinyRewardId[i]));
      item.set_item_num(count);
      item.set_bind(1);
      bag.Gain(server, item);
    }
  }
  reply.set_retcode(0);
  // Taken after the move, so the reply shows the camp just joined.
  reply.set_info(camps.InfoFor(role));
  client.Send(reply);
}

ANSWER(Camp_CampInfoReq) {
  SandboxRole& role = Role(server);
  Camp_CampInfoRsp reply;
  if (SandboxCampState::CampOf(role) == 0) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_CAMP_NOT_JOIN_CAMP));
    return client.Send(reply);
  }
  reply.set_retcode(0);
  reply.set_info(SandboxCampState::Of(server).InfoFor(role));
  client.Send(reply);
}

ANSWER(Camp_RankInfoReq) {
  SandboxRole& role = Role(server);
  const uint32_t camp = SandboxCampState::CampOf(role);
  Camp_RankInfoRsp reply;
  // Set before the checks, so that refusals name the ranking asked for as well.
  reply.set_rank_type(request.rank_type());
  if (camp != SandboxCampState::kBright && camp != SandboxCampState::kDark) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_CAMP_NOT_JOIN_CAMP));
    return client.Send(reply);
  }
  // Without this test an unknown type would fall into Ranking's default and come back as the level
  // ranking.
  if (request.rank_type() < 1 || request.rank_type() > 4) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  reply.set_retcode(0);
  for (const CampMember& member : Ranking(SandboxCampState::Of(server).Side(camp), role, request.rank_type())) {
    CampProtoRankInfo& row = reply.info().Emplace();
    row.set_charid(member.id);
    row.set_name(member.name);
    row.set_level(member.level);
    row.set_fight(member.fight);
    row.set_official(member.official);
    row.set_knight(member.knight);
  }
  client.Send(reply);
}

ANSWER(Camp_HonorInfoReq) {
  Camp_HonorInfoRsp reply;
  reply.set_retcode(SandboxCampState::CampOf(Role(server)) == 0 ? static_cast<int>(ERetCode::RET_CAMP_NOT_JOIN_CAMP)
                                                                : 0);
  client.Send(reply);
}

ANSWER(Camp_PublishNoticeReq) {
  SandboxRole& role = Role(server);
  CampStanding& standing = SandboxCampState::StandingOf(role);
  SandboxCampState& camps = SandboxCampState::Of(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  Camp_PublishNoticeRsp reply;
  // Filled in first so that a refusal also carries the current end of the cooldown; a success
  // overwrites it.
  reply.set_notice_cd(standing.noticeCd);
  const auto refuse = [&](ERetCode code) {
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  // Being leader implies camp 1 or 2, so the call to Side further down does not throw.
  if (!camps.Leads(role)) return refuse(ERetCode::RET_CAMP_LEADER_CAN_PUBLISH_NOTICE);
  const std::string text = std::string(Trim(request.notice()));
  // The text is trimmed first, so one of blanks alone is refused as empty. A length of 80 passes
  // and 81 does not; characters outside the basic plane count as two.
  if (text.empty() || Utf16Length(text) > kNoticeWidest) return refuse(ERetCode::RET_CAMP_NOTICE_LEN_LIMIT);
  const int64_t now = SandboxCampState::Now();
  // noticeCd is the moment the wait ends, in Unix seconds. A notice at 1000 sets it to 1600: 1599
  // is refused and 1600 passes.
  if (static_cast<int64_t>(standing.noticeCd) > now) return refuse(ERetCode::RET_CAMP_NOTICE_CD_LIMIT);
  // A negative cost in the table counts as 0, or publishing would add diamonds.
  const int64_t cost = std::max(Constant(kNoticeCostConstant), 0);
  const int64_t diamonds = world.PlayerAttribute(PlayerAttr::P_DIAMOND);
  if (diamonds < cost) return refuse(ERetCode::RET_DIAMOND_LACK);
  // Paid only after every check has passed, so a refused notice costs nothing.
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, static_cast<uint32_t>(diamonds - cost));
  SandboxSpends::Diamonds(server, static_cast<uint32_t>(cost));
  // The wait is stored with the role, not with the camp.
  standing.noticeCd = static_cast<uint64_t>(now + kNoticeCooldown);
  const uint32_t camp = SandboxCampState::CampOf(role);
  camps.Side(camp).notice = text;
  reply.set_retcode(0);
  reply.set_notice_cd(standing.noticeCd);
  client.Send(reply);
  Camp_BroadNoticeRsp broadcast;
  broadcast.set_notice(text);
  client.Send(broadcast);
}

ANSWER(Camp_DividendReq) {
  SandboxRole& role = Role(server);
  CampStanding& standing = SandboxCampState::StandingOf(role);
  SandboxCampState& camps = SandboxCampState::Of(server);
  Camp_DividendRsp reply;
  const auto refuse = [&](ERetCode code) {
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  if (SandboxCampState::CampOf(role) == 0) return refuse(ERetCode::RET_CAMP_NOT_JOIN_CAMP);
  // Tested before anything is handed out; together with the day stored below it limits the
  // dividend to one per day.
  if (camps.DividendTaken(role)) return refuse(ERetCode::RET_CAMP_PRAY_DEVIDEND_HAS_GOT);
  const auto peerage = ConfigMgr::GetCampKnighthoodCfg(static_cast<int>(role.Attribute(PlayerAttr::P_KNIGHT)));
  if (!peerage) return refuse(ERetCode::RET_CAMP_KNIGHT_LIMIT);
  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxBag& bag = SandboxBag::Of(server);
  for (const auto& share : peerage->dividend) {
    if (share.Id == 0 || share.Number <= 0) continue;
    // Gold is added to the role's attribute and never becomes a stack in the bag.
    if (share.Id == kGold) {
      const uint64_t gold = static_cast<uint64_t>(world.PlayerAttribute(PlayerAttr::P_GOLD)) + share.Number;
      // The sum is made in 64 bits and capped, since a plain 32-bit sum would wrap round to a
      // small amount.
      world.SetPlayerAttribute(PlayerAttr::P_GOLD, static_cast<uint32_t>(std::min<uint64_t>(gold, UINT32_MAX)));
      continue;
    }
    ItemProtoInfo item;
    item.set_item_id(static_cast<uint32_t>(share.Id));
    item.set_item_num(share.Number);
    item.set_bind(1);
    bag.Gain(server, item);
  }
  // The refusals above return before this line, so a role turned away can still claim on the same
  // day.
  standing.dividendDay = DividendDay();
  reply.set_retcode(0);
  client.Send(reply);
  // Sent after the day is stored, so that its dividend flag already reads as taken.
  client.Send(camps.InfoFor(role));
}

// The role leads its camp, as a won challenge makes it.
GM_VERB(campleader, "makes the role the leader of its camp") {
  SandboxRole& role = Role(server);
  // Without a camp MakeLeader would do nothing, so the verb reports the reason instead of a
  // success.
  if (SandboxCampState::CampOf(role) == 0) return static_cast<uint32_t>(ERetCode::RET_CAMP_NOT_JOIN_CAMP);
  SandboxCampState& camps = SandboxCampState::Of(server);
  camps.MakeLeader(role);
  client.Send(camps.InfoFor(role));
  return 0;
}

}  // namespace
}  // namespace kelm

namespace kelm {

// The fields to keep are listed by hand, here and for the records below. A field added to one of
// these types is not kept until it is named here too.
KEEP_ROLE_STATE(CampStanding, &CampStanding::destinyId, &CampStanding::destinyCamp, &CampStanding::noticeCd,
                &CampStanding::dividendDay, &CampStanding::challengeWon, &CampStanding::changeCampTick,
                &CampStanding::devotion, &CampStanding::godsId)
KEEP_RECORD(CampMember, &CampMember::id, &CampMember::name, &CampMember::level, &CampMember::fight,
            &CampMember::official, &CampMember::knight)
KEEP_RECORD(CampSide, &CampSide::leaderName, &CampSide::notice, &CampSide::members)
void Keep(KeptArchive& archive, SandboxCampState& camps) {
  // Members and notices are kept together with the leaders' role ids, so a side's leader name and
  // the id that goes with it stay in step.
  KeepValue(archive, camps.m_sides);
  KeepValue(archive, camps.m_leaderRole);
}

[[maybe_unused]] static const bool kKeptCamps =
    Kept::Declare(KindOf<SandboxCampState, false>("SandboxCampState", "m_sides, m_leaderRole"));

}  // namespace kelm
