// The room requests. The role's room is one of SandboxRooms; its other members are bots, so what the server would
// tell them is left out, and what they do (join, leave, accept an invitation, take a place in an open room) reaches
// the role as the notices.
// The GM verbs roomjoin, roomleave, roommaster and roominvite make a bot act.
#include "base/Text.h"
#include "protocol/Arena.h"
#include "protocol/Instances.h"
#include "protocol/ReturnCodes.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxRooms.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr double kBotAnswers = 1.0;  // seconds before an invited bot joins
// The GM verbs below return this for any unmet condition, such as a full room, not only for a
// wrong count of arguments.
constexpr uint32_t kWrongArguments = static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
// Any other reply value counts as declining.
constexpr int kReplyAccept = 1;
// Any other type clears the password.
constexpr int kPwdSet = 1;
constexpr int kMaxDigits = 6;
constexpr double kMasterBeginsAfter = 8;  // seconds after the role takes a bot's free place

int32_t Code(ERetCode code) { return static_cast<int32_t>(code); }

SandboxRooms& Rooms(SandboxServer& server) { return SandboxRooms::Of(server); }

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }

uint64_t RoleId(SandboxServer& server) { return Role(server).info.playerId(); }

// A snapshot taken when the role enters a room: a level gained afterwards does not reach the
// member's record by itself.
SandboxRoomMember RoleMember(SandboxServer& server) {
  const SandboxRole& role = Role(server);
  SandboxRoomMember member;
  member.id = role.info.playerId();
  member.name = role.info.playername();
  member.prof = static_cast<int32_t>(role.Attribute(PlayerAttr::P_PROF));
  member.sex = static_cast<int32_t>(role.Attribute(PlayerAttr::P_GENDER));
  member.level = static_cast<int32_t>(role.Attribute(PlayerAttr::P_LEVEL));
  member.fight = static_cast<int32_t>(role.Attribute(PlayerAttr::P_FIGHT_POWER));
  member.bot = false;
  return member;
}

// An empty list passes, and means an open room. 0, 4, 2 is valid; a single entry of 12 is not,
// since each entry is one digit.
bool ValidDigits(const List<int32_t>& pwd) {
  if (pwd.Count() > kMaxDigits) return false;
  return !pwd.Exists([](int32_t digit) { return digit < 0 || digit > 9; });
}

// Takes a member out; the next member becomes master when the master left. An empty room goes.
void TakeOut(SandboxRooms& rooms, SandboxRoom& room, uint64_t id) {
  // The id must belong to a member, as SlotOf gives 0 for anybody else. The callers make sure of
  // it first.
  room.slots.erase(room.SlotOf(id));
  if (room.slots.empty()) {
    // Callers must not use the room after its last member has left.
    rooms.Remove(room);
    return;
  }
  if (room.master == id) room.master = room.slots.begin()->second.id;
}

// The role's own room, where a bot's step is told.
SandboxRoom* RoleRoom(SandboxServer& server) { return Rooms(server).RoomOf(RoleId(server)); }

// Does nothing if the room is full or the person is already in it. It checks for itself because
// the timers call it some time after the request, when the room may have filled.
void BotJoins(SandboxPeer& client, SandboxRoom& room, const SandboxPerson& person) {
  const int slot = room.FreeSlot();
  // 0 stands for no slot in both calls, so places are numbered from 1.
  if (!slot || room.SlotOf(person.id)) return;
  room.slots[slot] = SandboxRoomMember::Of(person);
  Room_NotifyJoin notice;
  notice.set_join(room.Record(slot));
  client.Send(notice);
}

// Someone online who is in no room yet, first in the sandbox's order of people.
Ptr<SandboxPerson> LookingForAGroup(SandboxServer& server) {
  // An empty pointer when everybody online already has a room; the caller tests for it.
  return SandboxPeople::Of(server).All().Find(
      [&](const Ptr<SandboxPerson>& person) { return person->online && !Rooms(server).RoomOf(person->id); });
}

// The answer of a successful create or join: code 0 and the whole room, for any reply type that
// has these two setters.
template <class Reply>
Reply WithDetail(const SandboxRoom& room) {
  Reply reply;
  reply.set_retcode(0);
  reply.set_detail(room.Detail());
  return reply;
}

// Carries only the code, so the detail of a refused reply stays at its default.
template <class Reply>
Reply Refusal(ERetCode code) {
  Reply reply;
  reply.set_retcode(Code(code));
  return reply;
}

