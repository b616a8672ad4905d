// The guilds. The sandbox keeps a few guilds of its people (online and not) and some invented members, the roles
// that join or found one, the applicants who arrive, and each guild's notice, conditions, funds and buildings, all
// across restarts. Every request is judged here from the role's membership and the rights of its post.
#include <algorithm>

#include "base/Text.h"
#include "config/ConfigMgr.h"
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
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using ERet = ERetCode;

constexpr int kPageSize = 4;
constexpr int kCharter = 180115031;
constexpr int kNameWidest = 14;     // UTF-16 units
constexpr int kNoticeWidest = 120;  // UTF-16 units
constexpr int kFirstGuildId = 1001;
constexpr uint64_t kFirstInventedId = 790001;
constexpr uint64_t kOnline = 1;  // the logout time of a member who is online
constexpr int kJoinAtOnce = 0;   // a guild's join type; 1 waits for an officer

enum Post { kNone = 0, kPresident = 1, kVice = 2, kElder = 3, kElite = 4, kMember = 5 };

struct GuildMember {
  uint64_t cid = 0;
  std::string name;
  int prof = 1;
  int sex = 1;
  int level = 1;
  uint32_t fight = 0;
  int duty = kMember;
  uint64_t logoutTime = kOnline;
  uint32_t historyContri = 0;
};

struct GuildApplicant {
  int index = 0;
  uint64_t cid = 0;
  std::string name;
  int prof = 1;
  int level = 1;
  uint32_t fight = 0;
};

struct SandboxGuild {
  uint32_t id = 0;
  std::string name;
  int icon = 0;
  int level = 1;
  uint32_t camp = 1;
  std::string notice;
  int levLimit = 1;
  int joinType = kJoinAtOnce;
  UnionMgrProto mgr;
  List<GuildMember> members;
  List<GuildApplicant> applicants;
  int nextIndex = 1;

  GuildMember* Member(uint64_t cid) {
    const int place = members.FindIndex([&](const GuildMember& member) { return member.cid == cid; });
    return place >= 0 ? &members[place] : nullptr;
  }
  const GuildMember& Leader() const {
    const int place = members.FindIndex([](const GuildMember& member) { return member.duty == kPresident; });
    return members[std::max(place, 0)];
  }
};

class SandboxGuilds {
 public:
  static SandboxGuilds& Of(SandboxServer& server) {
    SandboxGuilds& guilds = server.State<SandboxGuilds>();
    if (!guilds.peopled) guilds.People(SandboxPeople::Of(server));
    return guilds;
  }

  SandboxGuild* Find(uint32_t id) {
    const int place = guilds.FindIndex([&](const SandboxGuild& guild) { return guild.id == id; });
    return place >= 0 ? &guilds[place] : nullptr;
  }
  SandboxGuild* OfMember(uint64_t cid) {
    const int place = guilds.FindIndex([&](const SandboxGuild& guild) {
      return guild.members.Exists([&](const GuildMember& member) { return member.cid == cid; });
    });
    return place >= 0 ? &guilds[place] : nullptr;
  }
  bool NameTaken(const std::string& name) const {
    return guilds.Exists([&](const SandboxGuild& guild) { return guild.name == name; });
  }
  SandboxGuild& Found(const std::string& name, int icon, uint32_t camp) {
    SandboxGuild& guild = guilds.Emplace();
    guild.id = nextId++;
    guild.name = name;
    guild.icon = icon;
    guild.camp = camp;
    guild.mgr = Buildings(1, 1000);
    return guild;
  }
  void Dissolve(uint32_t id) {
    guilds.RemoveIf([&](const SandboxGuild& guild) { return guild.id == id; });
  }

  List<SandboxGuild> guilds;
  uint32_t nextId = kFirstGuildId;
  uint64_t nextInventedId = kFirstInventedId;
  bool peopled = false;

 private:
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

  void Invent(SandboxGuild& guild, const char* name, int level, uint32_t fight, int duty, uint64_t offlineFor) {
    const uint64_t now = static_cast<uint64_t>(Clock::UtcNow().UnixSeconds());
    GuildMember member;
    member.cid = nextInventedId++;
    member.name = name;
    member.prof = static_cast<int>(member.cid % 5) + 1;
    member.level = level;
    member.fight = fight;
    member.duty = duty;
    member.logoutTime = offlineFor == 0 ? kOnline : now - offlineFor;
    guild.members.Add(member);
  }

