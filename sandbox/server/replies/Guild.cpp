// The guilds. The sandbox keeps a few guilds of its people (online and not) and some invented members, the roles
// that join or found one, the applicants who arrive, each guild's notice, conditions, funds, buildings and badge, a
// coup under way, the guild's gold envelope and the envelopes its members sent and grabbed, all across restarts.
// Every request is judged here from the role's membership and the rights of its post.
#include <algorithm>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/GuildBuildings.h"
#include "config/lookups/SensitiveWords.h"
#include "config/tables/Guild.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGuildOfRole.h"
#include "sandbox/server/SandboxGuildRoster.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using ERet = ERetCode;

constexpr int kPageSize = 4;
constexpr int kCharter = 180115031;
// Measured on the trimmed name. A character outside the Basic Multilingual Plane takes two units,
// so seven of them already fill the name.
constexpr int kNameWidest = 14;     // UTF-16 units
constexpr int kNoticeWidest = 120;  // UTF-16 units
// Ids count up from here. The seven guilds of People take 1001 to 1007, and the first one a role
// founds gets 1008. Id 0 is kept free, because P_UNION_ID holds 0 for a role without a guild.
constexpr int kFirstGuildId = 1001;
constexpr uint64_t kFirstInventedId = 790001;
// Stored in the same field as real logout times in Unix seconds, so test for equality with it
// before doing any arithmetic on the field.
constexpr uint64_t kOnline = 1;       // the logout time of a member who is online
constexpr int kJoinAtOnce = 1;        // a guild's join type
constexpr int kJoinWithApproval = 2;  // waits for an officer
constexpr int kConstantRow = 170100001;
constexpr uint64_t kCoupSeconds = 24 * 3600;
// The starter is not added to the answers, so this many other members have to answer.
constexpr int kCoupAnswersNeeded = 2;
constexpr uint64_t kEnvelopeSeconds = 3600;
constexpr int kEnvelopeShares = 10;
constexpr int kEnvelopeGold = 5000;
constexpr int kGoldEnvelope = 1;
// Counted from the moment of sending, not to the end of the calendar day.
constexpr uint64_t kMemberEnvelopeSeconds = 86400;

// These numbers go to the client as they are and are matched with positionType in the post table,
// so they can't be renumbered freely. The guildpost verb also relies on the posts running from
// kPresident to kMember without a gap.
enum Post { kNone = 0, kPresident = 1, kVice = 2, kElder = 3, kElite = 4, kMember = 5 };

// A line in a guild's member list, with the person's data copied in when the line is made. Own
// refreshes name, level and fight power for the playing role; the other lines keep what they were
// given. Coup answers and envelope robbers are stored as copies of such lines, and there the cid
// is what gets compared.
struct GuildMember {
  uint64_t cid = 0;
  std::string name;
  int prof = 1;
  int sex = 1;
  int level = 1;
  uint32_t fight = 0;
  int duty = kMember;
  uint64_t logoutTime = kOnline;
  // The total ever given. Spending lowers useContri and leaves this one as it is.
  uint32_t historyContri = 0;
  uint32_t weekContri = 0;
  uint32_t useContri = 0;
};

// An envelope that a member sent, or a share that a member grabbed.
struct GuildEnvelopeRecord {
  // The one who acted: the sender in a guild's sent list, the grabber in its grabbed list. The
  // time is in Unix seconds and drives the daily limit and the seven-day count.
  uint64_t cid = 0;
  int supplyId = 0;  // of a sent one
  int redType = 0;   // of a grabbed one
  std::string from;
  int money = 0;
  uint64_t time = 0;
};

// Someone waiting for an officer's decision, with the data as it was when applying. If admitted,
// the new member line is filled from this copy, so a level gained while waiting doesn't show in it
// at first.
struct GuildApplicant {
  int index = 0;
  uint64_t cid = 0;
  std::string name;
  int prof = 1;
  int level = 1;
  uint32_t fight = 0;
};

// All that is kept about one guild. The requests below find it through Own or SandboxGuilds and
// change it in place. Two parts run on a clock without any timer: a coup is ended by ExpireCoup
// and the gold envelope replaced by RenewEnvelope, both at the moment somebody looks at them.
struct SandboxGuild {
  uint32_t id = 0;
  std::string name;
  int icon = 0;
  int level = 1;
  uint32_t camp = 1;
  std::string notice;
  int levLimit = 1;
  int joinType = kJoinAtOnce;
  // Building levels and the guild's funds. The guild's own level is stored apart from it, and
  // Union_UpgradeReq keeps the two in step.
  UnionMgrProto mgr;
  List<GuildMember> members;
  List<GuildApplicant> applicants;
  // Grows with each application and is not turned back when applicants leave the list, so an index
  // in an officer's request can't come to mean a later applicant.
  int nextIndex = 1;
  // The coup under way: who started it and when, and who answered.
  uint64_t coupStarter = 0;
  // Means something only while coupStarter is not 0; ending a coup leaves the old time standing.
  uint64_t coupStartedAt = 0;
  List<GuildMember> coupAnswers;
  // The guild's gold envelope: its shares taken, the best share, who grabbed and when it ends.
  int envelopeTaken = 0;
  // Gold handed out so far from the present envelope, where envelopeTaken counts the shares. Both
  // are needed to divide what is left.
  int envelopeGiven = 0;
  std::string envelopeBest;
  int envelopeBestCount = 0;
  uint64_t envelopeEndsAt = 0;
  List<GuildMember> envelopeRobbers;
  List<GuildEnvelopeRecord> sent;
  List<GuildEnvelopeRecord> grabbed;

  // Gives a pointer into the stored list, not a copy, so a change made through it is a change to
  // the guild. It is null when nobody there has that id.
  GuildMember* Member(uint64_t cid) {
    const int place = members.FindIndex([&](const GuildMember& member) { return member.cid == cid; });
    return place >= 0 ? &members[place] : nullptr;
  }
  // Falls back to the first member when no one holds the post of leader. An empty list has no
  // first member either, so the guild needs at least one; RosterOf asks for that before it calls
  // this.
  const GuildMember& Leader() const {
    const int place = members.FindIndex([](const GuildMember& member) { return member.duty == kPresident; });
    return members[std::max(place, 0)];
  }
};

// An envelope that a member sent to the guild: the guild is told, and each member may grab one share of it from the
// chat's link until its shares are gone or its day is over. Kept apart from the guilds, beside them.
struct MemberEnvelope {
  // The guild is referred to by id, so an envelope holds no pointer into the guild list. Readers
  // compare this id with the role's present guild.
  uint32_t guildId = 0;
  uint64_t senderCid = 0;
  std::string senderName;
  int supplyId = 0;
  int redType = 0;
  int total = 0;
  int given = 0;
  // Serves as the count of shares taken as well as the list of who has had one, so there is no
  // separate counter to keep in step.
  List<uint64_t> robbers;
  uint64_t endsAt = 0;
};

struct SandboxMemberEnvelopes {
  List<MemberEnvelope> envelopes;
};

UnionMemberRedProto MemberRedOf(const MemberEnvelope& envelope) {
  UnionMemberRedProto red;
  red.set_cid(envelope.senderCid);
  red.set_name(envelope.senderName);
  red.set_supply_id(envelope.supplyId);
  return red;
}

// The one list of guilds on the server, with the counters that number guilds and invented members.
// Code reaches it through Of, which fills it the first time. Membership is stored nowhere else as
// a list: whether a role is in a guild is answered by searching the members, and P_UNION_ID merely
// repeats the result.
class SandboxGuilds {
 public:
  // The peopled flag is kept along with the guilds, so after a restart the saved guilds are used
  // and the starting ones are not added a second time.
  static SandboxGuilds& Of(SandboxServer& server) {
    SandboxGuilds& guilds = server.State<SandboxGuilds>();
    if (!guilds.peopled) guilds.People(SandboxPeople::Of(server));
    return guilds;
  }

  SandboxGuild* Find(uint32_t id) {
    const int place = guilds.FindIndex([&](const SandboxGuild& guild) { return guild.id == id; });
    return place >= 0 ? &guilds[place] : nullptr;
  }
  // Returns the first guild that lists the id. The requests rely on a person being in one guild at
  // most, which is why founding, joining and admitting all look here before they add a line.
  SandboxGuild* OfMember(uint64_t cid) {
    const int place = guilds.FindIndex([&](const SandboxGuild& guild) {
      return guild.members.Exists([&](const GuildMember& member) { return member.cid == cid; });
    });
    return place >= 0 ? &guilds[place] : nullptr;
  }
  // Compares the names exactly, so letters in another case make another name. The search in
  // Union_QueryReq ignores case.
  bool NameTaken(const std::string& name) const {
    return guilds.Exists([&](const SandboxGuild& guild) { return guild.name == name; });
  }
  // Leaves the guild at level 1, open to anybody from level 1 at once, with 1000 in its funds. It
  // has no members yet: the caller must add the leader before anything asks for Leader.
  SandboxGuild& Found(const std::string& name, int icon, uint32_t camp) {
    SandboxGuild& guild = guilds.Emplace();
    guild.id = nextId++;
    guild.name = name;
    guild.icon = icon;
    guild.camp = camp;
    guild.mgr = Buildings(1, 1000);
    return guild;
  }
  // Pointers and references to the guild are dead after this, including those in a Membership
  // taken earlier.
  void Dissolve(uint32_t id) {
    guilds.RemoveIf([&](const SandboxGuild& guild) { return guild.id == id; });
  }

  List<SandboxGuild> guilds;
  uint32_t nextId = kFirstGuildId;
  uint64_t nextInventedId = kFirstInventedId;
  bool peopled = false;

 private:
  // Building levels that suit a guild's level. At level 2 the hall and vault are at 2, the shop,
  // warehouse, magic and altar at 1, the college and escort still at 0, and the charge is 100. A
  // building at 0 can't be upgraded by request.
  static UnionMgrProto Buildings(int level, uint64_t money) {
    UnionMgrProto mgr;
    mgr.set_hall_lev(level);
    mgr.set_vault_lev(level);
    mgr.set_shop_lev(1);
    mgr.set_warehouse_lev(1);
    mgr.set_magic_lev(level > 1 ? 1 : 0);
    mgr.set_altar_lev(level > 1 ? 1 : 0);
    mgr.set_college_lev(level > 2 ? 1 : 0);
    mgr.set_escort_lev(level > 2 ? 1 : 0);
    mgr.set_money(money);
    mgr.set_charge(static_cast<uint32_t>(50 * level));
    return mgr;
  }

  struct Seed {
    const char* name;
    int icon;
    int level;
    uint32_t camp;
    int levLimit;
    int joinType;
    const char* notice;
    uint64_t money;
    const char* leader;  // one of the people, or an invented member
  };

