/*
 * Holds the player's room state and is the one place where room requests are sent and room replies
 * are applied. A reply or notice first changes the current room, the invitations or the in-room
 * mark, and then raises a Room event, so listeners read the new state. The server's answers, not
 * the requests, decide whether the player counts as being in a room. A walk to the room NPC keeps
 * its target in a separate invitation item until NpcEnterRoom sends the request to enter.
 */
#include "features/instances/rooms/RoomMgr.h"

#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/rooms/InstanceRoomItem.h"
#include "features/instances/rooms/RoomInviteItem.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/settings/SettingData.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "hud/loading/LoadingMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Arena.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

constexpr int kMsgNewMaster = 100314;     // "xxx is the room master now."
constexpr int kMsgKicked = 100315;        // the player was removed from the room
constexpr int kMsgMemberKicked = 100316;  // "xxx was removed from the room."
constexpr int kMsgPwdCancelled = 100319;
constexpr int kMsgPwdSet = 100320;
constexpr int kMsgRefused = 100322;  // "xxx declined the invitation."

constexpr int kReplyAccept = 1;
constexpr int kReplyRefuse = 2;
constexpr int kPwdSet = 1;
constexpr int kPwdCancel = 2;

void Send(const auto& request) { GameNetWork::Inst().SendDataToLogicServer(request); }

// A null list leaves the request's password field empty, which is how a room without a password is
// created or joined.
void SetPwd(auto& request, const List<int32_t>* pwd) {
  if (pwd) request.pwd() = *pwd;
}

uint64_t SelfId() {
  const auto self = GameData::playerProperty();
  return self ? self->id : 0;
}

}  // namespace

// m_InviteItem is the target of the walk to the NPC and is no entry of the invitation list.
RoomMgr::RoomMgr()
    : m_InstanceRoomLib(New<InstanceRoomLibrary>()),
      m_CurRoom(New<RoomItem>()),
      m_InviteLib(New<RoomInviteLibrary>()),
      m_InviteItem(New<RoomInviteItem>()) {}

bool RoomMgr::Reset() {
  mIsInRoom = false;
  isInAuto = false;
  return true;
}

Ptr<RoomInviteLibrary> RoomMgr::InviteLib() {
  // While invitations are refused in the settings, the list is emptied on each read, so callers
  // find nothing that arrived meanwhile.
  if (SettingData::Inst().refuseHouse) m_InviteLib->ClearAllToCache();
  return m_InviteLib;
}

void RoomMgr::Raise(RoomRetnType type) {
  // One notice object is used again for every event, so a listener must read it during the call
  // and not keep it.
  roomRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Room, roomRetnObj);
}

void RoomMgr::FillCurRoom(const RoomDetailProto* detail) {
  // A full refresh replaces all slots; a reply without a detail leaves the current room as it was.
  if (detail) m_CurRoom->InitNetData(*detail, true);
}

// --- Requests.

void RoomMgr::RequestRoomList(int32_t dupid) {
  LoadingMgr::Inst().SetChrysanthemum(LoadingMgr::UseBg::Bg1, LoadingMgr::DurType::Normal);
  // Stamped when asking rather than when the answer comes, so a refused or lost reply still counts
  // as a refresh.
  m_InstanceRoomLib->GetInstanceRoom(dupid)->refreshTime = GameData::Inst().CurTime();
  Room_ListReq request;
  request.set_dup_id(static_cast<uint32_t>(dupid));
  Send(request);
}

void RoomMgr::RequestCreateRoom(int32_t dupid, const List<int32_t>* pwd) {
  Room_CreateReq request;
  request.set_dup_id(static_cast<uint32_t>(dupid));
  SetPwd(request, pwd);
  Send(request);
}

void RoomMgr::RequestSetRoomPwd(const List<int32_t>& pwd) { RequestRoomPwd(kPwdSet, &pwd); }

void RoomMgr::RequestCancelRoomPwd() { RequestRoomPwd(kPwdCancel, nullptr); }

// Setting sends type 1 with the digits, cancelling sends type 2 with none; both share one request
// and one reply.
void RoomMgr::RequestRoomPwd(int32_t type, const List<int32_t>* pwd) {
  Room_SetPwdReq request;
  request.set_type(type);
  SetPwd(request, pwd);
  Send(request);
}

void RoomMgr::RequestRoomJoin(int32_t dupid, uint32_t roomid, const List<int32_t>* pwd) {
  Room_JoinReq request;
  request.set_dup_id(static_cast<uint32_t>(dupid));
  request.set_room_id(roomid);
  SetPwd(request, pwd);
  Send(request);
}

void RoomMgr::RequestRoomInvite(uint64_t friendId) {
  Room_InviteReq request;
  request.set_friend_cid(friendId);
  Send(request);
}

