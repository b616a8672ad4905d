// One room of an instance with its member slots.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/instances/rooms/RoomMemberItem.h"
#include "features/instances/rooms/RoomSelfInfo.h"
#include "protocol/Forward.h"

namespace kelm {

class RoomItem : public Object {
 public:
  static constexpr int kSlots = 5;

  const Ptr<RoomSelfInfo> info = New<RoomSelfInfo>();
  // One entry a slot after a full refresh, the master first.
  const Ptr<RoomMemberLibrary> memLib = New<RoomMemberLibrary>();
  List<int32_t> indexlist;  // the occupied slots of the last full refresh

  uint32_t roomid() const { return info->roomid; }
  int32_t dupid() const { return info->dupid; }
  const List<int32_t>& pwd() const { return info->pwd; }
  bool hasPwd() const { return info->hasPwd(); }
  Row<DuplicateDuplicateConfig> config() const { return info->config(); }

  Ptr<RoomMemberItem> GetMember(uint64_t playerId) const;
  Ptr<RoomMemberItem> GetMasterMember() const;
  bool isMeMaster() const;

  // A full refresh replaces every slot; an incremental one moves the members named in the detail.
  void InitNetData(const RoomDetailProto& detail, bool isClearAll);
  void AddMember(const RoomMemberProto& member);
  void RemoveMember(uint64_t playerId);

 private:
  // The slot that the wire's slot number names: the one whose idx it is, else the one at that place in the list.
  Ptr<RoomMemberItem> SlotOf(int32_t wireIdx) const;
};

class RoomLibrary : public BaseCacheLibrary<RoomItem> {};

}  // namespace kelm