  // Adds a member who is not one of SandboxPeople, under the next free invented id. An offlineFor
  // of 0 means online; any other value is the number of seconds since the member left.
  void Invent(SandboxGuild& guild, const char* name, int level, uint32_t fight, int duty, uint64_t offlineFor) {
    const uint64_t now = static_cast<uint64_t>(Clock::UtcNow().UnixSeconds());
    GuildMember member;
    member.cid = nextInventedId++;
    member.name = name;
    // Spreads the professions over 1 to 5 by id: 790001 leaves 1 when divided by 5 and gets
    // profession 2.
    member.prof = static_cast<int>(member.cid % 5) + 1;
    member.level = level;
    member.fight = fight;
    member.duty = duty;
    member.logoutTime = offlineFor == 0 ? kOnline : now - offlineFor;
    // What a member of long standing has given the guild.
    member.historyContri = fight / 10;
    // With a fight power of 6200 the member has given 620 in all and 62 this week, and has 310
    // left to spend.
    member.weekContri = fight / 100;
    member.useContri = fight / 20;
    guild.members.Add(member);
  }

  // Builds the starting guilds in two passes over their members: first the people who name the
  // guild as theirs, then invented ones to fill the ranks.
  void People(SandboxPeople& people) {
    peopled = true;
    static constexpr Seed kSeeds[] = {
        {"Riverwatch", 7, 2, 1, 10, kJoinWithApproval, "We keep the fords. Ask, and an officer will answer.", 4800,
         "Lina Holt"},
        {"Iron Oath", 12, 3, 2, 20, kJoinAtOnce, "Oaths are iron here.", 15000, "Ben Alder"},
        {"Emberfall", 3, 4, 1, 60, kJoinAtOnce, "Veterans only.", 30000, "Corwen Ash"},
        {"Greenhollow", 18, 1, 1, 1, kJoinAtOnce, "Everyone is welcome in the hollow.", 1500, "Pell Harrow"},
        {"Stormcrows", 25, 2, 1, 15, kJoinWithApproval, "Fly with the storm.", 5000, "Wren Castell"},
        {"Duskmarch", 33, 1, 2, 1, kJoinAtOnce, "Night roads, old friends.", 1200, "Tove Marsh"},
        {"Saltreach", 41, 1, 1, 5, kJoinAtOnce, "Traders of the coast road.", 2500, "Hale Ashby"},
    };
    for (const Seed& seed : kSeeds) {
      SandboxGuild& guild = guilds.Emplace();
      guild.id = nextId++;
      guild.name = seed.name;
      guild.icon = seed.icon;
      guild.level = seed.level;
      guild.camp = seed.camp;
      guild.levLimit = seed.levLimit;
      guild.joinType = seed.joinType;
      guild.notice = seed.notice;
      guild.mgr = Buildings(seed.level, seed.money);
      for (const Ptr<SandboxPerson>& person : people.All()) {
        // The person's own guildName decides the membership, so a person who names none of these
        // guilds ends up in no list.
        if (person->guildName != seed.name) continue;
        GuildMember member;
        member.cid = person->id;
        member.name = person->name;
        member.prof = person->profession;
        member.sex = person->sex;
        member.level = static_cast<int>(person->level);
        member.fight = person->fightPower;
        member.duty = person->name == std::string(seed.leader) ? kPresident : kMember;
        member.logoutTime = person->online ? kOnline : person->offlineTime;
        guild.members.Add(member);
      }
      // The seed's leader may not be among the people found above. Then one is invented under that
      // name, so that every starting guild has a leader. For a guild of level 2 that leader is
      // level 50 with a fight power of 13000.
      if (!guild.members.Exists([](const GuildMember& member) { return member.duty == kPresident; })) {
        Invent(guild, seed.leader, 40 + seed.level * 5, 9000 + 2000 * static_cast<uint32_t>(seed.level), kPresident, 0);
      }
      // The same five names go into each guild, but with new ids. A name alone therefore doesn't
      // tell which guild a member belongs to, and the verbs that take a name search inside one
      // guild.
      Invent(guild, "Mira Solenne", 30, 6200, kElder, 5 * 3600);
      Invent(guild, "Joss Fairweather", 26, 4100, kMember, 2 * 86400);
      Invent(guild, "Tamsin Reeve", 33, 6900, kVice, 3 * 3600);
      Invent(guild, "Oren Blackwood", 24, 3800, kElite, 40 * 60);
      Invent(guild, "Wil Ashcombe", 19, 2100, kMember, 3 * 86400);
    }
  }
};

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }
uint64_t RoleId(SandboxServer& server) { return Role(server).info.playerId(); }
uint64_t Now() { return static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()); }

// Builds a reply of the given type that carries nothing but a code. It works for any message with
// set_retcode, and the requests below use it for refusals and for plain successes alike.
template <class T>
T WithCode(ERet code) {
  T reply;
  reply.set_retcode(static_cast<int>(code));
  return reply;
}

// Makes a fresh member line from the role's present attributes. The fields not set here keep their
// defaults: online, and without any contribution, so whoever leaves a guild and joins another
// starts from 0.
GuildMember MemberOf(const SandboxRole& role, int duty) {
  GuildMember member;
  member.cid = role.info.playerId();
  member.name = role.info.playername();
  member.prof = static_cast<int>(role.Attribute(PlayerAttr::P_PROF));
  member.sex = static_cast<int>(role.Attribute(PlayerAttr::P_GENDER));
  member.level = static_cast<int>(role.Attribute(PlayerAttr::P_LEVEL));
  member.fight = role.Attribute(PlayerAttr::P_FIGHT_POWER);
  member.duty = duty;
  return member;
}

// Levels count from 1 and the table's list from 0, so level 1 reads entry 0. A missing row or a
// level beyond the list gives 0, and a guild with a limit of 0 takes nobody.
int MemberLimit(int level) {
  const auto constant = ConfigMgr::GetGuildConstantCfg(170100001);
  if (!constant || !constant->guildLevel.HasIndex(level - 1)) return 0;
  return constant->guildLevel[level - 1].member;
}

// Whether that post holds the right of the post table's column.
template <int GuildPositionConfig::* Right>
bool PostMay(int duty) {
  // The column is a template argument, so one function serves every right in the table. A post
  // without a row has no rights, and a column grants its right with the value 1 alone.
  const auto row = ConfigMgr::Inst().GuildPosition.configs().FirstWhere(
      [&](const GuildPositionConfig& position) { return position.positionType == duty; });
  return row && (*row).*Right == 1;
}

// The guild's line as lists, the hall and the login show it. The value inside appliedBy isn't
// read: that there is one at all sets the apply mark. Member count and total fight power are
// worked out anew on each call, so they can't lag behind the list.
UnionProto InfoOf(const SandboxGuild& guild, const std::optional<uint32_t>& appliedBy = std::nullopt) {
  UnionProto info;
  info.set_union_id(guild.id);
  info.set_name(guild.name);
  info.set_icon_id(guild.icon);
  info.set_leader_name(guild.Leader().name);
  info.set_leader_cid(guild.Leader().cid);
  info.set_level(guild.level);
  info.set_cur_count(guild.members.Count());
  // Added up in 64 bits, because the fight powers of many members can exceed what a single 32-bit
  // value holds.
  uint64_t fight = 0;
  for (const GuildMember& member : guild.members) fight += member.fight;
  info.set_fight(fight);
  info.set_notice(guild.notice);
  info.set_lev_limit(guild.levLimit);
  info.set_join_type(guild.joinType);
  info.set_camp_id(static_cast<int>(guild.camp));
  info.set_apply(appliedBy ? 1 : 0);
  return info;
}

bool Applied(const SandboxGuild& guild, uint64_t cid) {
  return guild.applicants.Exists([&](const GuildApplicant& applicant) { return applicant.cid == cid; });
}

UnionListPageProto PageOf(const List<SandboxGuild*>& found, int pageIndex, uint64_t cid) {
  UnionListPageProto page;
  // Rounds up: 7 guilds make (7 + 3) / 4 = 2 pages. No guilds at all still make one empty page,
  // which gives the clamp below a valid range.
  const int total = std::max(1, (found.Count() + kPageSize - 1) / kPageSize);
  const int index = std::clamp(pageIndex, 1, total);
  page.set_page_total(total);
  page.set_page_index(index);
  // Page numbers start at 1. Page 2 of 7 guilds covers entries 4 to 6, where the min stops the
  // loop before the page is full.
  for (int i = (index - 1) * kPageSize; i < std::min(found.Count(), index * kPageSize); ++i) {
    const bool applied = Applied(*found[i], cid);
    page.mutable_lst().union_lst().Add(InfoOf(*found[i], applied ? std::optional<uint32_t>(1) : std::nullopt));
  }
  return page;
}

// The role's membership as the sync and the login carry it, and as its attributes hold it.
void SendSync(SandboxServer& server, SandboxPeer& client) {
  // Call this after anything that changes the role's guild, post or contribution. Without a guild
  // the sync goes out with its fields unset.
  SandboxRole& role = Role(server);
  SandboxGuild* guild = SandboxGuilds::Of(server).OfMember(RoleId(server));
  Union_SyncInfoRsp sync;
  if (guild) {
    // Can't be null here: OfMember found this guild by the very same id.
    const GuildMember* self = guild->Member(RoleId(server));
    sync.set_union_id(guild->id);
    sync.set_union_name(guild->name);
    sync.set_union_duty(self->duty);
    sync.set_history_contri(static_cast<int>(self->historyContri));
    sync.set_can_use_contri(static_cast<int>(self->useContri));
    sync.set_union_icon(guild->icon);
  }
  // The attribute is the client's second record of the membership, and is told whenever the membership changes.
  if (role.Attribute(PlayerAttr::P_UNION_ID) != (guild ? guild->id : 0)) {
    // Set before the sync is sent, and only when it differs, so a change of post or contribution
    // alone doesn't touch the attribute.
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_UNION_ID, guild ? guild->id : 0);
  }
  client.Send(sync);
}

// Fills two lists in one walk over the members: those online, and the vice-presidents with a mark
// for online or not. A vice-president who is online appears in both.
void SendHall(SandboxServer& server, SandboxPeer& client, SandboxGuild& guild) {
  Union_HallRsp hall;
  hall.mutable_info() = InfoOf(guild);
  hall.mutable_mgr() = guild.mgr;
  for (const GuildMember& member : guild.members) {
    const bool self = member.cid == RoleId(server);
    // The playing role counts as online whatever its line says, since it is the one asking.
    if (member.logoutTime == kOnline || self) {
      UnionOnlineInfoProto& online = hall.mutable_online().online_lst().Emplace();
      online.set_cid(member.cid);
      online.set_name(member.name);
      online.set_level(member.level);
      online.set_fight(member.fight);
      online.set_duty(member.duty);
      online.set_prof(member.prof);
      online.set_sex(member.sex);
    }
    if (member.duty == kVice) {
      UnionViceSimpleProto& vice = hall.mutable_vice().vice_info().Emplace();
      vice.set_cid(member.cid);
      vice.set_name(member.name);
      vice.set_state(member.logoutTime == kOnline ? 1 : 0);
    }
  }
  client.Send(hall);
}

