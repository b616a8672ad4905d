// The room replies: a refusal is shown instead of reaching the manager, as an alert or as a floating message as each
// reply's kind of request suits; the notices always reach it.
#include "net/Replies.h"
#include "features/instances/rooms/RoomMgr.h"
#include "hud/loading/LoadingMgr.h"
#include "protocol/Arena.h"

namespace kelm::LogicNetHandle {

// The waiting overlay that RequestRoomList opened is closed before the refusal check, since a
// refused list would otherwise leave it on the screen.
ON_REPLY(OnRoomList, Room_ListRsp) {
  LoadingMgr::Inst().CloseChrysanthenum();
  if (Refused(reply.retcode())) return;
  RoomMgr::Inst().RoomListRetn(reply);
}

// A refusal returns before the manager marks the player as being in a room, so its room state
// stays as it was.
ON_REPLY(OnRoomCreate, Room_CreateRsp) {
  if (Refused(reply.retcode())) return;
  RoomMgr::Inst().RoomCreateRetn(reply);
}

// On a refusal the current room keeps the password it had.
ON_REPLY(OnRoomSetPwd, Room_SetPwdRsp) {
  if (Refused(reply.retcode())) return;
  RoomMgr::Inst().RoomSetPwdRetn(reply);
}

ON_REPLY(OnRoomJoin, Room_JoinRsp) {
  if (RefusedWithMessage(reply.retcode())) return;
  RoomMgr::Inst().RoomJoinRetn(reply);
}

ON_REPLY(OnRoomInvite, Room_InviteRsp) {
  if (RefusedWithMessage(reply.retcode())) return;
  RoomMgr::Inst().RoomInviteRetn(reply);
}

// Covers both answers to an invitation; the manager tells accepting from declining by the reply
// field.
ON_REPLY(OnRoomReplyInvite, Room_ReplyInviteRsp) {
  if (RefusedWithMessage(reply.retcode())) return;
  RoomMgr::Inst().RoomReplyInviteRetn(reply);
}

// Success only raises an event; the member's slot is emptied by the separate member kick notice.
ON_REPLY(OnRoomKick, Room_KickRsp) {
  if (Refused(reply.retcode())) return;
  RoomMgr::Inst().RoomKickRetn(reply);
}

// A refused leave keeps the player marked as in the room, because only RoomLeaveRetn clears that
// mark.
ON_REPLY(OnRoomLeave, Room_LeaveRsp) {
  if (Refused(reply.retcode())) return;
  RoomMgr::Inst().RoomLeaveRetn(reply);
}

ON_REPLY(OnRoomAutoJoin, Room_AutoJoinRsp) {
  if (RefusedWithMessage(reply.retcode())) return;
  RoomMgr::Inst().RoomAutoJoinRetn(reply);
}

// Notices are passed on without a return code check, unlike the replies above.
ON_REPLY(OnRoomNotifyLeave, Room_NotifyLeave) { RoomMgr::Inst().RoomNotifyLeaveRetn(reply); }

ON_REPLY(OnRoomNotifyJoin, Room_NotifyJoin) { RoomMgr::Inst().RoomNotifyJoinRetn(reply); }

ON_REPLY(OnRoomNotifyUpdate, Room_NotifyUpdate) { RoomMgr::Inst().RoomNotifyUpdateRetn(reply); }

ON_REPLY(OnRoomNotifyInvite, Room_NotifyRecvInvite) { RoomMgr::Inst().RoomNotifyRecvInviteRetn(reply); }

ON_REPLY(OnRoomNotifyRefuse, Room_NotifyRefuse) { RoomMgr::Inst().RoomNotifyRefuseInviteRetn(reply); }

ON_REPLY(OnRoomNotifyMemberKick, Room_NotifyMemberKick) { RoomMgr::Inst().RoomNotifyMemberKickRetn(reply); }

ON_REPLY(OnRoomNotifyCountDown, Room_NotifyCountDown) { RoomMgr::Inst().RoomNotifyBegin(reply); }

}  // namespace kelm::LogicNetHandle
