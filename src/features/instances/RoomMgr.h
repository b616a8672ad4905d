// The rooms in which groups meet before an instance.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class InviteLibrary;

class RoomMgr : public ISingleton<RoomMgr> {
 public:
  // The NPC that leads into the rooms, and whether the room runs by itself; then the way in.
  int roomNavigtionNpc() const;
  bool isInAuto() const;
  void NpcEnterRoom();
  enum class RoomRetnType { RecvInvite = 10, MemberLeft = 14 };
  // The argument of the event Room.
  struct RoomRetnObj {
    RoomRetnType type{};
  };

  void ClearAuto();
  Ptr<InviteLibrary> InviteLib();
};

}  // namespace kelm