// The role's own guild and its line there, or the refusal that says the role has none.
struct Membership {
  // Both pointers lead into the stored lists, so writing through them changes the guild itself.
  // They are set together or are both null, and the requests therefore test just one of them.
  // Don't use them after the guild is dissolved or the role's line removed.
  SandboxGuild* guild = nullptr;
  GuildMember* self = nullptr;
};

// The playing role's own line follows the role, so that a name, a level or a fight power changed since the joining
// shows at once in every list and in the guild's total.
Membership Own(SandboxServer& server) {
  Membership own;
  own.guild = SandboxGuilds::Of(server).OfMember(RoleId(server));
  if (own.guild) own.self = own.guild->Member(RoleId(server));
  // This makes Own more than a lookup: calling it writes to the member list. Profession, sex, post
  // and contributions are not refreshed here.
  if (own.self) {
    const SandboxRole& role = Role(server);
    own.self->name = role.info.playername();
    own.self->level = static_cast<int>(role.Attribute(PlayerAttr::P_LEVEL));
    own.self->fight = role.Attribute(PlayerAttr::P_FIGHT_POWER);
  }
  return own;
}

// The caller must have made sure that the role has no guild and that this one has room, for
// nothing is checked here.
void Join(SandboxServer& server, SandboxPeer& client, SandboxGuild& guild) {
  // Open applications are withdrawn everywhere, the joined guild included. Otherwise an officer
  // elsewhere would still see the role in the list.
  for (SandboxGuild& other : SandboxGuilds::Of(server).guilds) {
    other.applicants.RemoveIf([&](const GuildApplicant& applicant) { return applicant.cid == RoleId(server); });
  }
  guild.members.Add(MemberOf(Role(server), kMember));
  SendSync(server, client);
}

// --- Entering the game: the guild opens to every role, then come the login sync and the membership.

AFTER(EnterGame) {
  // Runs after the game's own handling of the entry. If the role now playing is not the one asked
  // for, that entry did not take place and nothing is sent.
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role || role->info.playerId() != request.charId()) return;
  FunctionUnlockNotify open;
  open.mutable_data().set_functionId(static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_UNION));
  open.mutable_data().set_isUnlock(true);
  client.Send(open);
  const Membership own = Own(server);
  Union_SyncLoginRsp login;
  if (own.guild) {
    login.set_duty(own.self->duty);
    login.mutable_info() = InfoOf(*own.guild);
    login.mutable_mgr() = own.guild->mgr;
    login.set_union_icon(own.guild->icon);
    login.set_history_contri(static_cast<int>(own.self->historyContri));
    login.set_can_use_contri(static_cast<int>(own.self->useContri));
    // The members' envelopes that are still there for the role to grab.
    for (const MemberEnvelope& envelope : server.State<SandboxMemberEnvelopes>().envelopes) {
      // Skips envelopes of other guilds, those whose time is up, those with no share left and
      // those the role has had a share of. These are the same tests that Union_RobMemRedReq
      // applies, so what is listed here can be grabbed.
      if (envelope.guildId != own.guild->id || envelope.endsAt <= Now() ||
          envelope.robbers.Count() >= kEnvelopeShares || envelope.robbers.Contains(own.self->cid)) {
        continue;
      }
      login.mutable_red().all_red().Add(MemberRedOf(envelope));
    }
  }
  client.Send(login);
  SendSync(server, client);
}

// --- The list and searches.

ANSWER(Union_ListReq) {
  Own(server);  // brings the own guild's total up to date
  List<SandboxGuild*> all;
  // Guilds of both camps are listed in the order they were made. Camp and level are judged when
  // the role asks to join.
  for (SandboxGuild& guild : SandboxGuilds::Of(server).guilds) all.Add(&guild);
  Union_ListRsp reply;
  reply.mutable_page_info() = PageOf(all, request.page_index(), RoleId(server));
  client.Send(reply);
}

// A search finds every guild whose name holds what was typed, in any case.
ANSWER(Union_QueryReq) {
  List<SandboxGuild*> found;
  const std::string sought = ToLower(request.union_name());
  for (SandboxGuild& guild : SandboxGuilds::Of(server).guilds) {
    // An empty text is contained in every name, so without the first test a blank search would
    // list all guilds.
    if (!sought.empty() && Contains(ToLower(guild.name), sought)) found.Add(&guild);
  }
  Union_QueryRsp reply;
  UnionListPageProto page = PageOf(found, request.page_index(), RoleId(server));
  // PageOf reports page 1 of 1 for an empty list; a search without a hit is told as page 0 of 0
  // instead.
  if (found.IsEmpty()) page.set_page_total(0), page.set_page_index(0);
  reply.mutable_page_info() = page;
  client.Send(reply);
}

// --- Founding, joining and leaving.

ANSWER(Union_CreateReq) {
  SandboxGuilds& guilds = SandboxGuilds::Of(server);
  SandboxRole& role = Role(server);
  const auto answer = [&](ERet code) { client.Send(WithCode<Union_CreateRsp>(code)); };
  // All the tests come before the charter is taken, so a refusal costs the role nothing.
  if (Own(server).guild) return answer(ERet::RET_UNION_ALREADY_JOIN);
  const std::string name = Trim(request.name());
  if (name.empty() || Utf16Length(name) > kNameWidest) return answer(ERet::RET_UNION_NAME_LEN_LIMIT);
  if (!Utility::IsCleanName(name)) return answer(ERet::RET_LOGIN_CHARACTER_ILLEGAL);
  if (Utf16Length(request.notice()) > kNoticeWidest) return answer(ERet::RET_UNION_NOTICE_LEN_LIMIT);
  if (guilds.NameTaken(name)) return answer(ERet::RET_UNION_NAME_ALREAY_EXISTS);
  if (request.icon_id() < 0 || request.icon_id() >= 100) return answer(ERet::RET_UNION_SET_PARAM_ERROR);
  // The guild takes over its founder's camp and Union_JoinReq compares camps, so a role that has
  // chosen none can't found one.
  if (role.Attribute(PlayerAttr::P_CAMP_ID) == 0) return answer(ERet::RET_UNION_NOT_SAME_CAMP);
  SandboxBag& bag = SandboxBag::Of(server);
  if (bag.Held(kCharter) < 1) return answer(ERet::RET_UNION_CREATE_ITEM_LACK);
  bag.Take(server, kCharter, 1);
  SandboxGuild& guild = guilds.Found(name, request.icon_id(), role.Attribute(PlayerAttr::P_CAMP_ID));
  guild.notice = request.notice();
  // Does what Join does for a role that enters a guild: the founder's applications elsewhere are
  // withdrawn.
  for (SandboxGuild& other : guilds.guilds) {
    other.applicants.RemoveIf([&](const GuildApplicant& applicant) { return applicant.cid == RoleId(server); });
  }
  guild.members.Add(MemberOf(role, kPresident));
  answer(ERet::RET_SUCCESS);
  // Sent after the success code, so the client hears that the founding worked before its
  // membership changes.
  SendSync(server, client);
}

// First gathers the guilds that are meant, then either joins one of them or applies to all. An
// empty id list means any guild that fits. One guild that can't be joined refuses a whole list of
// ids, and nothing has been changed by then.
ANSWER(Union_JoinReq) {
  SandboxGuilds& guilds = SandboxGuilds::Of(server);
  SandboxRole& role = Role(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_JoinRsp>(code)); };
  if (Own(server).guild) return refuse(ERet::RET_UNION_ALREADY_JOIN);
  const uint32_t camp = role.Attribute(PlayerAttr::P_CAMP_ID);
  const int level = static_cast<int>(role.Attribute(PlayerAttr::P_LEVEL));
  List<SandboxGuild*> wanted;
  // Without ids, guilds of the other camp, full ones and those that ask for a higher level are
  // passed over silently. The refusal comes only if none is left.
  if (request.union_id().IsEmpty()) {
    for (SandboxGuild& guild : guilds.guilds) {
      if (guild.camp == camp && guild.levLimit <= level && guild.members.Count() < MemberLimit(guild.level)) {
        wanted.Add(&guild);
      }
    }
    if (wanted.IsEmpty()) return refuse(ERet::RET_UNION_HAS_NO_CAN_JOIN_UNION);
  } else {
    for (const uint32_t id : request.union_id()) {
      SandboxGuild* guild = guilds.Find(id);
      if (!guild) return refuse(ERet::RET_UNION_NOT_EXISTS);
      if (guild->camp != camp) return refuse(ERet::RET_UNION_NOT_SAME_CAMP);
      if (guild->levLimit > level) return refuse(ERet::RET_UNION_LEVEL_LACK);
      if (guild->members.Count() >= MemberLimit(guild->level)) return refuse(ERet::RET_UNION_MEMBER_COUNT_LIMIT);
      if (Applied(*guild, RoleId(server))) return refuse(ERet::RET_UNION_ALREDAY_APPLY);
      wanted.Add(guild);
    }
  }
  Union_JoinRsp reply;
  // A guild that admits at once goes before any application, and the first such guild wins. If the
  // list holds one that needs approval and then an open one, the role joins the open one and
  // applies nowhere.
  for (SandboxGuild* guild : wanted) {
    if (guild->joinType == kJoinAtOnce) {
      Join(server, client, *guild);
      reply.set_join_union_id(guild->id);
      return client.Send(reply);
    }
  }
  // Reached only if every wanted guild needs approval. The reply names the guilds applied to, and
  // leaves join_union_id unset.
  for (SandboxGuild* guild : wanted) {
    GuildApplicant applicant;
    applicant.index = guild->nextIndex++;
    applicant.cid = RoleId(server);
    applicant.name = role.info.playername();
    applicant.prof = static_cast<int>(role.Attribute(PlayerAttr::P_PROF));
    applicant.level = level;
    applicant.fight = role.Attribute(PlayerAttr::P_FIGHT_POWER);
    guild->applicants.Add(applicant);
    reply.union_id().Add(guild->id);
  }
  client.Send(reply);
}

// The leader has to hand over or dissolve the guild first, so quitting can't leave it without a
// leader.
ANSWER(Union_QuitReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_QuitRsp>(ERet::RET_UNION_NOT_JOIN));
  if (own.self->duty == kPresident) return client.Send(WithCode<Union_QuitRsp>(ERet::RET_UNION_LEADER_CAN_NOT_EXIT));
  // The role's line is gone after this, and own.self must not be used any more. Its contributions
  // go with it.
  own.guild->members.RemoveIf([&](const GuildMember& member) { return member.cid == RoleId(server); });
  client.Send(Union_QuitRsp());
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_UNION_ID, 0);
}