  void People(SandboxPeople& people) {
    peopled = true;
    static constexpr Seed kSeeds[] = {
        {"Riverwatch", 7, 2, 1, 10, 1, "We keep the fords. Ask, and an officer will answer.", 6000, "Lina Holt"},
        {"Iron Oath", 12, 3, 2, 20, kJoinAtOnce, "Oaths are iron here.", 15000, "Ben Alder"},
        {"Emberfall", 3, 4, 1, 60, kJoinAtOnce, "Veterans only.", 30000, "Corwen Ash"},
        {"Greenhollow", 18, 1, 1, 1, kJoinAtOnce, "Everyone is welcome in the hollow.", 1500, "Pell Harrow"},
        {"Stormcrows", 25, 2, 1, 15, 1, "Fly with the storm.", 5000, "Wren Castell"},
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
      if (!guild.members.Exists([](const GuildMember& member) { return member.duty == kPresident; })) {
        Invent(guild, seed.leader, 40 + seed.level * 5, 9000 + 2000 * static_cast<uint32_t>(seed.level), kPresident, 0);
      }
      Invent(guild, "Mira Solenne", 30, 6200, kElder, 5 * 3600);
      Invent(guild, "Joss Fairweather", 26, 4100, kMember, 2 * 86400);
    }
  }
};

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }
uint64_t RoleId(SandboxServer& server) { return Role(server).info.playerId(); }
uint64_t Now() { return static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()); }

template <class T>
T WithCode(ERet code) {
  T reply;
  reply.set_retcode(static_cast<int>(code));
  return reply;
}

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

int MemberLimit(int level) {
  const auto constant = ConfigMgr::GetGuildConstantCfg(170100001);
  if (!constant || !constant->guildLevel.HasIndex(level - 1)) return 0;
  return constant->guildLevel[level - 1].member;
}

// Whether that post holds the right of the post table's column.
template <int GuildPositionConfig::* Right>
bool PostMay(int duty) {
  const auto row = ConfigMgr::Inst().GuildPosition.configs().FirstWhere(
      [&](const GuildPositionConfig& position) { return position.positionType == duty; });
  return row && (*row).*Right == 1;
}

UnionProto InfoOf(const SandboxGuild& guild, const std::optional<uint32_t>& appliedBy = std::nullopt) {
  UnionProto info;
  info.set_union_id(guild.id);
  info.set_name(guild.name);
  info.set_icon_id(guild.icon);
  info.set_leader_name(guild.Leader().name);
  info.set_leader_cid(guild.Leader().cid);
  info.set_level(guild.level);
  info.set_cur_count(guild.members.Count());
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
  const int total = std::max(1, (found.Count() + kPageSize - 1) / kPageSize);
  const int index = std::clamp(pageIndex, 1, total);
  page.set_page_total(total);
  page.set_page_index(index);
  for (int i = (index - 1) * kPageSize; i < std::min(found.Count(), index * kPageSize); ++i) {
    const bool applied = Applied(*found[i], cid);
    page.mutable_lst().union_lst().Add(InfoOf(*found[i], applied ? std::optional<uint32_t>(1) : std::nullopt));
  }
  return page;
}

// The role's membership as the sync and the login carry it, and as its attributes hold it.
void SendSync(SandboxServer& server, SandboxPeer& client) {
  SandboxRole& role = Role(server);
  SandboxGuild* guild = SandboxGuilds::Of(server).OfMember(RoleId(server));
  Union_SyncInfoRsp sync;
  if (guild) {
    const GuildMember* self = guild->Member(RoleId(server));
    sync.set_union_id(guild->id);
    sync.set_union_name(guild->name);
    sync.set_union_duty(self->duty);
    sync.set_history_contri(static_cast<int>(self->historyContri));
    sync.set_can_use_contri(static_cast<int>(self->historyContri));
    sync.set_union_icon(guild->icon);
  }
  // The attribute is the client's second record of the membership, and is told whenever the membership changes.
  if (role.Attribute(PlayerAttr::P_UNION_ID) != (guild ? guild->id : 0)) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_UNION_ID, guild ? guild->id : 0);
  }
  client.Send(sync);
}

