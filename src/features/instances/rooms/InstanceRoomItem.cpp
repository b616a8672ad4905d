/*
 * Keeps the room list of each instance with the time of its last reply, so that callers can show
 * stored rooms and tell when to ask again. A reply replaces the whole list; nothing is merged.
 */
#include "features/instances/rooms/InstanceRoomItem.h"

#include "core/Log.h"
#include "protocol/Arena.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

// No server of ours lists more rooms for one instance; the rest of a longer list is a broken reply.
constexpr int kSaneRooms = 500;

}  // namespace

bool InstanceRoomItem::CanRefresh() const { return GameData::Inst().CurTime() - refreshTime > 3; }

void InstanceRoomItem::InitNetData(const Room_ListRsp& reply) {
  dupid = static_cast<int32_t>(reply.dup_id());
  refreshTime = GameData::Inst().CurTime();
  roomLib->ClearAllToCache();
  const auto& rooms = reply.room_lst();
  if (rooms.Count() > kSaneRooms) Log::Warning("room list of {0} rooms, only {1} are taken", rooms.Count(), kSaneRooms);
  for (int i = 0; i < rooms.Count() && i < kSaneRooms; ++i) roomLib->NewItemToEnd()->InitNetData(rooms[i], true);
  isGetSrvData = true;
}

void InstanceRoomItem::Clear() {
  roomLib->ClearAllToCache();
  isGetSrvData = false;
  refreshTime = 0;
}

Ptr<InstanceRoomItem> InstanceRoomLibrary::GetInstanceRoom(int32_t dupid) {
  if (const auto known = mList.Find([&](const Ptr<InstanceRoomItem>& entry) { return entry->dupid == dupid; })) {
    return known;
  }
  const auto entry = NewItemToEnd();
  // The library may hand out a used entry. Clear drops its rooms and sets refreshTime to 0, so a
  // new entry can be refreshed at once.
  entry->Clear();
  entry->dupid = dupid;
  return entry;
}

}  // namespace kelm
