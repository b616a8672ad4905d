// The refine page against the sandbox: which piece its tabs work on when the player picks another in the list.
#include <gmock/gmock.h>

#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "features/equipment/windows/EquipListUI.h"
#include "features/equipment/windows/EquipSelUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kIronSword = 190201001;
constexpr uint32_t kWeaponSlot = 1;

class RefinePage : public InWorld {
 protected:
  static Ptr<EquipItem> Worn() {
    return As<EquipItem>(GameData::playerProperty()->equipLib->GetItemByGid(kWeaponSlot));
  }
  static Ptr<EquipItem> Carried() {
    return As<EquipItem>(BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All));
  }

  void GainSword(int refineLevel) {
    ItemProtoInfo sword;
    sword.set_item_id(kIronSword);
    sword.set_item_num(1);
    sword.set_identify(true);
    sword.set_refinelv(refineLevel);
    Attr attack;
    attack.set_AttrNum(11);
    attack.set_Attrvalue(24);
    sword.baseattr().Add(attack);
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, sword));
    Await("the sword in the bag", [] { return Carried() != nullptr; });
  }

  // An iron sword in hand and another, refined to `carriedLevel`, in the bag.
  void TwoSwords(int carriedLevel) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
    GainSword(0);
    BagMgr::Inst().RequestPlayerDress(Carried()->gid, EEquipPos::EEquipPos_weapon, 1);
    Await("the sword in hand", [] { return Worn() && Worn()->id() == kIronSword; });
    GainSword(carriedLevel);
    player.Settle();
  }

  void OpenRefine(const Ptr<EquipItem>& piece) {
    const auto param = New<EquipWinparam>();
    param->equipType = EEquipType::ERefine;
    param->equipItem = piece;
    player.Open(WinID::Equip, param);
    player.Settle();
  }
};

TEST_F(RefinePage, APieceChosenOnTheInheritanceTabBecomesItsTarget) {
  TwoSwords(3);
  OpenRefine(Worn());
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  EXPECT_EQ(EquipMgr::Inst().equipItem(), Worn());

  // The list's carried tab chooses its first piece, which the inheritance tab then works on.
  player.Tap("Carried");
  const Ptr<EquipItem> carried = Carried();
  EXPECT_EQ(EquipMgr::Inst().equipItem(), carried);
}

// The settings of automatic refining start from their defaults whenever the panel shows again.
TEST_F(RefinePage, TheAutomaticRefinePanelShowsItsDefaultsAgain) {
  TwoSwords(3);
  OpenRefine(Worn());
  player.Tap("autoRefine");
  const Ref<Node> target = player.Find("Target");
  ASSERT_TRUE(target);
  player.Tap("Target").Tap("3");
  EXPECT_EQ(target->GetComponentInChildren<sp2dUILabel>()->GetText(), "3");

  player.Close(WinID::Equip);
  OpenRefine(Worn());
  ASSERT_TRUE(player.Find("AutoRefine"));
  EXPECT_EQ(target->GetComponentInChildren<sp2dUILabel>()->GetText(), "5");
}

// A piece that the page uses up leaves the list: here the material of an inheritance between two carried swords.
TEST_F(RefinePage, APieceUsedUpLeavesTheList) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
  GainSword(0);
  const Ptr<EquipItem> target = Carried();
  GainSword(3);
  player.Settle();
  OpenRefine(target);
  const Ref<EquipListUI> list = player.Window<EquipUI>(WinID::Equip)
                                    ->GetNode()
                                    ->GetComponentInChildren<EquipRealRefineUI>()
                                    ->GetNode()
                                    ->GetComponentInChildren<EquipListUI>();
  ASSERT_EQ(list->Shown()->GetItemCount(), 2);

  player.Tap(player.Find("refineToggleBtn")->Child(1));
  player.Tap("equipSelBtn");
  player.Tap(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>()->GetNode());
  player.Tap("Put in");
  player.Tap("inheirtBtn").Tap("OK");
  server.Expect<EquipInheritReq>();
  server.Settle();
  Await("the inherited level", [&] { return target->refinelev == 1; });
  player.Settle();
  EXPECT_EQ(list->Shown()->GetItemCount(), 1);
  EXPECT_FALSE(list->Shown()->mList.Exists(
      [](const Ptr<BagItem>& piece) { return BagMgr::Inst().EquipLibrary()->GetItemIndex(piece) < 0; }));
}

TEST_F(RefinePage, TheStrengthenAndRefinePagesFitASmallScreen) {
  TwoSwords(3);
  LetTimePass(4);  // the level's toast goes away
  OffScreen screen(854, 480);
  const auto page = New<EquipWinparam>();
  page->equipType = EEquipType::EStrengthen;
  page->equipItem = Worn();
  player.Open(WinID::Equip, page);
  player.Settle();
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("equipment-strengthen-854x480");
  player.Tap("Master");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("equipment-master-854x480");

  player.Tap("Refine");
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  player.Tap("equipSelBtn");
  player.Tap(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>()->GetNode());
  player.Tap("Put in");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("equipment-inherit-854x480");
}

}  // namespace
}  // namespace kelm