void RoomMgr::RequestRoomReplyInvite(bool accept, int32_t dupid, uint32_t roomid, const List<int32_t>* pwd) {
  Room_ReplyInviteReq request;
  request.set_reply(accept ? kReplyAccept : kReplyRefuse);
  request.set_dup_id(static_cast<uint32_t>(dupid));
  request.set_room_id(roomid);
  SetPwd(request, pwd);
  Send(request);
}

void RoomMgr::RequestRoomKick(uint64_t memberId) {
  Room_KickReq request;
  request.set_cid(memberId);
  Send(request);
}

void RoomMgr::RequestRoomLeave() { Send(Room_LeaveReq{}); }

void RoomMgr::RequestRoomAutoJoin(int32_t dupid) {
  Room_AutoJoinReq request;
  request.set_dupid(static_cast<uint32_t>(dupid));
  Send(request);
}

// --- Replies and notices.

void RoomMgr::RoomListRetn(const Room_ListRsp& reply) {
  // Filed under the instance the reply names, so a late answer cannot land in the list of an
  // instance asked for since.
  m_InstanceRoomLib->GetInstanceRoom(static_cast<int32_t>(reply.dup_id()))->InitNetData(reply);
  Raise(RoomRetnType::List);
}

void RoomMgr::RoomCreateRetn(const Room_CreateRsp& reply) {
  // The room is filled and the mark set before the event, since listeners may read both.
  FillCurRoom(reply.has_detail() ? &reply.detail() : nullptr);
  mIsInRoom = true;
  Raise(RoomRetnType::Create);
}

void RoomMgr::RoomSetPwdRetn(const Room_SetPwdRsp& reply) {
  // The password is taken from the server's reply, not remembered from the request.
  m_CurRoom->info->pwd = reply.pwd();
  Raise(RoomRetnType::SetPwd);
}

void RoomMgr::RoomJoinRetn(const Room_JoinRsp& reply) {
  mIsInRoom = true;
  FillCurRoom(reply.has_detail() ? &reply.detail() : nullptr);
  Raise(RoomRetnType::Join);
}

void RoomMgr::RoomAutoJoinRetn(const Room_AutoJoinRsp& reply) {
  mIsInRoom = true;
  FillCurRoom(reply.has_detail() ? &reply.detail() : nullptr);
  Raise(RoomRetnType::AutoJoin);
}

void RoomMgr::RoomInviteRetn(const Room_InviteRsp&) { Raise(RoomRetnType::Invite); }

void RoomMgr::RoomKickRetn(const Room_KickRsp&) { Raise(RoomRetnType::Kick); }

void RoomMgr::RoomNotifyBegin(const Room_NotifyCountDown&) { Raise(RoomRetnType::Begin); }

// An accepted invitation puts the player in the room as a join does, so it counts as being in the room: the room
// panel's leave-on-hide rule and the scene change read that.
void RoomMgr::RoomReplyInviteRetn(const Room_ReplyInviteRsp& reply) {
  if (reply.reply() == kReplyAccept) {
    FillCurRoom(reply.has_detail() ? &reply.detail() : nullptr);
    mIsInRoom = true;
    // The obj field tells listeners whether the answer was accept or decline. Other kinds of event
    // do not write it, so it has a meaning only with ReplyInvite.
    roomRetnObj->obj = kReplyAccept;
  } else {
    if (reply.has_detail() && reply.detail().has_room()) {
      const auto& room = reply.detail().room();
      // A declined invitation is found by instance and room number together and taken off the
      // list; one already gone is passed over.
      if (const auto invitation = m_InviteLib->GetItem(static_cast<int32_t>(room.dup_id()), room.room_id())) {
        m_InviteLib->RemoveToCache(invitation);
      }
    }
    roomRetnObj->obj = kReplyRefuse;
  }
  Raise(RoomRetnType::ReplyInvite);
}

void RoomMgr::RoomLeaveRetn(const Room_LeaveRsp&) {
  // Cleared on the server's answer, not when the request is sent, so until then the player still
  // counts as being in the room.
  mIsInRoom = false;
  Raise(RoomRetnType::Leave);
}

void RoomMgr::RoomNotifyJoinRetn(const Room_NotifyJoin& notice) {
  if (notice.has_join()) m_CurRoom->AddMember(notice.join());
  Raise(RoomRetnType::NotifyJoin);
}

