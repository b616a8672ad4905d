// A warrior strengthens the slot of a new sword and refines the sword: by hand, automatically, through a
// break-through and by inheriting another's refining; and strengthens slot by slot. Each page also refuses once.
#include "engine/platform/Screen.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "features/equipment/windows/EquipListItemUI.h"
#include "features/equipment/windows/EquipSelUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Common.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/equipment/ShownEffects.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Resources.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/BaseItem.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using BagRows::kIronSword;

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t kWeaponSlot = 1;

class EquipmentPages : public InWorld {
 protected:
  Ptr<EquipItem> Worn() { return As<EquipItem>(GameData::playerProperty()->equipLib->GetItemByGid(kWeaponSlot)); }
  Ptr<EquipSlotItem> WeaponSlot() { return GameData::playerProperty()->equipSlotLib->GetItemByGid(kWeaponSlot); }

  void SetAttribute(PlayerAttr attribute, uint32_t value) {
    SandboxWorld::Of(server).SetPlayerAttribute(attribute, value);
    Await("the attribute", [&] { return GameData::playerProperty()->GetAttr(attribute) == value; });
  }

  // A new iron sword, in hand.
  void WearIronSword() {
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(24)));
    Await("the sword in the bag",
          [] { return BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All) != nullptr; });
    const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All);
    BagMgr::Inst().RequestPlayerDress(sword->gid, EEquipPos::EEquipPos_weapon, 1);
    Await("the sword in hand", [&] { return Worn() && Worn()->id() == kIronSword; });
    player.Settle();
  }

  void OpenPage(EEquipType page) {
    const auto param = New<EquipWinparam>();
    param->equipType = page;
    param->equipItem = Worn();
    player.Open(WinID::Equip, param);
    player.Settle();
  }
};

