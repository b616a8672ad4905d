// The rooms in which groups meet before an instance.
#pragma once

#include <cstdint>

#include "base/List.h"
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
  // Walks to the room NPC and joins that room of the instance on arrival.
  void BeginNavigationRoom(int32_t dupid, uint32_t roomid, const List<int32_t>* pwd);
  Ptr<InviteLibrary> InviteLib();
};

}  // namespace kelm