// Rooms with a password are listed along with the open ones; the password is compared only when
// someone joins.
ANSWER(Room_ListReq) {
  Room_ListRsp reply;
  reply.set_retcode(0);
  reply.set_dup_id(request.dup_id());
  for (const SandboxRoom* room : Rooms(server).Rooms(server, static_cast<int32_t>(request.dup_id()))) {
    reply.room_lst().Add(room->Detail());
  }
  client.Send(reply);
}

// The role gets slot 1 and is the master, so MasterBeginsLater has no part here: the room starts
// when the role itself enters the instance.
ANSWER(Room_CreateReq) {
  SandboxRooms& rooms = Rooms(server);
  if (rooms.RoomOf(RoleId(server))) return client.Send(Refusal<Room_CreateRsp>(ERetCode::RET_ROOM_ALREADY_JOIN));
  if (!ValidDigits(request.pwd())) return client.Send(Refusal<Room_CreateRsp>(ERetCode::RET_ROOM_PWD_FORMAT_ERROR));
  rooms.Rooms(server, static_cast<int32_t>(request.dup_id()));
  SandboxRoom& room = rooms.Create(static_cast<int32_t>(request.dup_id()));
  room.pwd = request.pwd();
  room.slots[1] = RoleMember(server);
  room.master = RoleId(server);
  client.Send(WithDetail<Room_CreateRsp>(room));
  // Only an open room draws a stranger, and only while strangersJoin is on.
  if (!rooms.strangersJoin || !room.pwd.IsEmpty()) return;
  // The timer keeps the room's numbers instead of a pointer, because the room may be removed
  // before it fires. Find then returns null and nothing happens.
  const int32_t dupid = room.dupid;
  const uint32_t roomid = room.roomid;
  server.Later(SandboxRooms::kStrangerJoinsAfter, [&server, dupid, roomid] {
    SandboxRoom* still = Rooms(server).Find(dupid, roomid);
    const Ptr<SandboxPeer> peer = server.Peer();
    // The master may have set a password in the meantime, or the client may have gone.
    if (!still || !still->pwd.IsEmpty() || !peer) return;
    if (const Ptr<SandboxPerson> stranger = LookingForAGroup(server)) BotJoins(*peer, *still, *stranger);
  });
}

// Only the master may change the password. A refused request gets the reply alone; a successful
// one gets the reply and then the room's new state.
ANSWER(Room_SetPwdReq) {
  SandboxRoom* room = RoleRoom(server);
  Room_SetPwdRsp reply;
  if (!room) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_NOT_JOIN));
  } else if (room->master != RoleId(server)) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_NOT_OWNER));
  } else if (request.type() == kPwdSet && (request.pwd().IsEmpty() || !ValidDigits(request.pwd()))) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_PWD_FORMAT_ERROR));
  } else {
    room->pwd = request.type() == kPwdSet ? request.pwd() : List<int32_t>();
    reply.set_retcode(0);
    reply.set_type(request.type());
    reply.pwd() = room->pwd;
    client.Send(reply);
    // Every member hears of the change, the master too.
    Room_NotifyUpdate update;
    update.set_update(room->Detail());
    // Leaves here because the reply has already gone out; the send at the end is for the refusals.
    return client.Send(update);
  }
  client.Send(reply);
}

// Declared ahead because both ways of joining call it, while its body needs Starts, which comes
// further down.
void MasterBeginsLater(SandboxServer& server, const SandboxRoom& room);

ANSWER(Room_JoinReq) {
  SandboxRooms& rooms = Rooms(server);
  SandboxRoom* room = rooms.Find(static_cast<int32_t>(request.dup_id()), request.room_id());
  // Tested before the room itself, so a role that already has a room hears of that even when the
  // requested one does not exist.
  if (rooms.RoomOf(RoleId(server))) return client.Send(Refusal<Room_JoinRsp>(ERetCode::RET_ROOM_ALREADY_JOIN_OTHER));
  if (!room) return client.Send(Refusal<Room_JoinRsp>(ERetCode::RET_ROOM_NOT_EXIST));
  // The digits must match exactly. For an open room the request's list must be empty too.
  if (room->pwd.View() != request.pwd().View()) return client.Send(Refusal<Room_JoinRsp>(ERetCode::RET_ROOM_PWD_ERROR));
  const int slot = room->FreeSlot();
  if (!slot) return client.Send(Refusal<Room_JoinRsp>(ERetCode::RET_ROOM_ALREADY_MAX_NUM));
  room->slots[slot] = RoleMember(server);
  client.Send(WithDetail<Room_JoinRsp>(*room));
  MasterBeginsLater(server, *room);
}