ANSWER(Union_DismissReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_DismissRsp>(ERet::RET_UNION_NOT_JOIN));
  if (own.self->duty != kPresident) return client.Send(WithCode<Union_DismissRsp>(ERet::RET_UNION_NOT_LEADER));
  // The id is handed over by value, so it outlives the guild it was read from. Nothing below may
  // touch own again.
  SandboxGuilds::Of(server).Dissolve(own.guild->id);
  client.Send(Union_DismissRsp());
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_UNION_ID, 0);
  // Every member hears that the guild is gone, its leader too.
  client.Send(Union_NotifyDismiss());
}

// --- The hall and its notice.

ANSWER(Union_HallReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_HallRsp>(ERet::RET_UNION_NOT_JOIN));
  SendHall(server, client, *own.guild);
}

ANSWER(Union_EditNoticeReq) {
  const Membership own = Own(server);
  const auto answer = [&](ERet code) { client.Send(WithCode<Union_EditNoticeRsp>(code)); };
  if (!own.guild) return answer(ERet::RET_UNION_NOT_JOIN);
  // Rights come from the post table and not from the post's number, so a change in the table
  // changes who may edit.
  if (!PostMay<&GuildPositionConfig::announcementEditing>(own.self->duty))
    return answer(ERet::RET_UNION_HAS_NO_PERMISSION);
  if (Utf16Length(request.notice()) > kNoticeWidest) return answer(ERet::RET_UNION_NOTICE_LEN_LIMIT);
  own.guild->notice = request.notice();
  answer(ERet::RET_SUCCESS);
}

ANSWER(Union_SetConditionReq) {
  const Membership own = Own(server);
  const auto answer = [&](ERet code) { client.Send(WithCode<Union_SetConditionRsp>(code)); };
  if (!own.guild) return answer(ERet::RET_UNION_NOT_JOIN);
  if (!PostMay<&GuildPositionConfig::joinCondition>(own.self->duty)) return answer(ERet::RET_UNION_HAS_NO_PERMISSION);
  // A level of 0 is accepted and lets everyone in. There is no upper bound on it, but the join
  // type must be one of the two known ones.
  if (request.level() < 0 || (request.type() != kJoinAtOnce && request.type() != kJoinWithApproval))
    return answer(ERet::RET_UNION_SET_PARAM_ERROR);
  own.guild->levLimit = request.level();
  own.guild->joinType = request.type();
  answer(ERet::RET_SUCCESS);
}

// --- Members, the online ones and applicants.

ANSWER(Union_MemberListReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_MemberListRsp>(ERet::RET_UNION_NOT_JOIN));
  Union_MemberListRsp reply;
  for (const GuildMember& member : own.guild->members) {
    UnionMemInfoProto& line = reply.mutable_member_lst().mem_lst().Emplace();
    line.set_cid(member.cid);
    line.set_name(member.name);
    line.set_prof(member.prof);
    line.set_level(member.level);
    line.set_fight(member.fight);
    line.set_duty(member.duty);
    // The role that asks is shown as online whatever time its line holds, as in the hall.
    line.set_logout_time(member.cid == RoleId(server) ? kOnline : member.logoutTime);
    line.set_history_contri(member.historyContri);
    line.set_week_contri(member.weekContri);
    line.set_use_contri(member.useContri);
    line.set_sex(member.sex);
  }
  client.Send(reply);
}

ANSWER(Union_OnlineMemberReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_OnlineMemberRsp>(ERet::RET_UNION_NOT_JOIN));
  Union_OnlineMemberRsp reply;
  for (const GuildMember& member : own.guild->members) {
    // Leaves the asking role out, while the hall's own online list contains it.
    if (member.logoutTime != kOnline || member.cid == RoleId(server)) continue;
    UnionOnlineInfoProto& online = reply.mutable_online().online_lst().Emplace();
    online.set_cid(member.cid);
    online.set_name(member.name);
    online.set_level(member.level);
    online.set_fight(member.fight);
    online.set_duty(member.duty);
    online.set_prof(member.prof);
    online.set_sex(member.sex);
  }
  client.Send(reply);
}

ANSWER(Union_ApplyListReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_ApplyListRsp>(ERet::RET_UNION_NOT_JOIN));
  // Whoever may admit newcomers may also see who is waiting; the same right guards accepting and
  // clearing.
  if (!PostMay<&GuildPositionConfig::admitNewcomer>(own.self->duty)) {
    return client.Send(WithCode<Union_ApplyListRsp>(ERet::RET_UNION_HAS_NO_PERMISSION));
  }
  Union_ApplyListRsp reply;
  for (const GuildApplicant& applicant : own.guild->applicants) {
    UnionApplyProto& line = reply.mutable_apply().app_lst().Emplace();
    line.set_index(applicant.index);
    line.set_cid(applicant.cid);
    line.set_name(applicant.name);
    line.set_prof(applicant.prof);
    line.set_level(applicant.level);
    line.set_fight(applicant.fight);
  }
  client.Send(reply);
}

// --- Invitations.

ANSWER(UnionInviteReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<UnionInviteRsp>(ERet::RET_UNION_NOT_JOIN));
  const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(request.invite_cid());
  // Only one of the sandbox's people who is online can be invited; an unknown id gets the same
  // answer as somebody offline.
  if (!person || !person->online) return client.Send(WithCode<UnionInviteRsp>(ERet::RET_UNION_OTHER_NOT_JOIN));
  // Two sources are asked: the guild lists, and the guild that the person names. A person admitted
  // by an officer is in a list without guildName being changed here.
  if (SandboxGuilds::Of(server).OfMember(person->id) || !person->guildName.empty()) {
    return client.Send(WithCode<UnionInviteRsp>(ERet::RET_UNION_OTHER_ALREDY_JOIN));
  }
  client.Send(UnionInviteRsp());
}

// --- Running the guild: applicants, posts, hand-over, upgrades and the badge.

// The places of each post at the guild's level.
int PostLimit(const SandboxGuild& guild, int duty) {
  // Without a row for the guild's level there are no places, so the appointment is refused. Posts
  // other than the three below have no limit of their own; for ordinary members MemberLimit is
  // what counts.
  const auto constant = ConfigMgr::GetGuildConstantCfg(kConstantRow);
  if (!constant || !constant->guildLevel.HasIndex(guild.level - 1)) return 0;
  const auto& limits = constant->guildLevel[guild.level - 1];
  switch (duty) {
    case kVice:
      return limits.VP;
    case kElder:
      return limits.Elder;
    case kElite:
      return limits.Elite;
    default:
      return INT32_MAX;
  }
}

// Counts those who hold the post now. Union_AppointReq compares this with PostLimit before it adds
// one more.
int Holders(const SandboxGuild& guild, int duty) {
  int count = 0;
  for (const GuildMember& member : guild.members) count += member.duty == duty ? 1 : 0;
  return count;
}

// Whether that post may appoint to, or relieve from, that post.
bool MayAppoint(int own, int post) {
  // Elite and ordinary members share one right, since making someone elite and taking it away
  // again are two sides of the same act. The default covers the leader's post, which is never
  // given this way but by hand-over or coup.
  switch (post) {
    case kVice:
      return PostMay<&GuildPositionConfig::appointAndRemoveVP>(own);
    case kElder:
      return PostMay<&GuildPositionConfig::appointAndRemoveElder>(own);
    case kElite:
    case kMember:
      return PostMay<&GuildPositionConfig::appointAndRemoveElite>(own);
    default:
      return false;
  }
}

bool MayExpel(int own, int post) {
  // Unlike appointing, expelling has a separate right for ordinary members. The default keeps the
  // leader from being expelled by anybody.
  switch (post) {
    case kVice:
      return PostMay<&GuildPositionConfig::expelVP>(own);
    case kElder:
      return PostMay<&GuildPositionConfig::expelElder>(own);
    case kElite:
      return PostMay<&GuildPositionConfig::expelElite>(own);
    case kMember:
      return PostMay<&GuildPositionConfig::expelMass>(own);
    default:
      return false;
  }
}

ANSWER(Union_PassApplyReq) {
  const Membership own = Own(server);
  const auto answer = [&](ERet code) { client.Send(WithCode<Union_PassApplyRsp>(code)); };
  if (!own.guild) return answer(ERet::RET_UNION_NOT_JOIN);
  if (!PostMay<&GuildPositionConfig::admitNewcomer>(own.self->duty)) return answer(ERet::RET_UNION_HAS_NO_PERMISSION);
  SandboxGuilds& guilds = SandboxGuilds::Of(server);
  Union_PassApplyRsp reply;
  for (const int index : request.index()) {
    const int place = own.guild->applicants.FindIndex([&](const GuildApplicant& one) { return one.index == index; });
    // An index that is no longer in the list is passed over, for example when another request has
    // already dealt with it. The reply names just those who were admitted.
    if (place < 0) continue;
    if (own.guild->members.Count() >= MemberLimit(own.guild->level)) return answer(ERet::RET_UNION_MEMBER_COUNT_LIMIT);
    // A copy, because the entry is removed from the list before its data is used for the member
    // line.
    const GuildApplicant applicant = own.guild->applicants[place];
    own.guild->applicants.RemoveAt(place);
    // The application is dropped all the same, as it can no longer be accepted.
    if (guilds.OfMember(applicant.cid)) continue;  // joined another meanwhile
    GuildMember member;
    member.cid = applicant.cid;
    member.name = applicant.name;
    member.prof = applicant.prof;
    member.level = applicant.level;
    member.fight = applicant.fight;
    const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(applicant.cid);
    // An applicant who is not among the sandbox's people, such as a player's role, counts as
    // online.
    member.logoutTime = !person || person->online ? kOnline : person->offlineTime;
    own.guild->members.Add(member);
    reply.index().Add(index);
  }
  client.Send(reply);
}

ANSWER(Union_ClearApplyReq) {
  const Membership own = Own(server);
  const auto answer = [&](ERet code) { client.Send(WithCode<Union_ClearApplyRsp>(code)); };
  if (!own.guild) return answer(ERet::RET_UNION_NOT_JOIN);
  if (!PostMay<&GuildPositionConfig::admitNewcomer>(own.self->duty)) return answer(ERet::RET_UNION_HAS_NO_PERMISSION);
  for (const int index : request.index_lst()) {
    // Removing an index that isn't there does nothing, so the answer is a success even if no
    // applicant was left to clear.
    own.guild->applicants.RemoveIf([&](const GuildApplicant& applicant) { return applicant.index == index; });
  }
  answer(ERet::RET_SUCCESS);
}

