// Every entry that a new player finds either does what it says or says why it cannot.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Application.h"
#include "features/bag/BagItem.h"
#include "features/bag/windows/PlayerBagItemData.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kIronOre = 180102001;

// The bag's cell that shows the item.
Ref<Node> BagCell(TestPlayer& player, int item) {
  const Ref<Node> bag = player.Window<IWin>(WinID::BagShow)->GetNode();
  for (const Ref<PlayerBagItemData>& cell : bag->GetComponentsInChildren<PlayerBagItemData>()) {
    const Ptr<BagItem> shown = As<BagItem>(cell->m_Data);
    if (shown && shown->ID == item && cell->GetNode()->IsActiveInHierarchy()) return cell->GetNode();
  }
  return nullptr;
}

// The character menu's entries of functions that are not built yet say so, as Team, Friends and Mail do; the built
// ones open their windows.
TEST_F(InWorld, TheCharacterMenuSaysWhichFunctionsAreNotOpen) {
  const auto menu = [&] {
    const Ref<Node> shown = player.Find("CharacterMenu");
    if (!shown || !shown->IsActiveInHierarchy()) player.Tap("Portrait");
  };
  // A guild is a camp's: a role outside one is told so.
  menu();
  player.Tap("Guild");
  EXPECT_EQ(player.Alert(), "Join a camp first.");
  RunSeconds(4);
  for (const auto& [entry, window] : {std::pair{"Looks", WinID::Surface}, std::pair{"Emblems", WinID::Emblem},
                                      std::pair{"Glory", WinID::Glory}, std::pair{"Crafts", WinID::LifeSkill}}) {
    menu();
    player.Tap(entry);
    Await(entry, [&] { return player.Shows(window); });
    player.Close(window);
  }
}

// The advice under the portrait and the consignment of an item are built.
TEST_F(InWorld, WhatLeadsToAFunctionNotBuiltSaysSo) {
  player.Tap("Strengthen");
  Await("the advice", [&] { return player.Shows(WinID::StrengthenTip); });
  player.Close(WinID::StrengthenTip);

  player.Open(WinID::Package);
  Await("the ore in the bag", [&] { return player.Shows(WinID::BagShow) && bool(BagCell(player, kIronOre)); });
  player.Tap(BagCell(player, kIronOre));
  if (!player.CanTap("Consign")) player.Tap("More");
  player.Tap("Consign");
  EXPECT_TRUE(player.Shows(WinID::AuctionHouse)) << "the consignment is built now";
}

// The godship page is built: it shows its tree, not a word that it is closed.
TEST_F(InWorld, TheGodshipPageShowsItsTree) {
  player.Tap("Portrait").Tap("Attributes").Tap("Godship");
  EXPECT_FALSE(player.Sees("The godship is not open yet."));
  player.Shot("character-sheet-godship");
}

// The account centre and sharing belong to the phone app's kit; on a desktop the photo is saved beside the
// client's files, and the player is told where.
TEST_F(InWorld, WhatOnlyThePhoneCanDoSaysSoAndThePhotoIsSavedHere) {
  player.Tap("Portrait").Tap("Settings").Tap("Account");
  EXPECT_EQ(player.Alert(), "Only the phone app can do this.");
  player.Tap("UISystemsetting/Close");
  RunSeconds(4);

  player.Open(WinID::Share);
  RunSeconds(1);
  player.Tap("Take picture");
  RunFrames(3);
  player.Tap("Share");
  EXPECT_EQ(player.Alert(), "Only the phone app can do this.");
  RunSeconds(4);
  player.Tap("Save");
  EXPECT_THAT(player.Alert(), HasSubstr("The picture is saved in the Pictures folder as KELM-"));
  const auto pictures = std::filesystem::path(Application::DataFolder()) / "Pictures";
  ASSERT_TRUE(std::filesystem::exists(pictures));
  EXPECT_FALSE(std::filesystem::is_empty(pictures));
}

}  // namespace
}  // namespace kelm