// Takes the first room of the instance that has no password and a free place. It never creates
// one: if none fits, the role is refused and stays without a room.
ANSWER(Room_AutoJoinReq) {
  SandboxRooms& rooms = Rooms(server);
  if (rooms.RoomOf(RoleId(server))) {
    return client.Send(Refusal<Room_AutoJoinRsp>(ERetCode::RET_ROOM_ALREADY_JOIN_OTHER));
  }
  for (SandboxRoom* room : rooms.Rooms(server, static_cast<int32_t>(request.dupid()))) {
    const int slot = room->FreeSlot();
    if (!room->pwd.IsEmpty() || !slot) continue;
    room->slots[slot] = RoleMember(server);
    client.Send(WithDetail<Room_AutoJoinRsp>(*room));
    return MasterBeginsLater(server, *room);
  }
  client.Send(Refusal<Room_AutoJoinRsp>(ERetCode::RET_ROOM_NO_ROOM_CAN_JOIN));
}

// An online bot joins a moment later; one who is offline cannot be invited.
ANSWER(Room_InviteReq) {
  SandboxRoom* room = RoleRoom(server);
  const auto person = SandboxPeople::Of(server).Find(request.friend_cid());
  Room_InviteRsp reply;
  if (!room) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_NOT_JOIN));
  } else if (!person || !person->online) {
    // An unknown id gets the same answer as a person who is offline.
    reply.set_retcode(Code(ERetCode::RET_ROOM_FRIEND_NOT_ONLINE));
  } else if (room->invited.Contains(person->id) || room->SlotOf(person->id)) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_ALREAY_INVITE));
  } else {
    // Remembered from this moment, so a second invitation is refused even before the bot has
    // joined. A kick removes the entry again.
    room->invited.Add(person->id);
    reply.set_retcode(0);
    const int32_t dupid = room->dupid;
    const uint32_t roomid = room->roomid;
    // Holds the person by its pointer, but looks the room up again by its numbers, as it may be
    // gone by then.
    server.Later(kBotAnswers, [&server, &client, dupid, roomid, person] {
      if (SandboxRoom* still = Rooms(server).Find(dupid, roomid)) BotJoins(client, *still, *person);
    });
  }
  client.Send(reply);
}

ANSWER(Room_ReplyInviteReq) {
  SandboxRooms& rooms = Rooms(server);
  SandboxRoom* room = rooms.Find(static_cast<int32_t>(request.dup_id()), request.room_id());
  Room_ReplyInviteRsp reply;
  reply.set_reply(request.reply());
  // Declining succeeds whether or not the room still exists. The reply names the room by the
  // request's own numbers, since the client gets no other detail.
  if (request.reply() != kReplyAccept) {
    reply.set_retcode(0);
    RoomDetailProto detail;
    detail.mutable_room().set_dup_id(request.dup_id());
    detail.mutable_room().set_room_id(request.room_id());
    reply.set_detail(detail);
    return client.Send(reply);
  }
  if (rooms.RoomOf(RoleId(server))) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_ALREADY_JOIN_OTHER));
  } else if (!room) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_NOT_EXIST));
  } else if (room->pwd.View() != request.pwd().View()) {
    // The slot declared in this condition stays in scope in the final branch, which seats the role
    // in it.
    reply.set_retcode(Code(ERetCode::RET_ROOM_PWD_ERROR));
  } else if (const int slot = room->FreeSlot(); !slot) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_ALREADY_MAX_NUM));
  } else {
    room->slots[slot] = RoleMember(server);
    reply.set_retcode(0);
    reply.set_detail(room->Detail());
  }
  client.Send(reply);
}

ANSWER(Room_KickReq) {
  SandboxRoom* room = RoleRoom(server);
  Room_KickRsp reply;
  if (!room) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_NOT_JOIN));
  } else if (room->master != RoleId(server)) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_NOT_ROOM_OWNER));
  } else if (request.cid() == RoleId(server)) {
    // The master has to use the leave request instead, which also passes the mastership on.
    reply.set_retcode(Code(ERetCode::RET_ROOM_NOT_KICK_SELF));
  } else if (!room->SlotOf(request.cid())) {
    reply.set_retcode(Code(ERetCode::RET_ROOM_NOT_ROOM_MEMBER));
  } else {
    reply.set_retcode(0);
    client.Send(reply);
    // The reply goes first and the notice last. The role stays a member, so the room cannot empty
    // here and is still valid on the next line.
    TakeOut(Rooms(server), *room, request.cid());
    // Lets the same person be invited again.
    room->invited.Remove(request.cid());
    Room_NotifyMemberKick notice;
    notice.set_kick(request.cid());
    return client.Send(notice);
  }
  client.Send(reply);
}

