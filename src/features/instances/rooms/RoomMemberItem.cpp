/*
 * Fills, empties and orders the member slots of a room; a slot object outlives its members and is
 * written over in place.
 */
#include "features/instances/rooms/RoomMemberItem.h"

#include "features/instances/rooms/RoomItem.h"
#include "protocol/Arena.h"
#include "protocol/Records.h"

namespace kelm {

void RoomMemberItem::InitNetData(const RoomMemberProto* data, const Ref<RoomItem>& room) {
  if (!data) {
    // Clear sets idx to -1, so the slot number is saved first and put back afterwards.
    const int32_t keep = idx;
    Clear(room);
    idx = keep;
    return;
  }
  playerid = data->cid();
  name = data->name();
  prof = data->prof();
  sex = data->sex();
  level = data->level();
  type = data->type();
  facade = data->has_facade() ? New<CharFacadeProto>(data->facade()) : nullptr;
  comat = static_cast<uint32_t>(data->fight());
  idx = data->idx() - 1;  // the wire counts slots from 1
  isForbid = false;
  roomItem = room;
}

void RoomMemberItem::Clear(const Ref<RoomItem>& room) {
  playerid = 0;
  name.clear();
  facade = nullptr;
  prof = sex = level = type = 0;
  idx = -1;
  isForbid = false;
  roomItem = room;
}

// A master in slot 3 with members in slots 0 and 1 gives the order 3, 0, 1.
int RoomMemberSort(const Ptr<RoomMemberItem>& a, const Ptr<RoomMemberItem>& b) {
  if (a->IsMaster()) return -1;
  if (b->IsMaster()) return 1;
  return a->idx < b->idx ? -1 : (a->idx > b->idx ? 1 : 0);
}

void RoomMemberLibrary::Sort() { mList.Sort(RoomMemberSort); }

}  // namespace kelm
