#include "features/instances/rooms/RoomItem.h"

#include "config/tables/Duplicate.h"
#include "protocol/Arena.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

Ptr<RoomMemberItem> RoomItem::GetMember(uint64_t playerId) const {
  return memLib->mList.Find([&](const Ptr<RoomMemberItem>& slot) { return slot->playerid == playerId; });
}

Ptr<RoomMemberItem> RoomItem::GetMasterMember() const {
  return memLib->mList.Find([](const Ptr<RoomMemberItem>& slot) { return slot->IsMaster(); });
}

bool RoomItem::isMeMaster() const {
  const auto master = GetMasterMember();
  const auto self = GameData::playerProperty();
  return master && self && master->playerid == self->id;
}

// The list is sorted master first, so its places are not the slots; the slot whose idx the wire names is meant.
// Only a room that has no slot of that idx falls back to the place in the list.
Ptr<RoomMemberItem> RoomItem::SlotOf(int32_t wireIdx) const {
  const int32_t slot = wireIdx - 1;
  if (const auto byIdx = memLib->mList.Find([&](const Ptr<RoomMemberItem>& s) { return s->idx == slot; })) {
    return byIdx;
  }
  return memLib->GetItemAtIndex(slot);
}

void RoomItem::InitNetData(const RoomDetailProto& detail, bool isClearAll) {
  if (detail.has_room()) info->InitNetData(detail.room());
  if (!detail.has_member()) return;
  const Ref<RoomItem> self = this;
  const auto& members = detail.member().member();
  if (isClearAll) {
    memLib->ClearAllToCache();
    indexlist.Clear();
    for (const auto& member : members) {
      // A slot outside 1-5, or one already taken, is a broken reply: a room has five slots, one member each.
      if (member.idx() < 1 || member.idx() > kSlots || indexlist.Contains(member.idx() - 1)) continue;
      const auto slot = memLib->NewItemToEnd();
      slot->InitNetData(&member, self);
      indexlist.Add(slot->idx);
    }
    const auto row = config();
    const int limit = row ? row->playerAmountTopLimit : kSlots;
    for (int index = 0; index < kSlots; ++index) {
      if (indexlist.Contains(index)) continue;
      const auto slot = memLib->NewItemToEnd();
      slot->Clear(self);
      slot->idx = index;
      slot->isForbid = index >= limit;
    }
  } else {
    for (const auto& member : members) {
      const auto old = GetMember(member.cid());
      const auto target = SlotOf(member.idx());
      if (old != target) {
        if (target) target->InitNetData(&member, self);
        // Emptied in place, so that the slot keeps its number.
        if (old) old->InitNetData(nullptr, self);
      } else if (target) {
        target->InitNetData(&member, self);
      }
    }
  }
  memLib->Sort();
}

void RoomItem::AddMember(const RoomMemberProto& member) {
  const auto target = SlotOf(member.idx());
  if (!target) return;
  target->InitNetData(&member, this);
  memLib->Sort();
}

void RoomItem::RemoveMember(uint64_t playerId) {
  if (const auto slot = GetMember(playerId)) slot->InitNetData(nullptr, this);
}

}  // namespace kelm