ANSWER(Room_LeaveReq) {
  SandboxRoom* room = RoleRoom(server);
  Room_LeaveRsp reply;
  // The code is settled before TakeOut, which removes the room if the role was alone in it.
  reply.set_retcode(room ? 0 : Code(ERetCode::RET_ROOM_NOT_JOIN));
  if (room) TakeOut(Rooms(server), *room, RoleId(server));
  client.Send(reply);
}

// The people of the room that the role started, who go into its instance with the role.
struct RoomParty {
  // 0 means that there is no party.
  int32_t dupid = 0;
  // Only marks the leader in the team panel.
  uint64_t master = 0;
  // Without the role itself, which enters the world by its own way.
  List<uint64_t> people;
};

// The room's start: everyone hears the count-down, and the role's companions are those of the room.
void Starts(SandboxServer& server, SandboxPeer& client, const SandboxRoom& room) {
  // Only the count-down is told here; entering the instance is left to the callers.
  client.Send(Room_NotifyCountDown());
  RoomParty& party = server.State<RoomParty>();
  // Replaces the whole state, so companions from an earlier start do not linger in the list.
  party = {.dupid = room.dupid, .master = room.master};
  for (const auto& [slot, member] : room.slots) {
    if (member.id != RoleId(server)) party.people.Add(member.id);
  }
}

// The master's entry starts the room. The entry itself is the instances' answer.
AFTER(Duplicate_EnterReq) {
  // Also guards the dereference below: it must hold only while the role has a room.
  if (!SandboxRooms::StartsRoom(server, request.duplicate_id())) return;
  Starts(server, client, *RoleRoom(server));
}

// A bot that masters the room the role joined begins a while later, as a player would once someone has come, unless
// the role has left the room by then or become its master.
void MasterBeginsLater(SandboxServer& server, const SandboxRoom& room) {
  const int32_t dupid = room.dupid;
  const uint32_t roomid = room.roomid;
  const uint64_t master = room.master;
  // A role that is the master itself starts the room by entering.
  if (master == RoleId(server)) return;
  server.Later(kMasterBeginsAfter, [&server, dupid, roomid, master] {
    SandboxRoom* still = Rooms(server).Find(dupid, roomid);
    const Ptr<SandboxPeer> peer = server.Peer();
    // A changed master ends the wait, which covers the role having become master too. A role that
    // has left has no slot here.
    if (!still || still->master != master || !still->SlotOf(RoleId(server)) || !peer) return;
    // The role may have gone into some instance during the wait; it is not pulled out of it.
    if (SandboxInstances::Of(server).run) return;
    Starts(server, *peer, *still);
    // A second wait, for the count-down. Starts has recorded the party by then, so PartyArrives
    // finds it when the instance's world is furnished.
    server.Later(SandboxRooms::kCountDown, [&server, dupid] { SandboxInstances::Of(server).Enter(server, dupid, 0); });
  });
}