void RoomMgr::RoomNotifyUpdateRetn(const Room_NotifyUpdate& notice) {
  const auto self = m_CurRoom->GetMember(SelfId());
  const auto master = m_CurRoom->GetMasterMember();
  // Without the player or a master among the slots there is nothing to compare with, so the update
  // is dropped and no event is raised.
  if (!self || !master) {
    Log::Error("Recv Update but room is delete");
    return;
  }
  // The old values are copied out before the refresh because it writes into the same slot objects:
  // self and master may hold other members afterwards.
  const bool hadPwd = m_CurRoom->hasPwd();
  const bool wasMaster = self->IsMaster();
  const uint64_t masterId = master->playerid;
  if (notice.has_update()) m_CurRoom->InitNetData(notice.update(), false);

  // Inside an instance the change of master is not announced; the password message below still is.
  if (!SceneMgr::Inst().IsDuplicate()) {
    const auto nowSelf = m_CurRoom->GetMember(SelfId());
    const auto nowMaster = m_CurRoom->GetMasterMember();
    // If player 7 was master and player 9 is now, the message names 9. The first branch covers the
    // player's own promotion, the second any other new master.
    if (!wasMaster && nowSelf && nowSelf->IsMaster()) {
      AlertMgr::Inst().ShowMsg(kMsgNewMaster, nowSelf->name);
    } else if (nowMaster && nowMaster->playerid != masterId) {
      AlertMgr::Inst().ShowMsg(kMsgNewMaster, nowMaster->name);
    }
  }
  // Only going from open to locked or back is announced; replacing one password with another gives
  // no message.
  if (hadPwd != m_CurRoom->hasPwd()) AlertMgr::Inst().ShowMsg(m_CurRoom->hasPwd() ? kMsgPwdSet : kMsgPwdCancelled);
  Raise(RoomRetnType::NotifyUpdate);
}

void RoomMgr::RoomNotifyRecvInviteRetn(const Room_NotifyRecvInvite& notice) {
  // The new invitation is filled and stamped with the current time before outdated ones are
  // cleared.
  m_InviteLib->NewItemToEnd()->InitNetData(notice);
  m_InviteLib->ClearOutTimeItem();
  Raise(RoomRetnType::NotifyRecvInvite);
}

void RoomMgr::RoomNotifyRefuseInviteRetn(const Room_NotifyRefuse& notice) {
  AlertMgr::Inst().ShowMsg(kMsgRefused, notice.name());
  Raise(RoomRetnType::NofityRefuse);
}

void RoomMgr::RoomNotifyMemberKickRetn(const Room_NotifyMemberKick& notice) {
  RoomRetnType type = RoomRetnType::NotifyMemberKick;
  if (notice.kick() == SelfId()) {
    // The player's own removal gets a separate event type, so the room panel, which draws again on
    // NotifyMemberKick, does not do so. With the mark cleared, hiding the panel sends no leave
    // request either.
    type = RoomRetnType::NotifyKick;
    AlertMgr::Inst().ShowMsg(kMsgKicked);
    mIsInRoom = false;
  } else {
    // The name must be read before RemoveMember below empties the slot; an unknown member gives an
    // empty name.
    const auto member = m_CurRoom->GetMember(notice.kick());
    AlertMgr::Inst().ShowMsg(kMsgMemberKicked, member ? member->name : std::string());
  }
  m_CurRoom->RemoveMember(notice.kick());
  Raise(type);
}

void RoomMgr::RoomNotifyLeaveRetn(const Room_NotifyLeave& notice) {
  if (SceneMgr::Inst().IsDuplicate()) {
    // Inside an instance the member's entry in the character list is only marked as left, while
    // the room slot below is emptied.
    if (const auto member = InstanceMgr::Inst().CharInfoLib()->GetItemByID(notice.cid())) member->isLeave = true;
  }
  m_CurRoom->RemoveMember(notice.cid());
  Raise(RoomRetnType::NotifyLeave);
}

// --- The walk to the room NPC.

void RoomMgr::BeginNavigationRoom(const RoomInviteItem& invitation) {
  isInAuto = true;
  // The overload below passes m_InviteItem itself, which already holds the target and needs no
  // copy.
  if (&invitation != m_InviteItem.Get()) m_InviteItem->CopyRoomFrom(invitation);
  Raise(RoomRetnType::FindNpc);
  MapFindCross::Inst().StartNpc(kRoomNpc, MapFindCross::kWalk, 0);
}

void RoomMgr::BeginNavigationRoom(int32_t dupid, uint32_t roomid, const List<int32_t>* pwd) {
  m_InviteItem->info->dupid = dupid;
  m_InviteItem->info->roomid = roomid;
  // Cleared first, so that a room without a password does not inherit the digits of an earlier
  // target.
  m_InviteItem->info->pwd.Clear();
  if (pwd) m_InviteItem->info->pwd.AddAll(*pwd);
  BeginNavigationRoom(*m_InviteItem);
}

void RoomMgr::NpcEnterRoom() {
  isInAuto = false;
  const auto& room = *m_InviteItem->info;
  // The entry goes out as an accepted invitation, also when the walk was started from plain room
  // numbers, and RoomReplyInviteRetn handles the answer.
  RequestRoomReplyInvite(true, room.dupid, room.roomid, &room.pwd);
}

void RoomMgr::ClearAuto() { isInAuto = false; }

}  // namespace kelm
