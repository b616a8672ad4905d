// One of the five member slots of a room, and the library that keeps a room's slots in order.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class RoomItem;

class RoomMemberItem : public Object {
 public:
  static constexpr int kMasterType = 2;

  int32_t idx = -1;  // 0 to 4; -1 after a plain clear
  uint64_t playerid = 0;
  std::string name;
  int32_t prof = 0;
  int32_t sex = 0;
  int32_t level = 0;
  int32_t type = 0;
  Ref<RoomItem> roomItem;  // the room the slot belongs to
  Ptr<CharFacadeProto> facade;
  bool isForbid = false;  // beyond the instance's player limit
  uint32_t comat = 0;     // fight power

  bool IsMaster() const { return type == kMasterType; }
  bool IsEmpty() const { return playerid == 0; }

  // With a member, its data and the slot the wire counts from 1; without one, an empty slot that keeps its idx.
  void InitNetData(const RoomMemberProto* data, const Ref<RoomItem>& room);
  void Clear(const Ref<RoomItem>& room);
};

// The master first, then by slot.
int RoomMemberSort(const Ptr<RoomMemberItem>& a, const Ptr<RoomMemberItem>& b);

class RoomMemberLibrary : public BaseCacheLibrary<RoomMemberItem> {
 public:
  void Sort();
};

}  // namespace kelm
