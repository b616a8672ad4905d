// The equipment window in the sweep opens on the refine page, the fullest of the pages, for the sword in hand.
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/windows/EquipUI.h"
#include "protocol/Enums.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/BagRows.h"
#include "tests/support/WindowSweep.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using BagRows::kIronSword;

constexpr uint32_t kWeaponSlot = 1;

// Null while the weapon slot is empty, which is what the sweep tests first and waits on later.
Ptr<EquipItem> Weapon() { return As<EquipItem>(GameData::playerProperty()->equipLib->GetItemByGid(kWeaponSlot)); }

SWEEP_WINDOW(Equip) {
  // With a weapon already worn the whole errand is skipped. Otherwise the sword goes from the
  // server to the bag and then to the hand. Both waits are needed, because the next step uses what
  // the server's answer brings: the dress request reads sword->gid, and the window's param takes
  // the worn piece.
  if (!Weapon()) {
    ItemProtoInfo iron;
    iron.set_item_id(kIronSword);
    iron.set_item_num(1);
    iron.set_identify(true);
    iron.set_refinelv(3);
    Attr attack;
    attack.set_AttrNum(11);
    attack.set_Attrvalue(24);
    iron.baseattr().Add(attack);
    SandboxBag::Of(server).Gain(server, iron);
    Await("the bag", [] { return BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All) != nullptr; });
    const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All);
    BagMgr::Inst().RequestPlayerDress(sword->gid, EEquipPos::EEquipPos_weapon, 1);
    Await("the sword in hand", [] { return Weapon() != nullptr; });
  }
  const auto param = New<EquipWinparam>();
  param->equipType = EEquipType::ERefine;
  // Read from the worn library again, so that the page opens on the piece in hand and not on the
  // bag's entry.
  param->equipItem = Weapon();
  return param;
}

}  // namespace
}  // namespace kelm