ANSWER(Union_AppointReq) {
  const Membership own = Own(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_AppointRsp>(code)); };
  if (!own.guild) return refuse(ERet::RET_UNION_NOT_JOIN);
  GuildMember* target = own.guild->Member(request.appoint_cid());
  if (!target) return refuse(ERet::RET_UNION_OTHER_NOT_JOIN);
  const int post = request.duty();
  // The leader's post and ordinary membership can't be given here. For these there are
  // Union_TransReq and Union_RelieveReq.
  if (post != kVice && post != kElder && post != kElite) return refuse(ERet::RET_UNION_INVALID_DUTY);
  if (target->duty == kPresident || target == own.self) return refuse(ERet::RET_UNION_HAS_NO_PERMISSION);
  // Both posts are tested, the new one and the one held now. Someone who may appoint elders but
  // not vice-presidents can't turn a vice-president into an elder.
  if (!MayAppoint(own.self->duty, post) || !MayAppoint(own.self->duty, target->duty)) {
    return refuse(ERet::RET_UNION_HAS_NO_PERMISSION);
  }
  if (target->duty == post) return refuse(ERet::RET_UNION_ALREDAY_SAME_DUTY);
  // The target doesn't hold the post yet, so a count equal to the limit means there is no place
  // left. With 2 places, 2 holders refuse and 1 holder passes.
  if (Holders(*own.guild, post) >= PostLimit(*own.guild, post)) return refuse(ERet::RET_UNION_DUTY_COUNT_LIMIT);
  Union_AppointRsp reply;
  // The reply takes the old post from the line, so it has to be filled before target->duty
  // changes.
  reply.set_appoint_cid(target->cid);
  reply.set_old_duty(target->duty);
  reply.set_new_duty(post);
  target->duty = post;
  client.Send(reply);
}

ANSWER(Union_RelieveReq) {
  const Membership own = Own(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_RelieveRsp>(code)); };
  if (!own.guild) return refuse(ERet::RET_UNION_NOT_JOIN);
  GuildMember* target = own.guild->Member(request.relieve_cid());
  if (!target) return refuse(ERet::RET_UNION_OTHER_NOT_JOIN);
  if (target->duty == kMember) return refuse(ERet::RET_UNION_ALREADY_COMMOM_MEMBER);
  // The same table right covers appointing and relieving. No limit is checked, since ordinary
  // membership has none.
  if (target->duty == kPresident || !MayAppoint(own.self->duty, target->duty)) {
    return refuse(ERet::RET_UNION_HAS_NO_PERMISSION);
  }
  Union_RelieveRsp reply;
  reply.set_relieve_cid(target->cid);
  reply.set_old_duty(target->duty);
  target->duty = kMember;
  client.Send(reply);
}

ANSWER(Union_KickReq) {
  const Membership own = Own(server);
  const auto answer = [&](ERet code) { client.Send(WithCode<Union_KickRsp>(code)); };
  if (!own.guild) return answer(ERet::RET_UNION_NOT_JOIN);
  const GuildMember* target = own.guild->Member(request.kick_cid());
  if (!target) return answer(ERet::RET_UNION_OTHER_NOT_JOIN);
  // The leader is refused here too, as MayExpel grants no one the right to expel that post.
  if (!MayExpel(own.self->duty, target->duty)) return answer(ERet::RET_UNION_HAS_NO_PERMISSION);
  // While a coup is under way nobody can be expelled, so the leader can't remove its starter or
  // those who would answer.
  if (own.guild->coupStarter != 0) return answer(ERet::RET_UNION_CAN_NOT_KICK_IN_COUP);
  own.guild->members.RemoveIf([&](const GuildMember& member) { return member.cid == request.kick_cid(); });
  answer(ERet::RET_SUCCESS);
}

ANSWER(Union_TransReq) {
  const Membership own = Own(server);
  const auto answer = [&](ERet code) { client.Send(WithCode<Union_TransRsp>(code)); };
  if (!own.guild) return answer(ERet::RET_UNION_NOT_JOIN);
  if (own.self->duty != kPresident) return answer(ERet::RET_UNION_NOT_LEADER);
  if (request.trans_cid() == own.self->cid) return answer(ERet::RET_UNION_CAN_NOT_TRANS_SELF);
  GuildMember* heir = own.guild->Member(request.trans_cid());
  // The heir must be a vice-president already, so a hand-over to anyone else takes an appointment
  // first. An id outside the guild gets the same refusal.
  if (!heir || heir->duty != kVice) return answer(ERet::RET_UNION_CAN_NOT_TRANS_NO_VICE);
  heir->duty = kPresident;
  // The old leader becomes an ordinary member and doesn't take the heir's former post. The two
  // changes belong together, for the guild must have one leader at a time.
  own.self->duty = kMember;
  answer(ERet::RET_SUCCESS);
  SendSync(server, client);
}

// Funds that a step needs present, and what it costs.
ANSWER(Union_UpgradeReq) {
  const Membership own = Own(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_UpgradeRsp>(code)); };
  if (!own.guild) return refuse(ERet::RET_UNION_NOT_JOIN);
  if (!PostMay<&GuildPositionConfig::buildingUpgrade>(own.self->duty)) return refuse(ERet::RET_UNION_HAS_NO_PERMISSION);
  const auto building = ConfigMgr::Inst().GuildBuilding.configs().FirstWhere(
      [&](const GuildBuildingConfig& row) { return row.buildingType == request.type(); });
  if (!building) return refuse(ERet::RET_UNION_SET_PARAM_ERROR);
  UnionMgrProto& mgr = own.guild->mgr;
  const int level = Utility::GuildBuildingLevel(mgr, request.type());
  // A building at level 0 has yet to be built and has no step to upgrade from. Guilds start with
  // some of theirs at 0.
  if (level < 1) return refuse(ERet::RET_UNION_BUILD_LEV_NOT_ENOUGH);
  // Entry 0 of the list is the step from level 1 to 2, so a building at the level after the last
  // entry is complete.
  if (!building->upgrade.HasIndex(level - 1)) return refuse(ERet::RET_UNION_BUILD_LEVEL_LIMIT);
  const auto& step = building->upgrade[level - 1];
  const auto condition = ConfigMgr::GetGuildUpgradeConditionCfg(step.ConditionsId);
  // The funds must reach the larger of the two amounts, but only the price leaves them. If the
  // condition asks for 5000 and the step costs 2000, a guild with 4000 is refused, and one with
  // 5000 keeps 3000.
  const uint64_t needed = condition ? static_cast<uint64_t>(std::max(condition->guildMoneyCondition, step.Spend))
                                    : static_cast<uint64_t>(step.Spend);
  if (mgr.money() < needed) return refuse(ERet::RET_UNION_MONEY_LACK);
  mgr.set_money(mgr.money() - static_cast<uint64_t>(step.Spend));
  Utility::SetGuildBuildingLevel(mgr, request.type(), level + 1);
  // The guild's own level follows building type 1. MemberLimit and PostLimit read that level, so
  // this upgrade is the one that makes room for members and posts.
  if (request.type() == 1) own.guild->level = level + 1;
  Union_UpgradeRsp reply;
  reply.set_type(request.type());
  reply.set_level(level + 1);
  reply.set_money(mgr.money());
  client.Send(reply);
}

ANSWER(Union_ChangeIconReq) {
  const Membership own = Own(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_ChangeIconRsp>(code)); };
  if (!own.guild) return refuse(ERet::RET_UNION_NOT_JOIN);
  if (!PostMay<&GuildPositionConfig::changeBadge>(own.self->duty)) return refuse(ERet::RET_UNION_HAS_NO_PERMISSION);
  if (request.icon_id() < 0 || request.icon_id() >= 100) return refuse(ERet::RET_UNION_SET_PARAM_ERROR);
  if (request.icon_id() == own.guild->icon) return refuse(ERet::RET_UNION_CAN_NOT_CHANGE_SAME_ICON);
  const auto constant = ConfigMgr::GetGuildConstantCfg(kConstantRow);
  // A missing row or a negative price makes the change free. The test that follows keeps the
  // unsigned funds from wrapping when the price is taken off.
  const uint64_t price = constant ? static_cast<uint64_t>(std::max(constant->changeBadgeSpend, 0)) : 0;
  if (own.guild->mgr.money() < price) return refuse(ERet::RET_UNION_MONEY_LACK);
  own.guild->mgr.set_money(own.guild->mgr.money() - price);
  own.guild->icon = request.icon_id();
  Union_ChangeIconRsp reply;
  reply.set_icon_id(own.guild->icon);
  reply.set_money(own.guild->mgr.money());
  client.Send(reply);
}

// --- The coup: any member but the leader may start one; it passes once enough members answer in a day.

// A coup that has had its day is over.
void ExpireCoup(SandboxGuild& guild) {
  // Has to run before coupStarter is trusted, since no timer clears it. A coup started at second
  // 1000 ends with the first look at or after second 87400.
  if (guild.coupStarter != 0 && Now() >= guild.coupStartedAt + kCoupSeconds) {
    guild.coupStarter = 0;
    guild.coupAnswers.Clear();
  }
}

// What the role is told of the coup, and the place where a coup that is over gets cleared. So it
// changes the guild, and some callers need it for that as much as for its result.
UnionCoupProto CoupOf(SandboxGuild& guild, const GuildMember& self) {
  UnionCoupProto coup;
  ExpireCoup(guild);
  const bool answered = guild.coupAnswers.Exists([&](const GuildMember& member) { return member.cid == self.cid; });
  if (guild.coupStarter == 0) {
    // Without a coup the leader gets 5 and everybody else 4.
    coup.set_rsp_type(self.duty == kPresident ? 5 : 4);
    coup.set_total(kCoupAnswersNeeded);
    return coup;
  }
  const GuildMember* starter = guild.Member(guild.coupStarter);
  coup.set_coup_cid(guild.coupStarter);
  coup.set_coup_name(starter ? starter->name : std::string());
  coup.set_total(kCoupAnswersNeeded);
  coup.set_rsp_coount(guild.coupAnswers.Count());
  // Can't fall below zero in practice order of things, because ExpireCoup above has just ended any
  // coup whose day was over.
  coup.set_left_sec(static_cast<int>(guild.coupStartedAt + kCoupSeconds - Now()));
  // During a coup the leader gets 5, the starter and those who have answered get 1, and a member
  // who may still answer gets 2. Union_RspCoupReq lets an answer through on 2 alone.
  coup.set_rsp_type(self.duty == kPresident ? 5 : (answered || self.cid == guild.coupStarter ? 1 : 2));
  return coup;
}

