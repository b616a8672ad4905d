/*
 * Keeps a wearer's slots in step with the server, by a full fill first and by partial updates
 * later. On both paths a slot takes its number, level and experience from the message, and the
 * worn-equipment library through which it finds its piece. Only the partial update raises events.
 */
#include "features/equipment/EquipSlotLibrary.h"

#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "protocol/Bag.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kFirstSkippedSlot = 9;  // fashion, wing and the second ring and bracer come with updates only
constexpr int kLastSkippedSlot = 12;
constexpr int kLastAlwaysThere = 8;

}  // namespace

int EquipPosisitonCmp::operator()(const Ptr<EquipSlotItem>& a, const Ptr<EquipSlotItem>& b) const {
  const int first = a->position();
  const int second = b->position();
  // Slots 6 and 11 share position 6, and 7 and 12 share position 7, so these four sort as 11, 6,
  // 12, 7.
  if (first != second) return first < second ? -1 : 1;
  if (a->gid == b->gid) return 0;
  return a->gid > b->gid ? -1 : 1;
}

Ptr<EquipSlotItem> EquipSlotLibrary::GetItemByGid(int gid) const {
  return mList.Find([&](const Ptr<EquipSlotItem>& slot) { return slot && slot->gid == gid; });
}

void EquipSlotLibrary::InitNetData(const List<EquipSlotProto>& slots, const Ptr<BagLibrary>& worn) {
  ClearAllToCache();
  for (const EquipSlotProto& proto : slots) {
    if (proto.index() == 0) {
      Log::Error("Srv Send slotData index = 0");
      continue;
    }
    if (proto.index() >= kFirstSkippedSlot && proto.index() <= kLastSkippedSlot) continue;
    NewItemToEnd()->InitNetData(proto, worn);
  }
  // Runs after the list, so slots the server named keep their level and only the gaps start at
  // level 0.
  for (int slot = 1; slot <= kLastAlwaysThere; ++slot) {
    if (!GetItemByGid(slot)) NewItemToEnd()->Init(slot, worn);
  }
}

void EquipSlotLibrary::UpdateNetData(const List<EquipSlotProto>& slots, const Ptr<BagLibrary>& worn) {
  for (const EquipSlotProto& proto : slots) {
    Ptr<EquipSlotItem> slot = GetItemByGid(proto.index());
    if (!slot) slot = NewItemToEnd();
    slot->InitNetData(proto, worn);
  }
  const Ptr<PlayerProperty> player = GameData::playerProperty();
  // Raised once the whole list is applied, so listeners don't see half of it. An empty list raises
  // both events too.
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Info_Update, player);
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Equip_Update, player);
}

void EquipSlotLibrary::AddItemFromLibrary(const EquipSlotLibrary& other) {
  for (const Ptr<EquipSlotItem>& slot : other.mList) {
    if (!mList.Contains(slot)) AddItem(slot);
  }
}

void EquipSlotLibrary::SortEquipByPosition() { mList.Sort(EquipPosisitonCmp()); }

}  // namespace kelm
