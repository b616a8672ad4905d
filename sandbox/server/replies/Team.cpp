// The role's team and the teams of the sandbox's people. The people answer applications and invitations after a
// moment, and follow a leading role; a leader of theirs walks a following role along. The GM verbs make them apply,
// invite, call the members, ask the role to follow, walk and leave.
#include "protocol/Team.h"
#include "config/tables/Team.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Common.h"
#include "protocol/Forge.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxTeams.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr double kBotAnswers = 1.0;  // seconds before one of the people answers
// A person's health, which grows with the level.
constexpr uint32_t kHealthAtFirstLevel = 500;
constexpr uint32_t kHealthPerLevel = 40;
constexpr uint32_t kRetNoTeam = 1705;
constexpr uint32_t kRetNotLeader = 1706;
constexpr uint32_t kRetNobodyToFollow = 1732;  // a team of the leader alone
constexpr uint32_t kRetFull = 1707;
constexpr uint32_t kRetInviteeInTeam = 1715;
constexpr uint32_t kRetAlreadyMatching = 1718;
constexpr uint32_t kRetNobodyFound = 1733;  // the sandbox's own: a matching that nobody answered
constexpr double kNobodyFoundAfter = 10;    // seconds more before a matching that nobody answers ends
constexpr uint32_t kNoTarget = 350100000;
constexpr uint32_t kAnyDungeon = 350100113;
constexpr uint32_t kLeaderWalks = 8;  // how far a leader of the people walks a following role

uint64_t RoleId(SandboxServer& server) { return server.State<Accounts>().Playing().info.playerId(); }

SandboxTeams& Teams(SandboxServer& server) { return SandboxTeams::Of(server); }

Ptr<SandboxTeam> Own(SandboxServer& server) { return Teams(server).Own(RoleId(server)); }

uint32_t Now() { return static_cast<uint32_t>(Clock::UtcNow().UnixSeconds()); }

template <class T>
T WithCode(uint32_t code) {
  T reply;
  reply.set_ret(code);
  return reply;
}

// The role may have gone between a step and its answer.
void Tell(SandboxServer& server, const std::function<void(SandboxPeer&)>& send) {
  if (const Ptr<SandboxPeer> peer = server.Peer()) send(*peer);
}

// The role's record names its team, as the client asks it before an invitation.
void NoteTeam(SandboxServer& server) {
  const Ptr<SandboxTeam> team = Own(server);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_TEAM_ID, team ? team->id : 0);
}

Attr HealthAttr(PlayerAttr attribute, uint32_t value) {
  Attr attr;
  attr.set_AttrNum(static_cast<uint32_t>(attribute));
  attr.set_Attrvalue(value);
  return attr;
}

// The team's record carries no health, so the other members' follows it, as the server tells a member's changes.
void SendHealth(SandboxServer& server, SandboxPeer& client, const SandboxTeam& team) {
  WCMemberAttrUpdateToMeNotify health;
  for (const SandboxTeamMember& member : team.members) {
    const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(member.id);
    if (!person) continue;
    WCMemberHpUpdateNotify& each = health.notifys().Emplace();
    each.set_memberId(member.id);
    const uint32_t whole = kHealthAtFirstLevel + kHealthPerLevel * person->level;
    each.attrChange().Add(HealthAttr(PlayerAttr::P_MAX_HP, whole));
    each.attrChange().Add(HealthAttr(PlayerAttr::P_HP, whole));
  }
  if (!health.notifys().IsEmpty()) client.Send(health);
}

void SendTeam(SandboxServer& server, SandboxPeer& client, const SandboxTeam& team) {
  WCUpdateTeamInfoNotify notice;
  notice.mutable_teamInfo() = InfoOf(server, team);
  client.Send(notice);
  SendHealth(server, client, team);
}

// Those who see a player learn its team, so that nobody is offered an invitation of someone who has one.
void ShowTeams(SandboxServer& server) {
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const SandboxWorld::Creature& shown : world.All(SandboxWorld::Kind::Player)) {
    const Ptr<SandboxTeam> team = Teams(server).Of(shown->id);
    const uint32_t id = team ? team->id : 0;
    if (shown->team != id) world.SetTeam(shown, id);
  }
}

