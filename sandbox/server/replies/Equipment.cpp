// The worn equipment and the equipment slots of the role. Dressing and undressing are the bag's (replies/Bag.cpp),
// which keeps what is worn.
#include "protocol/Bag.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxFashion.h"
#include "sandbox/server/SandboxSlots.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

ANSWER(PlayerEquipInfoReq) {
  PlayerEquipInfoRet reply;
  for (const auto& [slot, piece] : SandboxBag::Of(server).worn) reply.equip_info().Add(piece);
  reply.equip_slot_info() = SandboxSlots::Of(server).slots;
  SandboxFashion::FillLooks(server, reply);
  client.Send(reply);
}

}  // namespace
}  // namespace kelm

namespace kelm {

KEEP_ROLE_STATE(SandboxSlots, &SandboxSlots::slots)

}  // namespace kelm
