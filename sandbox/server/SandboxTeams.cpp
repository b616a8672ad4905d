/*
 * Keeps the teams that one role sees and turns them into the messages the client reads.
 * SandboxTeams::Of fetches the list from the playing role's state and fills it on first use with
 * three teams led by people of the town. Make and Leave then change the list, while Of(id) finds a
 * team through its members. MemberInfo describes one member from the role or from the people, and
 * InfoOf and SummaryOf build their replies on it. A team keeps at least one member, its leader,
 * and SummaryOf depends on that.
 */
#include "sandbox/server/SandboxTeams.h"

#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {
namespace {

constexpr uint32_t kDungeonRun = 350100011;  // the Fort Cellars

uint32_t Now() { return static_cast<uint32_t>(Clock::UtcNow().UnixSeconds()); }

// A full team, and two small ones whose leaders stand in the town.
void Found(SandboxServer& server, SandboxTeams& teams) {
  SandboxPeople& people = SandboxPeople::Of(server);
  // Make has already added the leader, so the four names below bring the team to five, which is
  // kFull.
  const auto full = teams.Make(people.Get("Oskar Vane").id, kDungeonRun);
  for (const char* name : {"Ben Alder", "Mara Quill", "Ivy Marsh", "Nora Pike"}) {
    full->members.Add({.id = people.Get(name).id, .joinTime = Now()});
  }
  full->refuses = true;
  teams.Make(people.Get("Tomas Reed").id, kDungeonRun);
  teams.Make(people.Get("Lina Holt").id, kDungeonRun);
}

}  // namespace

bool SandboxTeam::Has(uint64_t id) const {
  return members.FindIndex([id](const SandboxTeamMember& member) { return member.id == id; }) >= 0;
}

SandboxTeamMember* SandboxTeam::Member(uint64_t id) {
  for (SandboxTeamMember& member : members) {
    if (member.id == id) return &member;
  }
  return nullptr;
}

SandboxTeams& SandboxTeams::Of(SandboxServer& server) {
  // The state hangs on the playing role, so another role gets teams of its own.
  SandboxTeams& teams = server.State<Accounts>().Playing().State<SandboxTeams>();
  if (!teams.started) {
    // Set before the filling, so that a nested call could not found the teams twice. The flag is
    // kept with the teams, so a returning role does not get a second set.
    teams.started = true;
    Found(server, teams);
  }
  return teams;
}

Ptr<SandboxTeam> SandboxTeams::Own(uint64_t role) const { return Of(role); }

Ptr<SandboxTeam> SandboxTeams::Of(uint64_t id) const {
  return teams.Find([id](const Ptr<SandboxTeam>& team) { return team->Has(id); });
}

// The leader must not be in a team yet: nothing here checks it, and Of(id) returns just one team.
Ptr<SandboxTeam> SandboxTeams::Make(uint64_t leader, uint32_t target) {
  const auto team = New<SandboxTeam>();
  // The counter is kept too and does not go back when a team dissolves. The three founded teams
  // take 7100001 to 7100003, the next one 7100004.
  team->id = nextId++;
  team->leader = leader;
  team->target = target;
  team->members.Add({.id = leader, .joinTime = Now()});
  teams.Add(team);
  return team;
}

void SandboxTeams::Leave(uint64_t id) {
  const Ptr<SandboxTeam> team = Of(id);
  if (!team) return;
  team->members.RemoveIf([id](const SandboxTeamMember& member) { return member.id == id; });
  if (team->members.IsEmpty()) {
    teams.Remove(team);
    return;
  }
  // The longest-standing member left takes over: when Oskar Vane leaves the full team, Ben Alder
  // leads it.
  if (team->leader == id) team->leader = team->members.First().id;
}

TeamMemberInfo MemberInfo(SandboxServer& server, const SandboxTeam& team, const SandboxTeamMember& member) {
  TeamMemberInfo info;
  info.set_playerId(member.id);
  info.set_teamId(team.id);
  info.set_joinTime(member.joinTime);
  info.set_isFollow(member.follows ? 1 : 0);
  const SandboxRole& role = server.State<Accounts>().Playing();
  if (member.id == role.info.playerId()) {
    info.set_name(role.info.playername());
    info.set_level(role.Attribute(PlayerAttr::P_LEVEL));
    info.set_profession(role.Attribute(PlayerAttr::P_PROF));
    info.set_sex(role.Attribute(PlayerAttr::P_GENDER));
    info.set_fightPower(role.Attribute(PlayerAttr::P_FIGHT_POWER));
    info.set_online(true);
    info.set_sceneId(role.info.mapId());
    info.set_facade(role.info.facade());
    return info;
  }
  // An id that is neither the role's nor a known person's goes out with just the ids, the join
  // time and the follow flag.
  if (const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(member.id)) {
    info.set_name(person->name);
    info.set_level(person->level);
    info.set_profession(static_cast<uint32_t>(person->profession));
    info.set_sex(static_cast<uint32_t>(person->sex));
    info.set_fightPower(person->fightPower);
    info.set_campId(person->camp);
    info.set_online(person->online);
    info.set_sceneId(person->inTown ? SandboxRole::kTown : 0);
    info.set_facade(person->Look());
  }
  return info;
}

TeamInfo InfoOf(SandboxServer& server, const SandboxTeam& team) {
  TeamInfo info;
  info.set_id(team.id);
  info.set_leaderId(team.leader);
  info.set_isAuto(team.matching);
  info.set_teamObject(team.target);
  info.set_minLv(team.minLv);
  info.set_maxLv(team.maxLv);
  for (const SandboxTeamMember& member : team.members) info.memberList().Add(MemberInfo(server, team, member));
  return info;
}

OtherTeamInfo SummaryOf(SandboxServer& server, const SandboxTeam& team) {
  OtherTeamInfo summary;
  summary.set_id(team.id);
  summary.set_leaderId(team.leader);
  summary.set_count(static_cast<uint32_t>(team.members.Count()));
  for (const SandboxTeamMember& member : team.members) summary.memberList().Add(MemberInfo(server, team, member));
  // Make puts the leader first and Leave promotes the first one left, so the first member is the
  // leader. Code that hands on the leadership in another way must keep that order, or the summary
  // shows the wrong name and level.
  const TeamMemberInfo& leader = summary.memberList().First();
  summary.set_name(leader.name());
  summary.set_level(leader.level());
  summary.set_prof(leader.profession());
  summary.set_sex(leader.sex());
  return summary;
}

}  // namespace kelm

namespace kelm {

// A field has to be listed here to be kept. The matching flags, the applicants and matchTarget are
// left out and start again from their defaults.
KEEP_RECORD(SandboxTeam, &SandboxTeam::id, &SandboxTeam::leader, &SandboxTeam::members, &SandboxTeam::target,
            &SandboxTeam::minLv, &SandboxTeam::maxLv, &SandboxTeam::refuses)
KEEP_ROLE_STATE(SandboxTeams, &SandboxTeams::started, &SandboxTeams::nextId, &SandboxTeams::teams)

}  // namespace kelm