void Leave(SandboxServer& server, uint64_t id) {
  Teams(server).Leave(id);
  ShowTeams(server);
}

void Join(SandboxServer& server, SandboxTeam& team, uint64_t id) {
  Teams(server).Leave(id);
  team.members.Add({.id = id, .joinTime = Now()});
  ShowTeams(server);
}

// One of the people joins the role's team.
void BotJoins(SandboxServer& server, uint64_t id) {
  const Ptr<SandboxTeam> team = Own(server);
  if (!team || team->Has(id) || team->members.Count() >= SandboxTeams::kFull) return;
  Join(server, *team, id);
  Tell(server, [&](SandboxPeer& client) {
    WCJoinTeamNotify joined;
    joined.joinList().Add(MemberInfo(server, *team, *team->Member(id)));
    client.Send(joined);
    SendTeam(server, client, *team);
  });
}

// The role joins a team of the people.
void RoleJoins(SandboxServer& server, const Ptr<SandboxTeam>& team) {
  Join(server, *team, RoleId(server));
  Teams(server).matching = false;
  NoteTeam(server);
  Tell(server, [&](SandboxPeer& client) { SendTeam(server, client, *team); });
}

List<Ptr<SandboxTeam>> PeoplesTeams(SandboxServer& server) {
  const uint64_t role = RoleId(server);
  List<Ptr<SandboxTeam>> found;
  for (const Ptr<SandboxTeam>& team : Teams(server).teams) {
    if (!team->Has(role)) found.Add(team);
  }
  return found;
}

Ptr<SandboxPerson> Person(SandboxServer& server, const List<std::string>& args, int at = 0) {
  return args.Count() > at ? SandboxPeople::Of(server).Named(args[at]) : nullptr;
}

// Finding and making teams are open to every role from the start, told at an entry that was let in.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role || role->info.playerId() != request.charId()) return;
  for (const auto function : {FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_SPEEDY_TEAM,
                              FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_CREATE_TEAM}) {
    FunctionUnlockNotify open;
    open.mutable_data().set_functionId(static_cast<uint32_t>(function));
    open.mutable_data().set_isUnlock(true);
    client.Send(open);
  }
}

// --- Creating, querying and leaving.

ANSWER(CWCreateTeamReq) {
  SandboxTeams& teams = Teams(server);
  const uint64_t role = RoleId(server);
  if (teams.Own(role)) return client.Send(WithCode<WCCreateTeamRsp>(static_cast<uint32_t>(ERetCode::RET_FAIL)));
  const Ptr<SandboxTeam> team = teams.Make(role, kNoTarget);
  teams.matching = false;
  NoteTeam(server);
  client.Send(WCCreateTeamRsp());
  WCCreateTeamNotify created;
  created.mutable_teamInfo() = InfoOf(server, *team);
  client.Send(created);
  SendTeam(server, client, *team);
}

ANSWER(CWQueryTeamInfoReq) {
  const Ptr<SandboxTeam> team = Own(server);
  CWQueryTeamInfoRsp reply;
  reply.set_ret(team ? 0 : kRetNoTeam);
  client.Send(ServerToClientCmd::CENTER_TO_CLIENT_QUERY_TEAM_INFO, reply);
  if (team) SendTeam(server, client, *team);
}

ANSWER(CWQueryOtherTeamReq) {
  WCQueryOhterTeamRsp reply;
  for (const Ptr<SandboxTeam>& team : PeoplesTeams(server)) {
    const auto target = ConfigMgr::GetTeamTeamCfg(static_cast<int>(team->target));
    const bool sameKind = target && std::cmp_equal(target->FObjectNameID, request.type());
    const bool sameTarget =
        request.subType() == 0 || (target && std::cmp_equal(target->SObjectNameID, request.subType()));
    if (sameKind && sameTarget) reply.teamList().Add(SummaryOf(server, *team));
  }
  client.Send(reply);
}

