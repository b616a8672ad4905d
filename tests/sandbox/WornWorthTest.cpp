// What a worn piece gives its wearer follows the forge: the attack on the character sheet and fight power are what
// the piece's own pages count, once it is worn, once its slot is strengthened and once it is refined.
#include <gmock/gmock.h>

#include "features/bag/BagMgr.h"
#include "features/equipment/AttriData.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kWeaponSlot = 1;
constexpr int kMostSteps = 20;

class WornWorth : public InWorld {
 protected:
  WornWorth() {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
    EXPECT_TRUE(SandboxBag::Of(server).Gain(server, SandboxBag::Piece(BagRows::kIronSword)));
    EXPECT_TRUE(BagRows::Stock(server, BagRows::kIronOre, 10));
    player.Settle();
  }

  static uint32_t Sheet(PlayerAttr attribute) { return GameData::playerProperty()->GetAttr(attribute); }
  static Ptr<EquipSlotItem> Slot() { return GameData::playerProperty()->equipSlotLib->GetItemByGid(kWeaponSlot); }
  static Ptr<EquipItem> Sword() { return Slot()->equipItem(); }
  // The attack that the sword's own page shows, strengthened and refined.
  static int PageAttack() {
    for (const Ptr<AttriData>& row : Sword()->refineAttrList()) {
      if (row->type == static_cast<int>(PlayerAttr::P_AP)) return row->nowValue;
    }
    return 0;
  }
  void Settle() {
    server.Settle();
    player.Settle();
  }
  void Check(const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Sheet(PlayerAttr::P_AP), static_cast<uint32_t>(PageAttack())) << "the sheet's attack";
    EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), SandboxRole::kBareFightPower + Sword()->comat())
        << "fight power is the bare role's and what the sword's page says it is worth";
  }
};

TEST_F(WornWorth, TheSheetAndFightPowerFollowTheForge) {
  ASSERT_EQ(Sheet(PlayerAttr::P_AP), 0u);
  const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All);
  BagMgr::Inst().RequestPlayerDress(sword->gid, EEquipPos::EEquipPos_weapon, 1);
  Settle();
  ASSERT_TRUE(Slot() && Sword());
  EXPECT_GT(Sheet(PlayerAttr::P_AP), 0u);
  Check("worn");

  const uint32_t worn = Sheet(PlayerAttr::P_FIGHT_POWER);
  for (int step = 0; step < kMostSteps && Slot()->level == 0; ++step) {
    EquipMgr::Inst().RequestStrength(Slot());
    Settle();
  }
  ASSERT_EQ(Slot()->level, 1);
  EXPECT_GT(Sheet(PlayerAttr::P_FIGHT_POWER), worn);
  Check("strengthened");

  const uint32_t strengthened = Sheet(PlayerAttr::P_FIGHT_POWER);
  EquipMgr::Inst().RequestRefine(Sword(), 0, false, false);
  Settle();
  ASSERT_EQ(Sword()->refinelev, 1);
  EXPECT_GT(Sheet(PlayerAttr::P_FIGHT_POWER), strengthened);
  Check("refined");

  // Taken off, it gives nothing.
  BagMgr::Inst().RequestEquipUndress(EEquipPos::EEquipPos_weapon, 1);
  Settle();
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), 0u);
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), SandboxRole::kBareFightPower);
}

}  // namespace
}  // namespace kelm