// Enough answers: the starter leads, and the old leader is a member.
void EndCoup(SandboxGuild& guild) {
  // The old leader is put down before the starter is raised. The other way round, this loop would
  // put the new leader down as well.
  for (GuildMember& member : guild.members) {
    if (member.duty == kPresident) member.duty = kMember;
  }
  if (GuildMember* starter = guild.Member(guild.coupStarter)) starter->duty = kPresident;
  guild.coupStarter = 0;
  guild.coupAnswers.Clear();
}

ANSWER(Union_CoupInfoReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_CoupInfoRsp>(ERet::RET_UNION_NOT_JOIN));
  Union_CoupInfoRsp reply;
  reply.mutable_info() = CoupOf(*own.guild, *own.self);
  client.Send(reply);
}

ANSWER(Union_StartCoupReq) {
  const Membership own = Own(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_StartCoupRsp>(code)); };
  if (!own.guild) return refuse(ERet::RET_UNION_NOT_JOIN);
  if (own.self->duty == kPresident) return refuse(ERet::RET_UNION_LEADER_CAN_NOT_START_COUP);
  // Called for its effect and not its result: it clears a coup whose day is over, which would
  // otherwise block a new one.
  CoupOf(*own.guild, *own.self);
  if (own.guild->coupStarter != 0) return refuse(ERet::RET_UNION_ALREADY_IN_COUP);
  // The count takes in the whole list, so a guild needs 3 members or more.
  if (own.guild->members.Count() < kCoupAnswersNeeded + 1) return refuse(ERet::RET_UNION_COUP_START_MIN_NUM_LIMIT);
  own.guild->coupStarter = own.self->cid;
  own.guild->coupStartedAt = Now();
  Union_StartCoupRsp reply;
  reply.mutable_info() = CoupOf(*own.guild, *own.self);
  client.Send(reply);
}

ANSWER(Union_RspCoupReq) {
  const Membership own = Own(server);
  const auto answer = [&](ERet code) { client.Send(WithCode<Union_RspCoupRsp>(code)); };
  if (!own.guild) return answer(ERet::RET_UNION_NOT_JOIN);
  // Taken before coupStarter is read, so a coup that has just run out is answered as timed out and
  // not counted.
  const UnionCoupProto coup = CoupOf(*own.guild, *own.self);
  if (own.guild->coupStarter == 0) return answer(ERet::RET_UNION_COUP_ALREDY_TIME_OUT);
  if (coup.rsp_type() != 2) return answer(ERet::RET_UNION_COUP_ALREDY_RSP);
  own.guild->coupAnswers.Add(*own.self);
  answer(ERet::RET_SUCCESS);
  // The second answer decides. The success code has gone out by then, and the sync follows because
  // the change of leader may concern the role's own post.
  if (own.guild->coupAnswers.Count() >= kCoupAnswersNeeded) {
    EndCoup(*own.guild);
    SendSync(server, client);
  }
}

// A member of the role's guild, not its leader, starts a coup.
GM_VERB(guildcoupstart, "name: a member of the role's guild starts a coup") {
  const Membership own = Own(server);
  // The verbs don't pass through CoupOf, so they clear an expired coup themselves before testing
  // for one.
  if (own.guild) ExpireCoup(*own.guild);
  if (!own.guild || own.guild->coupStarter != 0) return static_cast<uint32_t>(ERet::RET_FAIL);
  const GuildMember* starter = nullptr;
  for (const GuildMember& member : own.guild->members) {
    if (member.name == args.GetOr(0)) starter = &member;
  }
  if (!starter || starter->duty == kPresident) return static_cast<uint32_t>(ERet::RET_FAIL);
  own.guild->coupStarter = starter->cid;
  own.guild->coupStartedAt = Now();
  return 0;
}

// A member of the guild answers the coup under way.
GM_VERB(guildcoupanswer, "name: a member of the role's guild answers its coup") {
  const Membership own = Own(server);
  if (own.guild) ExpireCoup(*own.guild);
  if (!own.guild || own.guild->coupStarter == 0) return static_cast<uint32_t>(ERet::RET_FAIL);
  const int place =
      own.guild->members.FindIndex([&](const GuildMember& member) { return member.name == args.GetOr(0); });
  if (place < 0) return static_cast<uint32_t>(ERet::RET_FAIL);
  own.guild->coupAnswers.Add(own.guild->members[place]);
  // The same ending as for an answer by request, so a coup can be won by answers from both sources
  // together.
  if (own.guild->coupAnswers.Count() >= kCoupAnswersNeeded) {
    EndCoup(*own.guild);
    SendSync(server, client);
  }
  return 0;
}

// --- The supplies: the guild's gold envelope, a new one every hour, and the envelopes the members send.

void RenewEnvelope(SandboxGuild& guild) {
  // An envelope still running is left alone. A new guild has an end time of 0, so its first
  // envelope begins with the first look.
  if (guild.envelopeEndsAt > Now()) return;
  guild.envelopeTaken = 0;
  guild.envelopeGiven = 0;
  guild.envelopeBest.clear();
  guild.envelopeBestCount = 0;
  guild.envelopeRobbers.Clear();
  // The hour counts from this look, not from the end of the last envelope. If nobody looks for a
  // day, one new envelope begins and those between are not made up for.
  guild.envelopeEndsAt = Now() + kEnvelopeSeconds;
}

// Renews first, so the numbers are those of a running envelope. Whoever reads the envelope fields
// of the guild directly should have called this before, as Union_RobRedReq does.
UnionRedPacketProto EnvelopeOf(SandboxGuild& guild, uint64_t cid) {
  RenewEnvelope(guild);
  UnionRedPacketProto red;
  red.set_red_type(kGoldEnvelope);
  red.set_total_count(kEnvelopeGold);
  red.set_total_num(kEnvelopeShares);
  red.set_already_num(guild.envelopeTaken);
  red.set_best_name(guild.envelopeBest);
  red.set_best_count(guild.envelopeBestCount);
  red.set_is_rob(guild.envelopeRobbers.Exists([&](const GuildMember& member) { return member.cid == cid; }) ? 1 : 0);
  red.set_left_sec(static_cast<int>(guild.envelopeEndsAt - Now()));
  return red;
}

// Days are counted in UTC from the Unix epoch, and whole division drops the time of day: 86399
// falls on day 0 and 86400 on day 1, though they are a second apart.
bool SameDay(uint64_t a, uint64_t b) { return a / 86400 == b / 86400; }

// Counted from the records instead of a stored counter, so nothing has to be reset at midnight.
// The sends that the guildsend verb adds count as well.
int SentToday(const SandboxGuild& guild, uint64_t cid) {
  int count = 0;
  for (const GuildEnvelopeRecord& record : guild.sent) count += record.cid == cid && SameDay(record.time, Now());
  return count;
}

ANSWER(Union_RedInfoReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_RedInfoRsp>(ERet::RET_UNION_NOT_JOIN));
  Union_RedInfoRsp reply;
  reply.mutable_info().red().Add(EnvelopeOf(*own.guild, own.self->cid));
  reply.set_today_snd_num(SentToday(*own.guild, own.self->cid));
  client.Send(reply);
}

ANSWER(Union_RobRedReq) {
  const Membership own = Own(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_RobRedRsp>(code)); };
  if (!own.guild) return refuse(ERet::RET_UNION_NOT_JOIN);
  if (request.red_type() != kGoldEnvelope) return refuse(ERet::RET_UNION_SET_PARAM_ERROR);
  SandboxGuild& guild = *own.guild;
  // This call may replace the envelope, so it must come before envelopeTaken is read. A role that
  // grabbed from the last envelope may then grab again.
  const UnionRedPacketProto envelope = EnvelopeOf(guild, own.self->cid);
  if (envelope.is_rob() == 1) return refuse(ERet::RET_UNION_UNION_RED_ALREADY_ROB);
  if (guild.envelopeTaken >= kEnvelopeShares) return refuse(ERet::RET_UNION_UNION_RED_NUM_LIMIT);
  // The shares rise towards the last, so that the later ones are not left with nothing.
  const int left = kEnvelopeShares - guild.envelopeTaken;
  // An even part of what is left, plus 0, 10 or 20 by turns. The first three shares are 5000 / 10
  // = 500, 4500 / 9 + 10 = 510 and 3990 / 8 + 20 = 518. The tenth takes the remaining 464, so all
  // ten add up to 5000.
  const int share = left == 1 ? kEnvelopeGold - guild.envelopeGiven
                              : (kEnvelopeGold - guild.envelopeGiven) / left + 10 * (guild.envelopeTaken % 3);
  ++guild.envelopeTaken;
  guild.envelopeGiven += share;
  guild.envelopeRobbers.Add(*own.self);
  // A tie doesn't replace the holder, so the first to get the best share keeps the place.
  if (share > guild.envelopeBestCount) {
    guild.envelopeBest = own.self->name;
    guild.envelopeBestCount = share;
  }
  GuildEnvelopeRecord record;
  record.cid = own.self->cid;
  record.redType = kGoldEnvelope;
  // The guild itself stands as the giver here, while a share of a member's envelope names that
  // member.
  record.from = guild.name;
  record.money = share;
  record.time = Now();
  guild.grabbed.Add(record);
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD,
                           world.PlayerAttribute(PlayerAttr::P_GOLD) + static_cast<uint32_t>(share));
  Union_RobRedRsp reply;
  // Built again after the changes, so the reply shows the share as taken and the role as one who
  // has grabbed.
  reply.mutable_info() = EnvelopeOf(guild, own.self->cid);
  client.Send(reply);
}

ANSWER(Union_PersonalRedInfoReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_PersonalRedInfoRsp>(ERet::RET_UNION_NOT_JOIN));
  Union_PersonalRedInfoRsp reply;
  // Works out the role's sums by going through the guild's grabbed and sent lists. Records of
  // other members are skipped, and those from a former guild are not here, as the lists belong to
  // the guild.
  UnionRcvProto& received = reply.mutable_rcv();
  for (const GuildEnvelopeRecord& record : own.guild->grabbed) {
    if (record.cid != own.self->cid) continue;
    if (record.redType == kGoldEnvelope) {
      received.set_week_gold(received.week_gold() + record.money);
      received.set_history_gold(received.history_gold() + record.money);
    } else {
      received.set_week_diamond(received.week_diamond() + record.money);
      received.set_history_diamond(received.history_diamond() + record.money);
    }
    UnionRcvRecordProto& line = received.week_rcv_record().Emplace();
    line.set_red_type(record.redType);
    line.set_snd_name(record.from);
    line.set_money(record.money);
  }
  UnionSndProto& sent = reply.mutable_snd();
  for (const GuildEnvelopeRecord& record : own.guild->sent) {
    if (record.cid != own.self->cid) continue;
    // A sent record holds the supply's id and not its kind, so the table is asked for it. A supply
    // that is no longer in the table counts as diamonds.
    const auto supply = ConfigMgr::GetGuildSupplyCfg(record.supplyId);
    if (supply && supply->supplyType == kGoldEnvelope) {
      sent.set_week_gold(sent.week_gold() + record.money);
      sent.set_history_gold(sent.history_gold() + record.money);
    } else {
      sent.set_week_diamond(sent.week_diamond() + record.money);
      sent.set_history_diamond(sent.history_diamond() + record.money);
    }
    sent.week_snd_record().Add(record.supplyId);
  }
  sent.set_today_snd_num(SentToday(*own.guild, own.self->cid));
  client.Send(reply);
}