ANSWER(CWQueryTeamListReq) {
  CWQueryTeamListRsp reply;
  for (const Ptr<SandboxTeam>& team : PeoplesTeams(server)) reply.teamList().Add(SummaryOf(server, *team));
  client.Send(reply);
}

ANSWER(CWQuitTeamReq) {
  const Ptr<SandboxTeam> team = Own(server);
  CWQueryTeamInfoRsp reply;
  reply.set_ret(team ? 0 : kRetNoTeam);
  client.Send(ServerToClientCmd::CENTER_TO_CLIENT_QUIT_TEAM, reply);
  if (!team) return;
  Leave(server, RoleId(server));
  NoteTeam(server);
}

// --- Applications.

ANSWER(CWApplyJoinReq) {
  const Ptr<SandboxTeam> team = Teams(server).Of(request.playerId());
  WCApplyJoinRsp reply;
  if (!team || team->leader != request.playerId()) reply.set_ret(kRetNoTeam);
  if (Own(server)) reply.set_ret(static_cast<uint32_t>(ERetCode::RET_FAIL));
  client.Send(reply);
  if (reply.ret() != 0) return;
  server.Later(kBotAnswers, [&server, team] {
    if (Own(server)) return;
    if (team->refuses || team->members.Count() >= SandboxTeams::kFull) {
      const Ptr<SandboxPerson> leader = SandboxPeople::Of(server).Find(team->leader);
      return Tell(server, [&](SandboxPeer& client) {
        WCJoinTeamEchoNotify refused;
        refused.set_name(leader ? leader->name : "");
        client.Send(refused);
      });
    }
    RoleJoins(server, team);
  });
}

ANSWER(CWJoinTeamEchoReq) {
  SandboxTeams& teams = Teams(server);
  const Ptr<SandboxTeam> team = Own(server);
  if (!team || team->leader != RoleId(server)) return client.Send(WithCode<CWJoinTeamEchoRsp>(kRetNotLeader));
  List<uint64_t> joined;
  for (const uint64_t id : request.agreeList()) {
    if (!teams.applicants.Remove(id) || team->members.Count() >= SandboxTeams::kFull) continue;
    Join(server, *team, id);
    joined.Add(id);
  }
  for (const uint64_t id : request.disagreeList()) teams.applicants.Remove(id);
  if (!joined.IsEmpty()) {
    WCJoinTeamNotify notice;
    for (const uint64_t id : joined) notice.joinList().Add(MemberInfo(server, *team, *team->Member(id)));
    client.Send(notice);
  }
  client.Send(CWJoinTeamEchoRsp());
  if (!joined.IsEmpty()) SendTeam(server, client, *team);
}

ANSWER_TO(CLIENT_TO_CENTER_APPLY_LIST, CWTeamApplyListReq) {
  const Ptr<SandboxTeam> team = Own(server);
  WCTeamApplyListRsp reply;
  for (const uint64_t id : Teams(server).applicants) {
    if (team) reply.applyList().Add(MemberInfo(server, *team, {.id = id}));
  }
  client.Send(reply);
}

ANSWER_TO(CLIENT_TO_CENTER_CLEAR_APPLY_LIST, CWTeamApplyListReq) {
  Teams(server).applicants.Clear();
  client.Send(CWClearTeamApplyListRsp());
}

// --- Invitations.

// One of the players who stroll about the town takes the invitation and, a moment later, turns it down.
void PasserByRefuses(SandboxServer& server, SandboxPeer& client, const std::string& name) {
  client.Send(WCInviteJoinRsp());
  server.Later(kBotAnswers, [&server, name] {
    WCInviteJoinEchoNotify refused;
    refused.set_result(0);
    refused.set_name(name);
    Tell(server, [&](SandboxPeer& peer) { peer.Send(refused); });
  });
}