JOURNEY(EquipmentPages, EquipmentPages) {
  SetAttribute(PlayerAttr::P_LEVEL, 30);
  SetAttribute(PlayerAttr::P_GOLD, 100000);
  WearIronSword();
  LetTimePass(4);  // the level's toast goes away

  // Strengthening by experience: 20 of the 60 that fill level 0, for 100 copper.
  OpenPage(EEquipType::EStrengthen);
  EXPECT_TRUE(player.Sees("0/60"));
  EXPECT_FALSE(player.Sees("Slot")) << "a caption without its level looks broken";
  player.Shot("equipment-strengthen-level-0");
  player.Tap("refineBtn");
  EXPECT_EQ(server.Expect<EquipForge_StrenReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN).equip_pos(), 1);
  EXPECT_FALSE(player.CanTap("refineBtn")) << "no second press while the answer is awaited";
  server.Settle();
  RunSeconds(0.4f);
  EXPECT_TRUE(player.Sees("20/60")) << "while the bar moves";
  // A second after the answer the piece's effect plays; no level was reached, so no level-up effect.
  const Ref<Node> window = player.Window<EquipUI>(WinID::Equip)->GetNode();
  RunSeconds(0.45f);
  EXPECT_EQ(ShownEffects(window, "StrengthenItem"), 0);
  RunSeconds(0.3f);
  EXPECT_EQ(ShownEffects(window, "StrengthenItem"), 1);
  EXPECT_EQ(ShownEffects(window, "StrengthenSucc"), 0);
  LetTimePass(1.5f);
  EXPECT_TRUE(player.CanTap("refineBtn"));
  EXPECT_EQ(WeaponSlot()->exp, 20);
  EXPECT_TRUE(player.Sees("20/60"));
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_GOLD), 99900u);

  // Automatically: the 40 that are missing take a batch of two, and the slot reaches level 1.
  player.Tap("autoRefine");
  for (int i = 0; i < 2; ++i) server.Expect<EquipForge_StrenReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN);
  EXPECT_FALSE(player.CanTap("refineBtn")) << "no step by hand while the batch runs";
  server.Settle();
  player.Tap("stopRefine");
  EXPECT_EQ(player.Alert(), "You stopped strengthening.");
  LetTimePass(1.5f);
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN), 0);
  EXPECT_EQ(WeaponSlot()->level, 1);
  EXPECT_TRUE(player.Sees("strengthened +1"));
  EXPECT_TRUE(player.Sees("0/80"));
  // The sword's row in the list beside the page shows its slot's level.
  const auto rowOf = [&](const Ptr<EquipItem>& piece) -> Ref<Node> {
    for (const Ref<EquipListItemUI>& row :
         player.Window<EquipUI>(WinID::Equip)->GetNode()->GetComponentsInChildren<EquipListItemUI>()) {
      if (row->equipItem == piece) return row->GetNode();
    }
    return {};
  };
  const Ref<Node> swordRow = rowOf(Worn());
  ASSERT_TRUE(swordRow);
  EXPECT_EQ(swordRow->FindInTree("equipstrengthen")->GetComponent<sp2dUILabel>()->GetText(), "1");
  player.Shot("equipment-strengthen");

  // A slot may not pass the player's own level.
  SetAttribute(PlayerAttr::P_LEVEL, 1);
  player.Tap("refineBtn");
  EXPECT_EQ(player.Alert(), "Strengthen this slot further once you are of a higher level.");
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN), 0);
  SetAttribute(PlayerAttr::P_LEVEL, 30);
  // Nor without the coin of a step, by hand or automatically.
  SetAttribute(PlayerAttr::P_GOLD, 0);
  for (const char* button : {"refineBtn", "autoRefine"}) {
    player.Tap(button);
    EXPECT_THAT(player.Alert(), HasSubstr("You need more")) << button;
    EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN), 0) << button;
    EXPECT_TRUE(player.CanTap("autoRefine")) << button;
  }
  SetAttribute(PlayerAttr::P_GOLD, 100000);

  // Refining: 90 % at first, which the sandbox grants; without coin the page refuses.
  OpenPage(EEquipType::ERefine);
  EXPECT_TRUE(player.Sees("90%"));
  SetAttribute(PlayerAttr::P_GOLD, 0);
  player.Tap("refineBtn");
  EXPECT_THAT(player.Alert(), HasSubstr("You need more"));
  EXPECT_EQ(server.Unexpected<EquipForge_RefineReq>(), 0);
  SetAttribute(PlayerAttr::P_GOLD, 100000);
  for (int level = 1; level <= 5; ++level) {
    player.Tap("refineBtn");
    const auto request = server.Expect<EquipForge_RefineReq>();
    EXPECT_EQ(request.equip_type(), 2);
    EXPECT_EQ(request.equip_pos(), 1);
    EXPECT_EQ(request.luckyScroll(), 0u);
    EXPECT_FALSE(request.bind());
    server.Settle();
    Await("the next refine level", [&] { return Worn()->refinelev == level; });
  }
  EXPECT_EQ(player.Alert(), "Refined!");

  // At level 5 a break-through is due: a fire crystal and the militia's sword. Without the crystal it is refused.
  EXPECT_TRUE(player.Sees("A break-through is due first"));
  const Ptr<BagItem> militia = BagMgr::Inst().GetBagItemFromID(BagRows::kMilitiaSword, ItemBindType::All);
  ASSERT_TRUE(militia);
  const uint32_t militiaPlace = militia->gid;
  const Ptr<BagItem> crystals = BagMgr::Inst().GetBagItemFromID(180102003, ItemBindType::All);
  ASSERT_TRUE(crystals);
  SandboxBag::Of(server).Empty(server, static_cast<int>(crystals->gid));
  Await("no crystal", [] { return BagMgr::Inst().GetBagItemCount(180102003) == 0; });
  player.Tap("breakBtn");
  EXPECT_EQ(player.Alert(), "You need more Fire Crystal.");
  EXPECT_EQ(server.Unexpected<EquipBreakReq>(), 0);
  ItemProtoInfo crystal;
  crystal.set_item_id(180102003);
  crystal.set_item_num(2);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, crystal));
  Await("the crystals", [] { return BagMgr::Inst().GetBagItemCount(180102003) == 2; });
  player.Tap("breakBtn");
  const auto breakThrough = server.Expect<EquipBreakReq>();
  EXPECT_EQ(breakThrough.equip_type(), 2);
  EXPECT_EQ(breakThrough.equip_pos(), 1);
  EXPECT_EQ(breakThrough.item_idx(), static_cast<int>(militiaPlace));
  server.Settle();
  Await("the break-through", [&] { return Worn()->breakNum == 1; });
  EXPECT_EQ(player.Alert(), "Broken through!");
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(BagRows::kMilitiaSword), 0) << "the sword went into the break-through";
  EXPECT_TRUE(player.Sees("45%"));
  player.Shot("equipment-refine");

  // Inheriting from a sword refined to 9: two levels are lost, so the worn one reaches 7.
  ItemProtoInfo refined = BagRows::IronSword(24, 9);
  refined.set_break_star(1);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, refined));
  Await("the refined sword", [] { return BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All) != nullptr; });
  const uint32_t materialPlace = BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All)->gid;
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  player.Tap("equipSelBtn");
  player.Tap(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>()->GetNode());
  player.Tap("Put in");
  EXPECT_TRUE(player.Sees("Levels lost"));
  SetAttribute(PlayerAttr::P_GOLD, 0);
  player.Tap("inheirtBtn");
  EXPECT_THAT(player.Alert(), HasSubstr("You need more"));
  SetAttribute(PlayerAttr::P_GOLD, 100000);
  player.Tap("inheirtBtn");
  EXPECT_EQ(player.Alert(), "Inherit the refining? The material is used up.");
  player.Tap("OK");
  const auto inherit = server.Expect<EquipInheritReq>();
  EXPECT_EQ(inherit.equip_type(), 2);
  EXPECT_EQ(inherit.equip_pos(), 1);
  EXPECT_EQ(inherit.item_idx(), static_cast<int>(materialPlace));
  server.Settle();
  Await("the inherited level", [&] { return Worn()->refinelev == 7; });
  player.Shot("equipment-inherit");

  // Automatic refining with greater lucky scrolls, up to level 9: each step takes one, and the chain ends there.
  ItemProtoInfo scrolls;
  scrolls.set_item_id(180104011);
  scrolls.set_item_num(2);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, scrolls));
  Await("the scrolls", [] { return BagMgr::Inst().GetBagItemCount(180104011) == 2; });
  player.Tap(player.Find("refineToggleBtn")->Child(0));
  player.Tap("Scrolls");
  player.Tap(player.Find("selContainer")->GetComponent<ItemContainer>()->getBaseItem(1)->GetNode());
  EXPECT_EQ(player.Window<EquipUI>(WinID::Equip)->GetNode()->GetComponentInChildren<EquipRealRefineUI>()->ScrollId(),
            180104011);
  EXPECT_TRUE(player.Sees("35%+25%"));
  player.Tap("CloseScrolls");
  SetAttribute(PlayerAttr::P_GOLD, 0);
  player.Tap("autoRefine");
  EXPECT_THAT(player.Alert(), HasSubstr("You need more"));
  EXPECT_FALSE(player.Find("AutoRefine"));
  SetAttribute(PlayerAttr::P_GOLD, 100000);
  player.Tap("autoRefine");
  player.Shot("equipment-auto-refine");
  player.Tap("Target").Tap("9").Tap("Start");
  Screen::Resize(854, 480);
  player.Shot("equipment-auto-refine-small");
  EXPECT_THAT(player.CutTexts(), IsEmpty());
  for (int level = 8; level <= 9; ++level) {
    EXPECT_EQ(server.Expect<EquipForge_RefineReq>().luckyScroll(), 180104011u);
    server.Settle();
    Await("the next refine level", [&] { return Worn()->refinelev == level; });
  }
  LetTimePass(1);
  EXPECT_EQ(player.Alert(), "Automatic refining reached the level you chose.");
  EXPECT_EQ(server.Unexpected<EquipForge_RefineReq>(), 0);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180104011), 0);
  EXPECT_TRUE(player.CanTap("autoRefine"));
}