// The order is judge, pay, record, reward, then tell. The limit and the purse are tested before
// anything changes, so a refused send costs nothing.
ANSWER(Union_PersonalSendReq) {
  const Membership own = Own(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_PersonalSendRsp>(code)); };
  if (!own.guild) return refuse(ERet::RET_UNION_NOT_JOIN);
  const auto supply = ConfigMgr::GetGuildSupplyCfg(request.supply_id());
  if (!supply) return refuse(ERet::RET_UNION_SET_PARAM_ERROR);
  const auto constant = ConfigMgr::GetGuildConstantCfg(kConstantRow);
  // Without the constant row the limit is 0, and nobody can send.
  const int limit = constant ? constant->giveSuppliesTimes : 0;
  if (SentToday(*own.guild, own.self->cid) >= limit) return refuse(ERet::RET_UNION_DAY_SND_RED_NUM_LIMIT);
  SandboxWorld& world = SandboxWorld::Of(server);
  // The supply's kind picks the purse, gold or diamonds, and the same purse gives the refusal its
  // code.
  const PlayerAttr purse = supply->supplyType == kGoldEnvelope ? PlayerAttr::P_GOLD : PlayerAttr::P_DIAMOND;
  const uint32_t price = static_cast<uint32_t>(std::max(supply->supplyPrice, 0));
  if (world.PlayerAttribute(purse) < price) {
    return refuse(purse == PlayerAttr::P_GOLD ? ERet::RET_GOLD_LACK : ERet::RET_DIAMOND_LACK);
  }
  if (price > 0) world.SetPlayerAttribute(purse, world.PlayerAttribute(purse) - price);
  if (purse == PlayerAttr::P_DIAMOND) SandboxSpends::Diamonds(server, price);
  GuildEnvelopeRecord record;
  record.cid = own.self->cid;
  record.supplyId = supply->supplyId;
  // What the envelope holds, which is a separate column from the price paid for it.
  record.money = supply->supplySum;
  record.time = Now();
  own.guild->sent.Add(record);
  // The guild's funds gain as well. This amount is a third column of the supply row, and a
  // negative one counts as 0.
  own.guild->mgr.set_money(own.guild->mgr.money() + static_cast<uint64_t>(std::max(supply->increaseGuildFunds, 0)));
  for (const auto& reward : supply->reward) {
    // Passes over unused places in the reward list, where the id or the number is below 1.
    if (reward.Id < 1 || reward.Number < 1) continue;
    ItemProtoInfo item;
    item.set_item_id(static_cast<uint32_t>(reward.Id));
    item.set_item_num(reward.Number);
    SandboxBag::Of(server).Gain(server, item);
  }
  // The record in the sent list is for counts and ranks; this entry is the one that others can
  // grab from. Fields not named here start at their defaults: nothing given and no robbers.
  server.State<SandboxMemberEnvelopes>().envelopes.Add({.guildId = own.guild->id,
                                                        .senderCid = own.self->cid,
                                                        .senderName = own.self->name,
                                                        .supplyId = supply->supplyId,
                                                        .redType = supply->supplyType,
                                                        .total = std::max(supply->supplySum, 0),
                                                        .endsAt = Now() + kMemberEnvelopeSeconds});
  Union_PersonalSendRsp reply;
  reply.set_supply_id(supply->supplyId);
  reply.set_tody_snd_num(SentToday(*own.guild, own.self->cid));
  client.Send(reply);
  Union_NotifyMemRedRsp notice;
  // The last entry is the envelope added above, so nothing may be added to the list between the
  // two.
  notice.mutable_red() = MemberRedOf(server.State<SandboxMemberEnvelopes>().envelopes.Last());
  client.Send(notice);
}

// A share of a member's envelope, taken from the chat's link: the oldest of that sender's envelopes that the role has
// not grabbed yet and that has a share left in its time.
ANSWER(Union_RobMemRedReq) {
  const Membership own = Own(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_RobMemRedRsp>(code)); };
  if (!own.guild) return refuse(ERet::RET_UNION_NOT_JOIN);
  List<MemberEnvelope>& envelopes = server.State<SandboxMemberEnvelopes>().envelopes;
  // The tests build on each other: from this sender, still in time, still with a share, not yet
  // grabbed by the role. Each is asked on its own, so the role learns the first reason that rules
  // out all envelopes.
  const auto fromSender = [&](const MemberEnvelope& envelope) {
    return envelope.guildId == own.guild->id && envelope.senderCid == request.redCharId();
  };
  if (!envelopes.Exists(fromSender)) return refuse(ERet::RET_UNION_MEM_RED_NOT_EXISTS);
  const auto live = [&](const MemberEnvelope& envelope) { return fromSender(envelope) && envelope.endsAt > Now(); };
  if (!envelopes.Exists(live)) return refuse(ERet::RET_UNION_MEM_RED_ALREADY_OUT_DATE);
  const auto withShares = [&](const MemberEnvelope& envelope) {
    return live(envelope) && envelope.robbers.Count() < kEnvelopeShares;
  };
  if (!envelopes.Exists(withShares)) return refuse(ERet::RET_UNION_MEM_RED_ALREADY_NUM_LIMIT);
  const int place = envelopes.FindIndex([&](const MemberEnvelope& envelope) {
    return withShares(envelope) && !envelope.robbers.Contains(own.self->cid);
  });
  if (place < 0) return refuse(ERet::RET_UNION_MEM_RED_ALREADY_ROB);
  MemberEnvelope& envelope = envelopes[place];
  const int left = kEnvelopeShares - envelope.robbers.Count();
  // Divides what is left evenly, and the rounding moves to the later shares. A total of 105 gives
  // five shares of 10 and then five of 11, as 55 is left for five.
  const int share = left == 1 ? envelope.total - envelope.given : (envelope.total - envelope.given) / left;
  envelope.given += share;
  envelope.robbers.Add(own.self->cid);
  GuildEnvelopeRecord record;
  record.cid = own.self->cid;
  record.redType = envelope.redType;
  record.from = envelope.senderName;
  record.money = share;
  record.time = Now();
  own.guild->grabbed.Add(record);
  SandboxWorld& world = SandboxWorld::Of(server);
  // The envelope remembers its kind from the time of sending, so the supply table isn't needed to
  // choose the purse.
  const PlayerAttr purse = envelope.redType == kGoldEnvelope ? PlayerAttr::P_GOLD : PlayerAttr::P_DIAMOND;
  world.SetPlayerAttribute(purse, world.PlayerAttribute(purse) + static_cast<uint32_t>(share));
  Union_RobMemRedRsp reply;
  reply.set_red_type(envelope.redType);
  reply.set_rob_val(share);
  reply.set_week_rob_num(static_cast<int>(own.guild->grabbed
                                              .Where([&](const GuildEnvelopeRecord& grab) {
                                                // A sliding span of seven days back from now, not a
                                                // calendar week. The grab just recorded is counted,
                                                // and so are shares of the guild's gold envelope.
                                                return grab.cid == own.self->cid && Now() - grab.time < 7 * 86400;
                                              })
                                              .Count()));
  client.Send(reply);
}

ANSWER(Union_RichRankInfoReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_RichRankInfoRsp>(ERet::RET_UNION_NOT_JOIN));
  struct Sender {
    uint64_t cid;
    int sent = 0;
    int value = 0;
  };
  List<Sender> senders;
  for (const GuildEnvelopeRecord& record : own.guild->sent) {
    // Gathers the records by sender in a list of its own: the first record of a sender adds a
    // line, later ones add to it. Sends of 100 and 200 become one line with 2 sent and a value of
    // 300.
    int place = senders.FindIndex([&](const Sender& sender) { return sender.cid == record.cid; });
    if (place < 0) {
      senders.Add({record.cid});
      place = senders.Count() - 1;
    }
    ++senders[place].sent;
    senders[place].value += record.money;
  }
  // Ranked by the summed value, not by the number of envelopes. Ranks are then numbered in a row
  // from 1, so equal values still get different ranks.
  senders.Sort([](const Sender& a, const Sender& b) { return a.value > b.value; });
  Union_RichRankInfoRsp reply;
  int rank = 0;
  for (const Sender& sender : senders) {
    // A sender may have left the guild since. The line stays in the ranking with an empty name and
    // profession 0.
    const GuildMember* member = own.guild->Member(sender.cid);
    UnionRedRichProto& line = reply.mutable_rank_info().rich().Emplace();
    line.set_rank(++rank);
    line.set_name(member ? member->name : std::string());
    line.set_prof(member ? member->prof : 0);
    line.set_snd_num(sender.sent);
    line.set_value(sender.value);
  }
  client.Send(reply);
}

// A member of the role's guild sends an envelope of that kind, and the guild hears of it.
GM_VERB(guildsend, "name supply: a member of the role's guild sends an envelope") {
  const Membership own = Own(server);
  if (!own.guild || args.Count() < 2) return static_cast<uint32_t>(ERet::RET_FAIL);
  const int place = own.guild->members.FindIndex([&](const GuildMember& member) { return member.name == args[0]; });
  const auto supply = ConfigMgr::GetGuildSupplyCfg(ParseInt(args[1]).value_or(0));
  if (place < 0 || !supply) return static_cast<uint32_t>(ERet::RET_FAIL);
  GuildEnvelopeRecord record;
  record.cid = own.guild->members[place].cid;
  record.supplyId = supply->supplyId;
  record.money = supply->supplySum;
  record.time = Now();
  // Adds to the sent list alone, which feeds the ranking and the member's count for the day. No
  // purse and no guild funds are touched.
  own.guild->sent.Add(record);
  return 0;
}