ANSWER(CWInviteJoinReq) {
  const Ptr<SandboxTeam> team = Own(server);
  const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(request.playerId());
  const SandboxWorld::Creature passer = person ? nullptr : SandboxWorld::Of(server).Find(request.playerId());
  WCInviteJoinRsp reply;
  if (!team)
    reply.set_ret(kRetNoTeam);
  else if (team->members.Count() >= SandboxTeams::kFull)
    reply.set_ret(kRetFull);
  else if (passer && passer->kind == SandboxWorld::Kind::Player)
    return PasserByRefuses(server, client, passer->name);
  else if (!person)
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_FAIL));
  else if (const Ptr<SandboxTeam> theirs = Teams(server).Of(person->id); theirs && theirs->members.Count() > 1)
    reply.set_ret(kRetInviteeInTeam);
  // One of the people alone in a team of their own gives it up for the role's.
  if (reply.ret() == 0) Leave(server, person->id);
  client.Send(reply);
  if (reply.ret() != 0) return;
  const uint64_t id = person->id;
  server.Later(kBotAnswers, [&server, id] {
    const Ptr<SandboxPerson> invitee = SandboxPeople::Of(server).Find(id);
    if (!invitee->online) {
      return Tell(server, [&](SandboxPeer& client) {
        WCInviteJoinEchoNotify refused;
        refused.set_result(0);
        refused.set_name(invitee->name);
        client.Send(refused);
      });
    }
    WCInviteJoinEchoNotify accepted;
    accepted.set_result(1);
    accepted.set_name(invitee->name);
    Tell(server, [&](SandboxPeer& client) { client.Send(accepted); });
    BotJoins(server, id);
  });
}

ANSWER(CWInviteJoinEchoReq) {
  const TeamEchoInfo& echo = request.echoList();
  const Ptr<SandboxTeam> team = Teams(server).Of(echo.playerId());
  CWInviteJoinEchoRsp reply;
  reply.mutable_echoList() = echo;
  if (echo.result() == 1 && (!team || Own(server) || team->members.Count() >= SandboxTeams::kFull)) {
    reply.set_ret(team ? kRetFull : kRetNoTeam);
  }
  client.Send(reply);
  if (reply.ret() == 0 && echo.result() == 1) RoleJoins(server, team);
}

// --- Leading.

ANSWER(CWDeleteMemberReq) {
  const Ptr<SandboxTeam> team = Own(server);
  if (!team || team->leader != RoleId(server) || !team->Has(request.playerId())) {
    return client.Send(WithCode<CWDeleteMemberRsp>(kRetNotLeader));
  }
  client.Send(CWDeleteMemberRsp());
  team->members.RemoveIf([&](const SandboxTeamMember& member) { return member.id == request.playerId(); });
  WCDeleteNotify removed;
  removed.set_playerId(request.playerId());
  removed.set_leaderId(team->leader);
  client.Send(removed);
}

ANSWER(CWTransferTeamReq) {
  const Ptr<SandboxTeam> team = Own(server);
  if (!team || team->leader != RoleId(server) || !team->Has(request.playerId())) {
    return client.Send(WithCode<CWTransferTeamRsp>(kRetNotLeader));
  }
  team->leader = request.playerId();
  team->matching = false;
  for (SandboxTeamMember& member : team->members) member.follows = false;
  client.Send(CWTransferTeamRsp());
  WCChangeLeaderNotify changed;
  changed.set_leaderId(team->leader);
  client.Send(changed);
}

ANSWER(CWTeamSettingReq) {
  const Ptr<SandboxTeam> team = Own(server);
  if (!team || team->leader != RoleId(server)) return client.Send(WithCode<WCTeamSettingRsp>(kRetNotLeader));
  // A leader who sets any dungeon asks for it as no target, which the wire cannot tell from no target itself. The
  // people take it as any dungeon, so that the team's data shows what the leader chose and the team is found there.
  team->target = request.teamObject() == kNoTarget ? kAnyDungeon : request.teamObject();
  team->minLv = request.minLv();
  team->maxLv = request.maxLv();
  client.Send(WCTeamSettingRsp());
  SendTeam(server, client, *team);
}

// A matching that nobody has answered ends with a word of why, and the role's team, if any, shows it over.
void EndUnansweredMatching(SandboxServer& server) {
  SandboxTeams& teams = Teams(server);
  const Ptr<SandboxTeam> own = Own(server);
  if (own ? !own->matching : !teams.matching) return;
  (own ? own->matching : teams.matching) = false;
  Tell(server, [&](SandboxPeer& client) {
    WCAutoMatchRsp nobody;
    nobody.set_ret(kRetNobodyFound);
    client.Send(nobody);
    if (own) return SendTeam(server, client, *own);
    client.Send(WCAutoMatchRsp());
  });
}

