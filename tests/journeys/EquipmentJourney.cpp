// A warrior finds a better sword, is offered it, puts it on, and shows it off in chat.
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "protocol/Bag.h"
#include "protocol/Common.h"
#include "protocol/Enums.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/BagRows.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/tips/TipsMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using BagRows::kIronSword;
using BagRows::kMilitiaSword;

constexpr uint32_t kWeaponSlot = 1;

// As the server sends a piece: its attributes rolled at their best.
ItemProtoInfo IronSword() {
  ItemProtoInfo sword = BagRows::IronSword(24);
  Attr endurance;
  endurance.set_AttrNum(7);
  endurance.set_Attrvalue(40);
  sword.refineex().Add(endurance);
  return sword;
}

Ptr<EquipItem> WornWeapon() { return As<EquipItem>(GameData::playerProperty()->equipLib->GetItemByGid(kWeaponSlot)); }

JOURNEY(InWorld, Equipment) {
  // The warrior starts with the militia's sword in the bag, and takes it in hand.
  const Ptr<BagItem> militia = BagMgr::Inst().GetBagItemFromID(kMilitiaSword, ItemBindType::All);
  ASSERT_TRUE(militia);
  BagMgr::Inst().RequestPlayerDress(militia->gid, EEquipPos::EEquipPos_weapon, 1);
  Await("the militia's sword in hand", [&] { return WornWeapon() && WornWeapon()->id() == kMilitiaSword; });
  EXPECT_EQ(GameData::playerProperty()->resWeapon, "Model/weapon/sword");

  // A better sword lands in the bag, and the prompt offers it.
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, IronSword()));
  Await("the better-equipment prompt", [&] { return player.CanTap("Wear"); });
  ASSERT_TRUE(BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All));

  // Its tip shows it beside the sword in hand.
  player.Tap("Piece");
  Await("the tip", [&] { return player.Shows(WinID::EquiptTips); });
  const Ref<EquipTipsUI> tip = player.Window<EquipTipsUI>(WinID::EquiptTips);
  EXPECT_EQ(tip->equipItem->id(), kIronSword);
  ASSERT_TRUE(tip->GetCompareItem());
  EXPECT_EQ(tip->GetCompareItem()->id(), kMilitiaSword);
  TipsMgr::Inst().Close();
  player.Settle();

  // Worn, it counts its attack at 3 a point and its extra endurance (7) by the row of its own number, health's 0.2:
  // 24 × 3 + 40 × 0.2.
  player.Tap("Wear");
  Await("the better sword in hand", [&] { return WornWeapon()->id() == kIronSword; });
  const Ptr<EquipItem> sword = WornWeapon();
  EXPECT_EQ(sword->id(), kIronSword);
  EXPECT_TRUE(sword->isPlayerEquip);
  EXPECT_EQ(sword->comat(), 80);
  EXPECT_FALSE(BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All));
  EXPECT_TRUE(BagMgr::Inst().GetBagItemFromID(kMilitiaSword, ItemBindType::All));
  EXPECT_FALSE(player.CanTap("Wear"));
  // And the warrior's figure holds it.
  Await("the iron sword in the figure's hand",
        [&] { return GameData::playerProperty()->resWeapon == "Model/weapon/iron_sword"; });

  // The equipment window opens on the bag page, with the militia's sword in its list beside the gear worn.
  player.Open(WinID::Equip);
  Await("the bag in the equipment window", [&] { return player.Shows(WinID::BagShow); });
  EXPECT_TRUE(player.Find("EquipDetails"));
  player.Close(WinID::Equip);

  // Its chat link brings back the same piece; a damaged one brings back nothing.
  const std::string link = EquipItem::EquipItemToString(sword);
  const Ptr<EquipItem> shown = EquipItem::StringToEquipItem(link);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->id(), kIronSword);
  EXPECT_EQ(shown->comat(), sword->comat());
  EXPECT_FALSE(EquipItem::StringToEquipItem(link.substr(0, link.find(';'))));
  EXPECT_TRUE(Logged("cannot be read"));
}

}  // namespace
}  // namespace kelm
