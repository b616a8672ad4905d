// The worn equipment and the equipment slots of the role. Dressing and undressing are the bag's (replies/Bag.cpp),
// which keeps what is worn.
#include "protocol/Bag.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kSlots = 8;

// The strengthen level and experience of each slot, all 0 at first.
struct EquipSlots {
  List<EquipSlotProto> slots;

  static EquipSlots& Of(SandboxServer& server) {
    EquipSlots& state = server.State<EquipSlots>();
    if (state.slots.IsEmpty()) {
      for (int slot = 1; slot <= kSlots; ++slot) state.slots.Emplace().set_index(slot);
    }
    return state;
  }
};

ANSWER(PlayerEquipInfoReq) {
  PlayerEquipInfoRet reply;
  for (const auto& [slot, piece] : SandboxBag::Of(server).worn) reply.equip_info().Add(piece);
  reply.equip_slot_info() = EquipSlots::Of(server).slots;
  client.Send(reply);
}

}  // namespace
}  // namespace kelm
