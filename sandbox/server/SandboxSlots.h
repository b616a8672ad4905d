// The strengthen level and experience of each of the playing role's equipment slots, all 0 at first. Strengthening
// belongs to the slot, so it stays when the piece in it changes.
#pragma once

#include "base/List.h"
#include "protocol/Records.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {

struct SandboxSlots {
  static constexpr int kSlots = 8;

  List<EquipSlotProto> slots;

  static SandboxSlots& Of(SandboxServer& server) {
    const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
    SandboxSlots& state = role ? role->State<SandboxSlots>() : server.State<SandboxSlots>();
    if (state.slots.IsEmpty()) {
      for (int slot = 1; slot <= kSlots; ++slot) state.slots.Emplace().set_index(slot);
    }
    return state;
  }

  // The slot of that number, or nothing.
  EquipSlotProto* Slot(int index) {
    for (EquipSlotProto& slot : slots) {
      if (slot.index() == index) return &slot;
    }
    return nullptr;
  }
};

}  // namespace kelm