// A team that matches is joined by one of the people who has no team; a role without one is taken into a team of
// the people that pursues the target.
ANSWER(WCAutoMatchReq) {
  SandboxTeams& teams = Teams(server);
  const Ptr<SandboxTeam> team = Own(server);
  const bool on = request.isAutoMatch() != 0;
  const bool matching = team ? team->matching : teams.matching;
  WCAutoMatchRsp reply;
  reply.set_isAutoMatch(on ? 1 : 0);
  if (on && matching) reply.set_ret(kRetAlreadyMatching);
  client.Send(reply);
  if (reply.ret() != 0) return;
  if (team) {
    team->matching = on;
    if (on) team->target = request.teamObject();
  } else {
    teams.matching = on;
    teams.matchTarget = request.teamObject();
  }
  if (!on) return;
  server.Later(2 * kBotAnswers, [&server] {
    SandboxTeams& teams = Teams(server);
    if (const Ptr<SandboxTeam> own = Own(server)) {
      if (!own->matching) return;
      // Only one whose level the team's range holds.
      for (const Ptr<SandboxPerson>& person : SandboxPeople::Of(server).All()) {
        const bool fits = person->level >= own->minLv && person->level <= own->maxLv;
        if (person->online && fits && !teams.Of(person->id)) return BotJoins(server, person->id);
      }
    } else if (teams.matching) {
      for (const Ptr<SandboxTeam>& other : PeoplesTeams(server)) {
        if (other->target == teams.matchTarget && !other->refuses && other->members.Count() < SandboxTeams::kFull) {
          return RoleJoins(server, other);
        }
      }
    }
    // Nobody answers: a while later the matching ends, and the player is told so.
    server.Later(kNobodyFoundAfter, [&server] { EndUnansweredMatching(server); });
  });
}

// --- Following.

void SetFollows(SandboxPeer& client, SandboxTeam& team, uint64_t id, bool follows) {
  if (SandboxTeamMember* member = team.Member(id)) member->follows = follows;
  WCTeamEnsureFollowNotify notice;
  notice.set_charId(id);
  notice.set_isFollow(follows);
  client.Send(notice);
}

// The leader asks; the people in the team who stand on the role's map accept.
ANSWER(CWTeamFollowReq) {
  const Ptr<SandboxTeam> team = Own(server);
  if (!team || team->leader != RoleId(server)) return client.Send(WithCode<WCTeamFollowRsp>(kRetNotLeader));
  if (team->members.Count() < 2) return client.Send(WithCode<WCTeamFollowRsp>(kRetNobodyToFollow));
  client.Send(WCTeamFollowRsp());
  server.Later(kBotAnswers, [&server, team] {
    Tell(server, [&](SandboxPeer& client) {
      for (const SandboxTeamMember member : team->members) {
        if (member.id == team->leader || member.follows) continue;
        if (SandboxWorld::Of(server).Find(member.id)) SetFollows(client, *team, member.id, true);
      }
    });
  });
}

// A leader of the people walks the following role along a little way: the leader's client would steer the role.
void LeaderWalks(SandboxServer& server) {
  const Ptr<SandboxTeam> team = Own(server);
  const uint64_t role = RoleId(server);
  if (!team || team->leader == role || !team->Member(role) || !team->Member(role)->follows) return;
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto leader = world.Find(team->leader);
  if (!leader) return;
  const Vec3 start = world.PlayerPosition();
  // Across the town's square, so that neither walks into a house.
  const PackedContent::Map map =
      PackedContent::ReadMap(static_cast<int>(server.State<Accounts>().Playing().info.mapId()));
  const Vec3 centre = map.births.IsEmpty() || map.births.First().points.IsEmpty() ? leader->position
                                                                                  : map.births.First().points.First();
  const Vec3 towards = centre - leader->position;
  const Vec3 away = Length(towards) > 1
                        ? leader->position + towards * (static_cast<float>(kLeaderWalks) / Length(towards))
                        : leader->position + Vec3(0, 0, static_cast<float>(kLeaderWalks));
  world.Walk(leader, away);
  TeamMove moves;
  ActorMove& own = moves.movedate().Emplace();
  own.set_cid(role);
  own.set_currentPos(ToMessage(start));
  own.path() = {ToMessage(start), ToMessage(away - Vec3(1, 0, 0))};
  own.set_speed(leader->speed);
  own.set_sceneid(server.State<Accounts>().Playing().info.mapId());
  world.PlayerReports(away - Vec3(1, 0, 0));
  Tell(server, [&](SandboxPeer& client) { client.Send(moves); });
}

