// The room list of one instance as the server last gave it, and the lists of every instance looked at.
#pragma once

#include <cstdint>

#include "base/Ptr.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/instances/rooms/RoomItem.h"
#include "protocol/Forward.h"

namespace kelm {

class InstanceRoomItem : public Object {
 public:
  int32_t dupid = 0;
  const Ptr<RoomLibrary> roomLib = New<RoomLibrary>();
  uint32_t refreshTime = 0;  // server seconds of the last list request or reply
  bool isGetSrvData = false;

  // More than 3 seconds since the last request.
  bool CanRefresh() const;
  void InitNetData(const Room_ListRsp& reply);
  void Clear();
};

class InstanceRoomLibrary : public BaseCacheLibrary<InstanceRoomItem> {
 public:
  // Made on first asking, and kept.
  Ptr<InstanceRoomItem> GetInstanceRoom(int32_t dupid);
  bool IsCanRefresh(int32_t dupid) { return GetInstanceRoom(dupid)->CanRefresh(); }
};

}  // namespace kelm