void SendHall(SandboxServer& server, SandboxPeer& client, SandboxGuild& guild) {
  Union_HallRsp hall;
  hall.mutable_info() = InfoOf(guild);
  hall.mutable_mgr() = guild.mgr;
  for (const GuildMember& member : guild.members) {
    const bool self = member.cid == RoleId(server);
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
  SandboxGuild* guild = nullptr;
  GuildMember* self = nullptr;
};

Membership Own(SandboxServer& server) {
  Membership own;
  own.guild = SandboxGuilds::Of(server).OfMember(RoleId(server));
  if (own.guild) own.self = own.guild->Member(RoleId(server));
  return own;
}

void Join(SandboxServer& server, SandboxPeer& client, SandboxGuild& guild) {
  for (SandboxGuild& other : SandboxGuilds::Of(server).guilds) {
    other.applicants.RemoveIf([&](const GuildApplicant& applicant) { return applicant.cid == RoleId(server); });
  }
  guild.members.Add(MemberOf(Role(server), kMember));
  SendSync(server, client);
}

// --- Entering the game: the guild opens to every role, then come the login sync and the membership.

AFTER(EnterGame) {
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
    login.set_can_use_contri(static_cast<int>(own.self->historyContri));
  }
  client.Send(login);
  SendSync(server, client);
}

// --- The list and searches.

ANSWER(Union_ListReq) {
  List<SandboxGuild*> all;
  for (SandboxGuild& guild : SandboxGuilds::Of(server).guilds) all.Add(&guild);
  Union_ListRsp reply;
  reply.mutable_page_info() = PageOf(all, request.page_index(), RoleId(server));
  client.Send(reply);
}

ANSWER(Union_QueryReq) {
  List<SandboxGuild*> found;
  for (SandboxGuild& guild : SandboxGuilds::Of(server).guilds) {
    if (!request.union_name().empty() && guild.name.find(request.union_name()) != std::string::npos) found.Add(&guild);
  }
  Union_QueryRsp reply;
  UnionListPageProto page = PageOf(found, request.page_index(), RoleId(server));
  if (found.IsEmpty()) page.set_page_total(0), page.set_page_index(0);
  reply.mutable_page_info() = page;
  client.Send(reply);
}

// --- Founding, joining and leaving.

ANSWER(Union_CreateReq) {
  SandboxGuilds& guilds = SandboxGuilds::Of(server);
  SandboxRole& role = Role(server);
  const auto answer = [&](ERet code) { client.Send(WithCode<Union_CreateRsp>(code)); };
  if (Own(server).guild) return answer(ERet::RET_UNION_ALREADY_JOIN);
  const std::string name = Trim(request.name());
  if (name.empty() || Utf16Length(name) > kNameWidest) return answer(ERet::RET_UNION_NAME_LEN_LIMIT);
  if (Utf16Length(request.notice()) > kNoticeWidest) return answer(ERet::RET_UNION_NOTICE_LEN_LIMIT);
  if (guilds.NameTaken(name)) return answer(ERet::RET_UNION_NAME_ALREAY_EXISTS);
  if (request.icon_id() < 0 || request.icon_id() >= 100) return answer(ERet::RET_UNION_SET_PARAM_ERROR);
  if (role.Attribute(PlayerAttr::P_CAMP_ID) == 0) return answer(ERet::RET_UNION_NOT_SAME_CAMP);
  SandboxBag& bag = SandboxBag::Of(server);
  if (bag.Held(kCharter) < 1) return answer(ERet::RET_UNION_CREATE_ITEM_LACK);
  bag.Take(server, kCharter, 1);
  SandboxGuild& guild = guilds.Found(name, request.icon_id(), role.Attribute(PlayerAttr::P_CAMP_ID));
  guild.notice = request.notice();
  for (SandboxGuild& other : guilds.guilds) {
    other.applicants.RemoveIf([&](const GuildApplicant& applicant) { return applicant.cid == RoleId(server); });
  }
  guild.members.Add(MemberOf(role, kPresident));
  answer(ERet::RET_SUCCESS);
  SendSync(server, client);
}

