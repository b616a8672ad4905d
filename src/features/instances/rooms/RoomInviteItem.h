// A room invitation the player has received, and the list of them in arrival order.
#pragma once

#include <cstdint>
#include <string_view>

#include "features/instances/rooms/RoomMemberItem.h"
#include "features/instances/rooms/RoomSelfInfo.h"
#include "features/shared/invites/InviteLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class RoomInviteItem : public InviteItem {
 public:
  const Ptr<RoomSelfInfo> info = New<RoomSelfInfo>();       // the room, with its password
  const Ptr<RoomMemberItem> owner = New<RoomMemberItem>();  // the inviting player, of no room

  void InitNetData(const Room_NotifyRecvInvite& notice);
  void CopyRoomFrom(const RoomInviteItem& other);
};

class RoomInviteLibrary : public BaseInviteLibrary<RoomInviteItem> {
 public:
  Ptr<RoomInviteItem> GetItem(std::string_view ownerName) const;
  Ptr<RoomInviteItem> GetItem(int32_t dupid, uint32_t roomid) const;
};

}  // namespace kelm
