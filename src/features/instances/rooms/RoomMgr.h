// The client's copy of the rooms in which groups meet before an instance: the room lists of the instances looked at,
// the player's own room, the room invitations received, and the one the player walks to the room NPC to accept.
// Every change is told with the event Room and the manager's one RoomRetnObj.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class InstanceRoomLibrary;
class RoomInviteItem;
class RoomInviteLibrary;
class RoomItem;

class RoomMgr : public ISingleton<RoomMgr>, public IModule {
 public:
  static constexpr int kRoomNpc = 240150136;

  enum class RoomRetnType {
    List = 0,
    Create = 1,
    SetPwd = 2,
    Join = 3,
    Invite = 4,
    ReplyInvite = 5,  // obj is 1 accepted, 2 refused
    Kick = 6,
    Leave = 7,
    NotifyJoin = 8,
    NotifyUpdate = 9,
    NotifyRecvInvite = 10,
    NofityRefuse = 11,
    NotifyKick = 12,        // the player was kicked
    NotifyMemberKick = 13,  // another member was
    NotifyLeave = 14,
    AutoJoin = 15,
    Begin = 16,
    FindNpc = 17,  // the walk to the room NPC began, or an accepted invitation found the instance window open
  };
  // The argument of the event Room.
  struct RoomRetnObj {
    RoomRetnType type{};
    Any obj;  // written only for ReplyInvite
  };

  RoomMgr();

  bool Reset() override;

  // The room lists by instance.
  const Ptr<InstanceRoomLibrary>& InstanceRoomLib() const { return m_InstanceRoomLib; }
  // The room the player is in or was last in: one object, refilled in place.
  const Ptr<RoomItem>& CurRoom() const { return m_CurRoom; }
  // Empty while the player refuses room invitations.
  Ptr<RoomInviteLibrary> InviteLib();
  bool isInRoom() const { return mIsInRoom; }
  void set_isInRoom(bool inRoom) { mIsInRoom = inRoom; }
  int roomNavigtionNpc() const { return kRoomNpc; }

  // The player walks to the room NPC to accept m_InviteItem.
  bool isInAuto = false;

  void RequestRoomList(int32_t dupid);
  void RequestCreateRoom(int32_t dupid, const List<int32_t>* pwd = nullptr);
  void RequestSetRoomPwd(const List<int32_t>& pwd);
  void RequestCancelRoomPwd();
  // Type 1 sets, 2 cancels.
  void RequestRoomPwd(int32_t type, const List<int32_t>* pwd);
  void RequestRoomJoin(int32_t dupid, uint32_t roomid, const List<int32_t>* pwd = nullptr);
  void RequestRoomInvite(uint64_t friendId);
  void RequestRoomReplyInvite(bool accept, int32_t dupid, uint32_t roomid, const List<int32_t>* pwd);
  void RequestRoomKick(uint64_t memberId);
  void RequestRoomLeave();
  void RequestRoomAutoJoin(int32_t dupid);

  void RoomListRetn(const Room_ListRsp& reply);
  void RoomCreateRetn(const Room_CreateRsp& reply);
  void RoomSetPwdRetn(const Room_SetPwdRsp& reply);
  void RoomJoinRetn(const Room_JoinRsp& reply);
  void RoomInviteRetn(const Room_InviteRsp& reply);
  void RoomReplyInviteRetn(const Room_ReplyInviteRsp& reply);
  void RoomKickRetn(const Room_KickRsp& reply);
  void RoomLeaveRetn(const Room_LeaveRsp& reply);
  void RoomAutoJoinRetn(const Room_AutoJoinRsp& reply);
  void RoomNotifyLeaveRetn(const Room_NotifyLeave& notice);
  void RoomNotifyJoinRetn(const Room_NotifyJoin& notice);
  void RoomNotifyUpdateRetn(const Room_NotifyUpdate& notice);
  void RoomNotifyRecvInviteRetn(const Room_NotifyRecvInvite& notice);
  void RoomNotifyRefuseInviteRetn(const Room_NotifyRefuse& notice);
  void RoomNotifyMemberKickRetn(const Room_NotifyMemberKick& notice);
  void RoomNotifyBegin(const Room_NotifyCountDown& notice);

  // Sets out for the room NPC, to accept that invitation on arrival.
  void BeginNavigationRoom(const RoomInviteItem& invitation);
  void BeginNavigationRoom(int32_t dupid, uint32_t roomid, const List<int32_t>* pwd);
  // The room NPC was reached: accepts the invitation walked for.
  void NpcEnterRoom();
  // The player steers by hand, which abandons the walk.
  void ClearAuto();

 private:
  void Raise(RoomRetnType type);
  void FillCurRoom(const RoomDetailProto* detail);

  const Ptr<InstanceRoomLibrary> m_InstanceRoomLib;
  const Ptr<RoomItem> m_CurRoom;
  const Ptr<RoomInviteLibrary> m_InviteLib;
  const Ptr<RoomInviteItem> m_InviteItem;
  const Ptr<RoomRetnObj> roomRetnObj = New<RoomRetnObj>();
  bool mIsInRoom = false;
};

}  // namespace kelm