// The role takes over the leadership of one of the sandbox's guilds, whose leader becomes its vice-president.
GM_VERB(guildlead, "guild name: the role leads that guild") {
  SandboxGuilds& guilds = SandboxGuilds::Of(server);
  const int place = guilds.guilds.FindIndex([&](const SandboxGuild& guild) { return guild.name == args.GetOr(0); });
  if (place < 0) return static_cast<uint32_t>(ERet::RET_FAIL);
  SandboxGuild& guild = guilds.guilds[place];
  const Membership own = Own(server);
  // A role in another guild is turned away, as taking this one over would put it in two. Leading a
  // guild it is already a member of is fine.
  if (own.guild && own.guild != &guild) return static_cast<uint32_t>(ERet::RET_UNION_ALREADY_JOIN);
  // If the role leads this guild already, it is put down here and raised again just below, so the
  // result is the same.
  for (GuildMember& member : guild.members) {
    if (member.duty == kPresident) member.duty = kVice;
  }
  if (GuildMember* self = guild.Member(RoleId(server))) {
    self->duty = kPresident;
  } else {
    guild.members.Add(MemberOf(Role(server), kPresident));
  }
  // The guild moves to the role's camp, because from then on joining compares applicants with the
  // guild's camp.
  guild.camp = Role(server).Attribute(PlayerAttr::P_CAMP_ID);
  SendSync(server, client);
  return 0;
}

// The role holds that post in its guild.
GM_VERB(guildpost, "post: the role holds that post (1 leader to 5 member) in its guild") {
  const Membership own = Own(server);
  const int post = ParseInt(args.GetOr(0)).value_or(0);
  // Text that isn't a number becomes 0, which lies below kPresident and is refused with the rest.
  // The places of a post are not counted here.
  if (!own.guild || post < kPresident || post > kMember) return static_cast<uint32_t>(ERet::RET_FAIL);
  own.self->duty = post;
  SendSync(server, client);
  return 0;
}

// The role has that much contribution to spend, and has given the guild at least as much.
GM_VERB(guildcontri, "amount: the role holds that much usable contribution in its guild") {
  const Membership own = Own(server);
  const auto amount = ParseInt(args.GetOr(0));
  if (!own.guild || !amount || *amount < 0) return static_cast<uint32_t>(ERet::RET_FAIL);
  own.self->useContri = static_cast<uint32_t>(*amount);
  // Keeps the total at or above what can be spent. With 500 given so far, an amount of 800 raises
  // the total to 800, while an amount of 200 leaves it at 500.
  own.self->historyContri = std::max(own.self->historyContri, own.self->useContri);
  SendSync(server, client);
  return 0;
}

// --- What the player makes the server's people do.

// One of the sandbox's people applies to the role's guild, and its officers hear of it.
GM_VERB(guildapply, "name: one of the sandbox's people applies to the role's guild") {
  const Membership own = Own(server);
  const Ptr<SandboxPerson> person = args.IsEmpty() ? nullptr : SandboxPeople::Of(server).Named(args[0]);
  if (!own.guild || !person) return static_cast<uint32_t>(ERet::RET_FAIL);
  // A second call for the same person adds no second application, but the notice below is still
  // sent.
  if (!Applied(*own.guild, person->id)) {
    GuildApplicant applicant;
    applicant.index = own.guild->nextIndex++;
    applicant.cid = person->id;
    applicant.name = person->name;
    applicant.prof = person->profession;
    applicant.level = static_cast<int>(person->level);
    applicant.fight = person->fightPower;
    own.guild->applicants.Add(applicant);
  }
  // The notice goes out only if the role's post may admit newcomers, the right that
  // Union_ApplyListReq asks for.
  if (PostMay<&GuildPositionConfig::admitNewcomer>(own.self->duty)) client.Send(UnionApplyLstNotify());
  return 0;
}

// A member of a guild invites the role into it.
GM_VERB(guildinvite, "guild name: a member of that guild invites the role") {
  SandboxGuilds& guilds = SandboxGuilds::Of(server);
  const int place = guilds.guilds.FindIndex([&](const SandboxGuild& guild) { return guild.name == args.GetOr(0); });
  if (place < 0) return static_cast<uint32_t>(ERet::RET_FAIL);
  const SandboxGuild& guild = guilds.guilds[place];
  // The leader stands as the one who invites. The verb sends the notice and changes nothing in the
  // guild, so the role isn't a member or applicant through it.
  const GuildMember& inviter = guild.Leader();
  UnionNotifyInivteRsp notice;
  UnionInviteProto& invite = notice.mutable_new_invite();
  invite.set_invite_cid(inviter.cid);
  invite.set_invite_name(inviter.name);
  invite.set_invite_prof(inviter.prof);
  invite.set_invite_sex(inviter.sex);
  invite.set_level(inviter.level);
  invite.set_fight(static_cast<int>(inviter.fight));
  invite.set_invite_union_name(guild.name);
  invite.set_invite_union_id(guild.id);
  invite.set_invite_union_lev(guild.level);
  invite.set_invite_time(Now());
  client.Send(notice);
  return 0;
}

// --- What the other guild features read.

SandboxGuildRoster RosterOf(SandboxServer& server, const SandboxGuild& guild) {
  // Copies the guild into a plain roster for code outside this one. Changing the roster has no
  // effect on the guild, and it doesn't follow later changes.
  SandboxGuildRoster roster;
  roster.id = guild.id;
  roster.name = guild.name;
  roster.icon = guild.icon;
  roster.level = guild.level;
  roster.camp = guild.camp;
  roster.leader = guild.members.IsEmpty() ? std::string() : guild.Leader().name;
  for (const GuildMember& member : guild.members) {
    roster.members.Add({.cid = member.cid,
                        .name = member.name,
                        .prof = member.prof,
                        .sex = member.sex,
                        .level = member.level,
                        .fight = member.fight,
                        .duty = member.duty,
                        .online = member.logoutTime == kOnline || member.cid == RoleId(server)});
  }
  return roster;
}

}  // namespace

uint32_t SandboxGuildRoster::Fight() const {
  uint32_t total = 0;
  for (const Mate& mate : members) total += mate.fight;
  return total;
}

const SandboxGuildRoster::Mate* SandboxGuildRoster::Member(uint64_t cid) const {
  const int place = members.FindIndex([&](const Mate& mate) { return mate.cid == cid; });
  return place >= 0 ? &members[place] : nullptr;
}

// Goes through Own, so the role's name, level and fight power are fresh in the copy. All reads the
// lists directly and shows the role's line as last refreshed.
std::optional<SandboxGuildRoster> SandboxGuildRoster::OfPlayingRole(SandboxServer& server) {
  const Membership own = Own(server);
  if (!own.guild) return std::nullopt;
  return RosterOf(server, *own.guild);
}

List<SandboxGuildRoster> SandboxGuildRoster::All(SandboxServer& server) {
  List<SandboxGuildRoster> all;
  for (const SandboxGuild& guild : SandboxGuilds::Of(server).guilds) all.Add(RosterOf(server, guild));
  return all;
}

// Gives 0 for a role without a guild, the same value that P_UNION_ID has then.
uint32_t SandboxGuildOfRole::Id(SandboxServer& server) {
  const Membership own = Own(server);
  return own.guild ? own.guild->id : 0;
}

int SandboxGuildOfRole::Duty(SandboxServer& server) {
  const Membership own = Own(server);
  return own.self ? own.self->duty : 0;
}

uint64_t SandboxGuildOfRole::Money(SandboxServer& server) {
  const Membership own = Own(server);
  return own.guild ? own.guild->mgr.money() : 0;
}

bool SandboxGuildOfRole::AddMoney(SandboxServer& server, int64_t amount) {
  const Membership own = Own(server);
  if (!own.guild) return false;
  // Worked out with a sign, because a negative amount takes money out. With 300 in the funds, an
  // amount of -500 gives -200 and is refused, and the funds stay at 300.
  const int64_t money = static_cast<int64_t>(own.guild->mgr.money()) + amount;
  if (money < 0) return false;
  own.guild->mgr.set_money(static_cast<uint64_t>(money));
  return true;
}

uint32_t SandboxGuildOfRole::UsableContribution(SandboxServer& server) {
  const Membership own = Own(server);
  return own.self ? own.self->useContri : 0;
}

bool SandboxGuildOfRole::SpendContribution(SandboxServer& server, SandboxPeer& client, uint32_t amount) {
  const Membership own = Own(server);
  // Tested before subtracting, since useContri is unsigned and would wrap to a huge value.
  if (!own.self || own.self->useContri < amount) return false;
  // Spending nothing succeeds without a sync, but a role without a guild has been refused above
  // even for 0.
  if (amount == 0) return true;
  own.self->useContri -= amount;
  SendSync(server, client);
  return true;
}

// These lists decide what is kept of each type, so a new field must be added here as well as in
// its struct. GuildMember is used inside SandboxGuild three times, for members, coup answers and
// envelope robbers.
KEEP_RECORD(GuildMember, &GuildMember::cid, &GuildMember::name, &GuildMember::prof, &GuildMember::sex,
            &GuildMember::level, &GuildMember::fight, &GuildMember::duty, &GuildMember::logoutTime,
            &GuildMember::historyContri, &GuildMember::weekContri, &GuildMember::useContri)
KEEP_RECORD(GuildEnvelopeRecord, &GuildEnvelopeRecord::cid, &GuildEnvelopeRecord::supplyId,
            &GuildEnvelopeRecord::redType, &GuildEnvelopeRecord::from, &GuildEnvelopeRecord::money,
            &GuildEnvelopeRecord::time)
KEEP_RECORD(GuildApplicant, &GuildApplicant::index, &GuildApplicant::cid, &GuildApplicant::name, &GuildApplicant::prof,
            &GuildApplicant::level, &GuildApplicant::fight)
KEEP_RECORD(SandboxGuild, &SandboxGuild::id, &SandboxGuild::name, &SandboxGuild::icon, &SandboxGuild::level,
            &SandboxGuild::camp, &SandboxGuild::notice, &SandboxGuild::levLimit, &SandboxGuild::joinType,
            &SandboxGuild::mgr, &SandboxGuild::members, &SandboxGuild::applicants, &SandboxGuild::nextIndex,
            &SandboxGuild::coupStarter, &SandboxGuild::coupStartedAt, &SandboxGuild::coupAnswers,
            &SandboxGuild::envelopeTaken, &SandboxGuild::envelopeGiven, &SandboxGuild::envelopeBest,
            &SandboxGuild::envelopeBestCount, &SandboxGuild::envelopeEndsAt, &SandboxGuild::envelopeRobbers,
            &SandboxGuild::sent, &SandboxGuild::grabbed)
KEEP_RECORD(MemberEnvelope, &MemberEnvelope::guildId, &MemberEnvelope::senderCid, &MemberEnvelope::senderName,
            &MemberEnvelope::supplyId, &MemberEnvelope::redType, &MemberEnvelope::total, &MemberEnvelope::given,
            &MemberEnvelope::robbers, &MemberEnvelope::endsAt)
KEEP_WORLD_STATE(SandboxMemberEnvelopes, &SandboxMemberEnvelopes::envelopes)
KEEP_WORLD_STATE(SandboxGuilds, &SandboxGuilds::guilds, &SandboxGuilds::nextId, &SandboxGuilds::nextInventedId,
                 &SandboxGuilds::peopled)

}  // namespace kelm