// The room's people stand beside the role in the run of its instance, dressed as in the town, and the client is told
// who is in the run with the role, as its team panel lists them there; any other map ends the party.
void PartyArrives(SandboxServer& server, SandboxWorld& world) {
  RoomParty& party = server.State<RoomParty>();
  if (party.dupid == 0) return;
  const auto& run = SandboxInstances::Of(server).run;
  // No run, or a run of another instance, means that the party is over. Clearing it makes later
  // maps return at the test above.
  if (!run || run->instanceId != party.dupid) {
    party = {};
    return;
  }
  Duplicate_NotifyCharRsp members;
  Duplicate_NotifyCharLevRsp levels;
  Duplicate_NotifyCharHpRsp health;
  // Alternates sides and widens with each person added: 1.5, then -2.25, then 3.375, all one unit
  // behind the role along z.
  float side = 1.5f;
  for (const uint64_t id : party.people) {
    const Ptr<SandboxPerson> person = SandboxPeople::Of(server).Find(id);
    if (!person) continue;
    // Somebody already in the world is reused rather than added twice, and takes no new place, but
    // is still listed below.
    SandboxWorld::Creature shown = world.Find(id);
    if (!shown) {
      shown = world.AddPlayer(person->name, person->profession, person->sex, world.PlayerPosition() + Vec3(side, 0, -1),
                              id, [&](SandboxCreature& arriving) {
                                arriving.level = person->level;
                                arriving.looks = person->Look();
                              });
      side = -side * 1.5f;
    }
    DupCharProto& member = members.mutable_char_info().all_char().Emplace();
    member.set_cid(id);
    member.set_name(person->name);
    member.set_prof(person->profession);
    member.set_sex(person->sex);
    member.set_leader_falg(id == party.master ? 1 : 0);
    DupCharLevProto& level = levels.mutable_char_lev().all_lev().Emplace();
    level.set_cid(id);
    // Level and health come from the creature in the world, so the panel agrees with what stands
    // there.
    level.set_level(shown->level);
    DupCharHpProto& hp = health.mutable_char_hp().all_hp().Emplace();
    hp.set_cid(id);
    hp.set_hp(static_cast<uint32_t>(shown->health));
    hp.set_max_hp(static_cast<uint32_t>(shown->maxHealth));
  }
  // Without a client the companions are still placed; only the three lists go unsent.
  if (const Ptr<SandboxPeer> peer = server.Peer()) {
    peer->Send(members);
    peer->Send(levels);
    peer->Send(health);
  }
}

// Exists for its initialiser, which registers PartyArrives with the world when the program starts.
const bool kPartyArrives = SandboxWorld::Furnish(PartyArrives);

// --- What the bots do, on a game master's word.

Ptr<SandboxPerson> Named(SandboxServer& server, const List<std::string>& args) {
  return SandboxPeople::Of(server).Named(args.GetOr(0));
}

GM_VERB(roomjoin, "name: that person joins the role's room") {
  const auto person = Named(server, args);
  SandboxRoom* room = RoleRoom(server);
  // BotJoins would give up silently on the same conditions, so they are tested here to let the
  // verb report the failure.
  if (!person || !room || !room->FreeSlot() || room->SlotOf(person->id)) return kWrongArguments;
  BotJoins(client, *room, *person);
  return 0;
}

GM_VERB(roomleave, "name: that person leaves the role's room") {
  const auto person = Named(server, args);
  SandboxRoom* room = RoleRoom(server);
  if (!person || !room || !room->SlotOf(person->id)) return kWrongArguments;
  // Read before TakeOut, which hands the mastership to the next member.
  const bool wasMaster = room->master == person->id;
  TakeOut(Rooms(server), *room, person->id);
  Room_NotifyLeave notice;
  notice.set_cid(person->id);
  client.Send(notice);
  // The leave notice names only who left, so a new master needs an update of its own. The room
  // still exists, because the role is in it.
  if (wasMaster) {
    Room_NotifyUpdate update;
    update.set_update(room->Detail());
    client.Send(update);
  }
  return 0;
}

GM_VERB(roommaster, "name: that member becomes the master of the role's room") {
  const auto person = Named(server, args);
  SandboxRoom* room = RoleRoom(server);
  // A person's name comes first; "me" stands for the role only if nobody bears it. The id 0 means
  // that no one was found.
  const uint64_t id = person ? person->id : (args.GetOr(0) == "me" ? RoleId(server) : 0);
  if (!room || !id || !room->SlotOf(id)) return kWrongArguments;
  room->master = id;
  Room_NotifyUpdate update;
  update.set_update(room->Detail());
  client.Send(update);
  return 0;
}

GM_VERB(roominvite, "name, instance: that person invites the role into a room of that instance of theirs") {
  const auto person = Named(server, args);
  const auto dupid = ParseInt(args.GetOr(1));
  if (!person || !dupid) return kWrongArguments;
  SandboxRooms& rooms = Rooms(server);
  SandboxRoom* room = rooms.RoomOf(person->id);
  // Someone without a room gets a new one of the given instance, as its master in slot 1.
  if (!room) {
    SandboxRoom& made = rooms.Create(*dupid);
    made.slots[1] = SandboxRoomMember::Of(*person);
    made.master = person->id;
    room = &made;
  }
  Room_NotifyRecvInvite notice;
  notice.mutable_room() = room->Detail().room();
  notice.set_owner(room->Record(room->SlotOf(person->id)));
  // Only invites: the role takes a place once it accepts through Room_ReplyInviteReq, which checks
  // the room again.
  client.Send(notice);
  return 0;
}

}  // namespace
}  // namespace kelm