ANSWER(CWTeamEnsureFollowReq) {
  const Ptr<SandboxTeam> team = Own(server);
  if (!team) return client.Send(WithCode<WCTeamEnsureFollowRsp>(kRetNoTeam));
  client.Send(WCTeamEnsureFollowRsp());
  SetFollows(client, *team, RoleId(server), request.isFollow());
  if (request.isFollow()) server.Later(kBotAnswers, [&server] { LeaderWalks(server); });
}

ANSWER(CWLeaderPosInfoReq) {
  const Ptr<SandboxTeam> team = Own(server);
  WCLeaderPosInfoRsp reply;
  const auto leader = team ? SandboxWorld::Of(server).Find(team->leader) : nullptr;
  if (!team) {
    reply.set_ret(kRetNoTeam);
  } else if (!leader) {
    reply.set_ret(1);
    reply.set_again(false);
  } else {
    reply.set_sceneId(server.State<Accounts>().Playing().info.mapId());
    reply.set_dstPos(ToMessage(leader->position));
  }
  client.Send(reply);
}

ANSWER(CWCancelFollowReq) {
  const Ptr<SandboxTeam> team = Own(server);
  if (!team || team->leader != RoleId(server)) return client.Send(WithCode<WCCancelFollowRsp>(kRetNotLeader));
  if (team->members.Count() < 2) return client.Send(WithCode<WCCancelFollowRsp>(kRetNobodyToFollow));
  for (SandboxTeamMember& member : team->members) member.follows = false;
  client.Send(WCCancelFollowRsp());
  WCCancelFollowNotify notice;
  notice.set_leaderId(team->leader);
  client.Send(notice);
}

ANSWER(TeamMemPosReq) {
  TeamMemPosRsp reply;
  for (const uint64_t id : request.charId_lst()) {
    const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(id);
    if (!person || !person->online) continue;
    reply.charId_lst().Add(id);
    reply.pos_lst().Add(ToMessage(Vec3(20, 0, 20) + person->offset));
  }
  client.Send(reply);
}

ANSWER(StarSoulSendReq) { client.Send(StarSoulSendRsp()); }

// The leader's planned moves of the people who follow: they walk where the leader's client sends them.
ANSWER(TeamMove) {
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const ActorMove& move : request.movedate()) {
    const auto follower = world.Find(move.cid());
    if (follower && !move.path().IsEmpty()) follower->position = ToVec3(move.path().Last());
  }
}

ANSWER(TeamRockerMove) {
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const ActorRockerMove& stop : request.movedate()) {
    if (const auto follower = world.Find(stop.cid())) follower->position = ToVec3(stop.currentPos());
  }
}

ANSWER_TO(CLIENT_TO_LOGIC_TEAM_POS_UPDATE, ActorPosUpDate) {
  SandboxWorld::Of(server).PlayerReports(ToVec3(request.currentPos()));
}

// The leader's transfer takes the followers along: the role travels as it would alone, and the people who follow
// stand beside it on arrival.
ANSWER(TeamTransSceneReq) {
  SandboxRequest alone;
  alone.peer = server.Peer();
  alone.header.SetCmd(static_cast<uint16_t>(ClientToServerCmd::CLIENT_TO_LOGIC_SCENE_TRANS));
  alone.body = request.transinfo().Encode();
  Script::Run(server, alone);
}