// Strengthening slot by slot, as the page that the window leaves out shows it: each level costs coin and stitching.
JOURNEY(EquipmentPages, SlotStrengthen) {
  SetAttribute(PlayerAttr::P_LEVEL, 30);
  SetAttribute(PlayerAttr::P_GOLD, 100000);
  WearIronSword();
  LetTimePass(4);
  const Ref<Node> page = As<Node>(LoadAndWait("UI/Prefab/Equip/SlotStrengthenPage"));
  page->SetPosition({0, 0, InterfaceDepth::kPopups});
  player.Settle();
  EXPECT_THAT(player.Texts(), Contains("Weapon"));
  EXPECT_TRUE(player.Sees("2/2"));  // level 1 wants ceil(1 × 0.1 + 0.5 + 1) pieces

  // The sandbox raises a slot by experience: three requests make level 1, which wants three pieces. Each is the
  // slot's own step and shows nothing of strengthening every slot at once.
  for (int i = 0; i < 3; ++i) {
    player.Tap("strengthenBtn");
    EXPECT_EQ(server.Expect<EquipForge_StrenReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN).equip_pos(), 1);
    server.Settle();
    RunSeconds(0.3f);
    EXPECT_EQ(ShownEffects(page, "EquipOneKeyStrenthen"), 0);
  }
  Await("level 1", [&] { return WeaponSlot()->level == 1; });
  EXPECT_TRUE(player.Sees("2/3"));
  player.Shot("equipment-slot-strengthen");
  player.Tap("strengthenBtn");
  EXPECT_EQ(player.Alert(), "You need more Satchel Stitching.");

  // All at once: the weapon's slot lacks stitching, and it is the one worn piece, so that is refused too.
  player.Tap("strengthenOnekeyBtn");
  EXPECT_EQ(player.Alert(), "You need more Satchel Stitching.");
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN), 0);
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_ONEKEY_STREN), 0);
  ItemProtoInfo stitching;
  stitching.set_item_id(180109001);
  stitching.set_item_num(2);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, stitching));
  Await("more stitching", [] { return BagMgr::Inst().GetBagItemCount(180109001) == 4; });
  player.Tap("strengthenOnekeyBtn");
  server.Expect<EquipForge_StrenReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_ONEKEY_STREN);
  server.Settle();
  Await("the slot's experience", [&] { return WeaponSlot()->exp == 20; });

  // No slot passes the player's level.
  SetAttribute(PlayerAttr::P_LEVEL, 1);
  player.Tap("strengthenBtn");
  EXPECT_EQ(player.Alert(), "This slot is at its highest strengthen level.");
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN), 0);
}

}  // namespace
}  // namespace kelm
