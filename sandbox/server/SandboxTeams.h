// The teams of the sandbox's world, as one role sees them: its own team, if any, and the teams that the sandbox's
// people lead, which the role can find, apply to and join. Kept for each role across logins.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Ptr.h"
#include "protocol/Team.h"

namespace kelm {

class SandboxServer;
class SandboxPeer;

struct SandboxTeamMember {
  uint64_t id = 0;
  uint32_t joinTime = 0;
  bool follows = false;
};

struct SandboxTeam : Object {
  uint32_t id = 0;
  uint64_t leader = 0;
  List<SandboxTeamMember> members;
  uint32_t target = 350100000;
  uint32_t minLv = 1;
  uint32_t maxLv = 100;
  bool matching = false;
  bool refuses = false;  // a full team's leader turns applications down

  bool Has(uint64_t id) const;
  SandboxTeamMember* Member(uint64_t id);
};

struct SandboxTeams {
  static constexpr int kFull = 5;

  // Made on first use for the playing role.
  static SandboxTeams& Of(SandboxServer& server);

  bool started = false;
  uint32_t nextId = 7100001;
  List<Ptr<SandboxTeam>> teams;
  List<uint64_t> applicants;  // to the role's team
  bool matching = false;      // the role without a team
  uint32_t matchTarget = 0;

  // The role's own team, or nothing.
  Ptr<SandboxTeam> Own(uint64_t role) const;
  // The team that person or the role is in, or nothing.
  Ptr<SandboxTeam> Of(uint64_t id) const;
  Ptr<SandboxTeam> Make(uint64_t leader, uint32_t target);
  void Leave(uint64_t id);
};

// What the client hears of a member: the role or one of the people.
TeamMemberInfo MemberInfo(SandboxServer& server, const SandboxTeam& team, const SandboxTeamMember& member);
TeamInfo InfoOf(SandboxServer& server, const SandboxTeam& team);
OtherTeamInfo SummaryOf(SandboxServer& server, const SandboxTeam& team);

}  // namespace kelm
