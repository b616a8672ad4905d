/*
 * Fills a room's identity from a protocol message or from another instance, and finds the
 * configuration row that its dupid names.
 */
#include "features/instances/rooms/RoomSelfInfo.h"

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "protocol/Arena.h"

namespace kelm {

Row<DuplicateDuplicateConfig> RoomSelfInfo::config() const { return ConfigMgr::GetDuplicateDuplicateCfg(dupid); }

void RoomSelfInfo::InitNetData(const RoomProto& data) {
  roomid = data.room_id();
  dupid = static_cast<int32_t>(data.dup_id());
  pwd = data.pwd();
}

void RoomSelfInfo::CopyFrom(const RoomSelfInfo& other) {
  roomid = other.roomid;
  dupid = other.dupid;
  // AddAll appends, so the old digits have to go first.
  pwd.Clear();
  pwd.AddAll(other.pwd);
}

}  // namespace kelm