void FollowersArrive(SandboxServer& server, SandboxWorld& world) {
  if (!server.State<Accounts>().playing) return;
  const Ptr<SandboxTeam> team = Own(server);
  if (!team || team->leader != RoleId(server)) return;
  float side = 1.5f;
  for (const SandboxTeamMember& member : team->members) {
    if (!member.follows || world.Find(member.id)) continue;
    const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(member.id);
    if (!person) continue;
    world
        .AddPlayer(person->name, person->profession, person->sex, world.PlayerPosition() + Vec3(side, 0, -1),
                   person->id)
        ->level = person->level;
    side = -side * 1.5f;
  }
}

const bool kFollowersArrive = SandboxWorld::Furnish(FollowersArrive);

// --- What the people do when told.

GM_VERB(teamapply, "one of the people applies to the role's team: name") {
  const Ptr<SandboxPerson> person = Person(server, args);
  const Ptr<SandboxTeam> team = Own(server);
  if (!person || !team) return 1;
  SandboxTeams& teams = Teams(server);
  if (!teams.applicants.Contains(person->id)) teams.applicants.Add(person->id);
  WCApplyJoinNotify notice;
  notice.mutable_applicant() = MemberInfo(server, *team, {.id = person->id});
  client.Send(notice);
  return 0;
}

GM_VERB(teamwithdraw, "one of the people withdraws an application: name") {
  const Ptr<SandboxPerson> person = Person(server, args);
  if (!person || !Teams(server).applicants.Remove(person->id)) return 1;
  WCDeleteApplyMember notice;
  notice.set_charId(person->id);
  client.Send(notice);
  return 0;
}

GM_VERB(teaminvite, "one of the people invites the role into their team: name") {
  const Ptr<SandboxPerson> person = Person(server, args);
  if (!person) return 1;
  SandboxTeams& teams = Teams(server);
  Ptr<SandboxTeam> team = teams.Of(person->id);
  if (!team) {
    team = teams.Make(person->id, kNoTarget);
    ShowTeams(server);
  }
  WCInviteJoinNotify notice;
  notice.mutable_inviterInfo() = MemberInfo(server, *team, *team->Member(person->id));
  notice.set_type(team->target);
  client.Send(notice);
  return 0;
}

GM_VERB(teamcall, "the leader of the role's team calls the members to where the leader stands") {
  const Ptr<SandboxTeam> team = Own(server);
  if (!team) return 1;
  WCCallMembers notice;
  notice.set_mapId(server.State<Accounts>().Playing().info.mapId());
  notice.set_pos(ToMessage(SandboxWorld::Of(server).PlayerPosition() + Vec3(6, 0, 6)));
  notice.set_leader_id(team->leader);
  client.Send(notice);
  return 0;
}

GM_VERB(teamfollow, "the leader of the role's team asks the members to follow") {
  const Ptr<SandboxTeam> team = Own(server);
  if (!team) return 1;
  WCTeamFollowNotify notice;
  notice.set_leaderId(team->leader);
  client.Send(notice);
  return 0;
}

GM_VERB(teamwalk, "the leader of the role's team walks on, taking a following role along") {
  LeaderWalks(server);
  return 0;
}

GM_VERB(teamleave, "one of the people leaves the role's team: name") {
  const Ptr<SandboxPerson> person = Person(server, args);
  const Ptr<SandboxTeam> team = Own(server);
  if (!person || !team || !team->Has(person->id)) return 1;
  Leave(server, person->id);
  WCMemberQuitNotify notice;
  notice.set_playerId(person->id);
  client.Send(notice);
  SendTeam(server, client, *team);
  return 0;
}

GM_VERB(teamhp, "a member's hit points change: name, hit points") {
  const Ptr<SandboxPerson> person = Person(server, args);
  if (!person || args.Count() < 2) return 1;
  WCMemberHpUpdateNotify notice;
  notice.set_memberId(person->id);
  Attr& hp = notice.attrChange().Emplace();
  hp.set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_HP));
  hp.set_Attrvalue(static_cast<uint32_t>(std::stoul(args[1])));
  client.Send(notice);
  return 0;
}

}  // namespace
}  // namespace kelm