ANSWER(Union_JoinReq) {
  SandboxGuilds& guilds = SandboxGuilds::Of(server);
  SandboxRole& role = Role(server);
  const auto refuse = [&](ERet code) { client.Send(WithCode<Union_JoinRsp>(code)); };
  if (Own(server).guild) return refuse(ERet::RET_UNION_ALREADY_JOIN);
  const uint32_t camp = role.Attribute(PlayerAttr::P_CAMP_ID);
  const int level = static_cast<int>(role.Attribute(PlayerAttr::P_LEVEL));
  List<SandboxGuild*> wanted;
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
  for (SandboxGuild* guild : wanted) {
    if (guild->joinType == kJoinAtOnce) {
      Join(server, client, *guild);
      reply.set_join_union_id(guild->id);
      return client.Send(reply);
    }
  }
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

ANSWER(Union_QuitReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_QuitRsp>(ERet::RET_UNION_NOT_JOIN));
  if (own.self->duty == kPresident) return client.Send(WithCode<Union_QuitRsp>(ERet::RET_UNION_LEADER_CAN_NOT_EXIT));
  own.guild->members.RemoveIf([&](const GuildMember& member) { return member.cid == RoleId(server); });
  client.Send(Union_QuitRsp());
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_UNION_ID, 0);
}

ANSWER(Union_DismissReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_DismissRsp>(ERet::RET_UNION_NOT_JOIN));
  if (own.self->duty != kPresident) return client.Send(WithCode<Union_DismissRsp>(ERet::RET_UNION_NOT_LEADER));
  SandboxGuilds::Of(server).Dissolve(own.guild->id);
  client.Send(Union_DismissRsp());
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_UNION_ID, 0);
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
  if (request.level() < 0 || (request.type() != 0 && request.type() != 1))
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
    line.set_logout_time(member.cid == RoleId(server) ? kOnline : member.logoutTime);
    line.set_history_contri(member.historyContri);
    line.set_sex(member.sex);
  }
  client.Send(reply);
}

ANSWER(Union_OnlineMemberReq) {
  const Membership own = Own(server);
  if (!own.guild) return client.Send(WithCode<Union_OnlineMemberRsp>(ERet::RET_UNION_NOT_JOIN));
  Union_OnlineMemberRsp reply;
  for (const GuildMember& member : own.guild->members) {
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
  if (!person || !person->online) return client.Send(WithCode<UnionInviteRsp>(ERet::RET_UNION_OTHER_NOT_JOIN));
  if (SandboxGuilds::Of(server).OfMember(person->id) || !person->guildName.empty()) {
    return client.Send(WithCode<UnionInviteRsp>(ERet::RET_UNION_OTHER_ALREDY_JOIN));
  }
  client.Send(UnionInviteRsp());
}

// --- What the player makes the server's people do.

// One of the sandbox's people applies to the role's guild, and its officers hear of it.
GM_VERB(guildapply, "name: one of the sandbox's people applies to the role's guild") {
  const Membership own = Own(server);
  const Ptr<SandboxPerson> person = args.IsEmpty() ? nullptr : SandboxPeople::Of(server).Named(args[0]);
  if (!own.guild || !person) return static_cast<uint32_t>(ERet::RET_FAIL);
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
  if (PostMay<&GuildPositionConfig::admitNewcomer>(own.self->duty)) client.Send(UnionApplyLstNotify());
  return 0;
}

// A member of a guild invites the role into it.
GM_VERB(guildinvite, "guild name: a member of that guild invites the role") {
  SandboxGuilds& guilds = SandboxGuilds::Of(server);
  const int place = guilds.guilds.FindIndex([&](const SandboxGuild& guild) { return guild.name == args.GetOr(0); });
  if (place < 0) return static_cast<uint32_t>(ERet::RET_FAIL);
  const SandboxGuild& guild = guilds.guilds[place];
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

}  // namespace

KEEP_RECORD(GuildMember, &GuildMember::cid, &GuildMember::name, &GuildMember::prof, &GuildMember::sex,
            &GuildMember::level, &GuildMember::fight, &GuildMember::duty, &GuildMember::logoutTime,
            &GuildMember::historyContri)
KEEP_RECORD(GuildApplicant, &GuildApplicant::index, &GuildApplicant::cid, &GuildApplicant::name, &GuildApplicant::prof,
            &GuildApplicant::level, &GuildApplicant::fight)
KEEP_RECORD(SandboxGuild, &SandboxGuild::id, &SandboxGuild::name, &SandboxGuild::icon, &SandboxGuild::level,
            &SandboxGuild::camp, &SandboxGuild::notice, &SandboxGuild::levLimit, &SandboxGuild::joinType,
            &SandboxGuild::mgr, &SandboxGuild::members, &SandboxGuild::applicants, &SandboxGuild::nextIndex)
KEEP_WORLD_STATE(SandboxGuilds, &SandboxGuilds::guilds, &SandboxGuilds::nextId, &SandboxGuilds::nextInventedId,
                 &SandboxGuilds::peopled)

}  // namespace kelm
