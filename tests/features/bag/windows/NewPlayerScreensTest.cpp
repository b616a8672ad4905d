// What a new warrior meets in the bag's windows: the character sheet, the god gear tab, the forge's bag page and the
// tints of the bag's cells.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/PlayerBagItemData.h"
#include "features/bag/windows/PlayerDetailsInfoUI.h"
#include "features/bag/windows/WinBagParam.h"
#include "protocol/Enums.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::Contains;

constexpr int kHuntingBow = 190104001;  // an archer's
constexpr int kHealingDraught = 180101001;
constexpr int kMilitiaSword = 190101001;

class NewPlayerScreens : public InWorld {
 protected:
  Ref<PlayerDetailsInfoUI> Details(WinID window) {
    return player.Window<IWin>(window)->GetNode()->GetComponentInChildren<PlayerDetailsInfoUI>();
  }
};

TEST_F(NewPlayerScreens, TheSheetShowsTheAttributesThatTheCallingIsBornWith) {
  const auto param = New<WinBagParam>();
  param->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
  player.Open(WinID::Bag, param);
  // A warrior's strength, intellect and vigour.
  EXPECT_THAT(player.Texts(WinID::Bag), testing::IsSupersetOf({" 14", " 4", " 12"}));
  player.Shot("bag/sheet");
}

TEST_F(NewPlayerScreens, TheGodGearSlotsStandClearOfTheFigure) {
  player.Open(WinID::Package);
  Await("the bag's list", [&] { return player.CanTap("God gear"); });
  player.Tap("God gear");
  player.Settle();
  for (const char* slot : {"Weapon_icon", "Clothes_icon"}) {
    const Ref<Node> cell = Details(WinID::Package)->GetNode()->FindInTree(slot);
    ASSERT_TRUE(cell && cell->IsActiveInHierarchy()) << slot;
    EXPECT_GT(std::abs(cell->Parent()->Position().x - Details(WinID::Package)->GetNode()->Position().x), 150) << slot;
    EXPECT_TRUE(player.CanTap(slot)) << slot << " is behind the pedestal";
  }
  player.Shot("bag/god-gear");
  player.Tap("Gear");
}

TEST_F(NewPlayerScreens, TheForgesBagPageShowsTheFigureAndItsFightValue) {
  player.Open(WinID::Equip);
  Await("the bag in the equipment window", [&] { return player.Shows(WinID::BagShow); });
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Equip), Contains("120")) << "the fight value";
  player.Shot("bag/forge-bag-page");
  // The pieces worn there are the player's own: a tip offers what may be done with them.
  BagMgr& bag = BagMgr::Inst();
  bag.RequestPlayerDress(bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All)->gid,
                         ProtoBuf::EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  player.Settle();
  player.Tap("Weapon_slot");
  RunFrames(3);
  EXPECT_THAT(player.Texts(WinID::EquiptTips), testing::IsSupersetOf({"Militia Sword", "Take off"}));
}

// A cell that showed an unusable piece shows the next item it holds in its own colours.
TEST_F(NewPlayerScreens, TheRedTintOfAnUnusablePieceLeavesItsCell) {
  SandboxBag::Of(server).Gain(server, SandboxBag::Piece(kHuntingBow));
  server.Settle();
  player.Open(WinID::Package);
  Await("the bag's list", [&] { return player.Shows(WinID::BagShow); });
  player.Settle();
  const Ref<PlayerBagItemData> cell =
      player.Window<IWin>(WinID::BagShow)->GetNode()->GetComponentInChildren<PlayerBagItemData>();
  ASSERT_TRUE(cell);
  BagMgr& bag = BagMgr::Inst();
  cell->BindData(Any(bag.GetBagItemFromID(kHuntingBow, ItemBindType::All)));
  ASSERT_NE(cell->iconObj->GetColor(), kWhite) << "a warrior cannot use the bow";
  cell->BindData(Any(bag.GetBagItemFromID(kHealingDraught, ItemBindType::All)));
  EXPECT_EQ(cell->iconObj->GetColor(), kWhite);
}

}  // namespace
}  // namespace kelm
