/*
 * Fills a received invitation from its notice and finds one in the list by the inviter's name or
 * by its room.
 */
#include "features/instances/rooms/RoomInviteItem.h"

#include "protocol/Arena.h"
#include "world/actors/GameData.h"

namespace kelm {

void RoomInviteItem::InitNetData(const Room_NotifyRecvInvite& notice) {
  if (notice.has_room()) info->InitNetData(notice.room());
  if (notice.has_owner()) owner->InitNetData(&notice.owner(), nullptr);
  // The arrival time comes from the game clock, not from the notice.
  time = GameData::Inst().CurTime();
}

// Only the room is copied; the owner and the time stay as they were.
void RoomInviteItem::CopyRoomFrom(const RoomInviteItem& other) { info->CopyFrom(*other.info); }

Ptr<RoomInviteItem> RoomInviteLibrary::GetItem(std::string_view ownerName) const {
  return mList.Find([&](const Ptr<RoomInviteItem>& item) { return item->owner->name == ownerName; });
}

Ptr<RoomInviteItem> RoomInviteLibrary::GetItem(int32_t dupid, uint32_t roomid) const {
  return mList.Find(
      [&](const Ptr<RoomInviteItem>& item) { return item->info->dupid == dupid && item->info->roomid == roomid; });
}

}  // namespace kelm
