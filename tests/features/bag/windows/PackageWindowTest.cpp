#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/windows/PlayerDetailsInfoUI.h"
#include "features/bag/windows/UIPackageParam.h"
#include "features/bag/windows/WinBagParam.h"
#include "tests/support/InWorld.h"
#include "ui/framework/IWin.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

class PackageWindow : public InWorld {
 protected:
  void OpenPackage(const Ptr<IWinParam>& param = nullptr) {
    player.Open(WinID::Package, param);
    Await("the bag's list", [&] { return player.Shows(WinID::BagShow); });
    player.Settle();
  }
  // The tab of the worn equipment that is chosen, and whether its ordinary slots show.
  int Tab() {
    return player.Window<IWin>(WinID::Package)
        ->GetNode()
        ->FindInTree("EquipmentTypeBtns")
        ->GetComponent<ToggleGroup>()
        ->SelectedIndex();
  }
  bool CloakShown() {
    const Ref<Node> cloak = player.Window<IWin>(WinID::Package)->GetNode()->FindInTree("CloakHolder");
    return cloak && cloak->IsActiveInHierarchy();
  }
};

// The package opens its worn equipment on the tab it is asked for, or the ordinary one, keeps the tab chosen in it
// when it comes back to the top, and closes from its button.
TEST_F(PackageWindow, OpensOnTheAskedTabAndKeepsTheChosenOneWhenItComesBack) {
  const auto god = New<UIPackageParam>();
  god->EquipType = 1;
  OpenPackage(god);
  EXPECT_EQ(Tab(), 1);
  EXPECT_FALSE(CloakShown());
  player.Close(WinID::Package);

  OpenPackage();
  EXPECT_EQ(Tab(), 0);
  EXPECT_TRUE(CloakShown());
  EXPECT_TRUE(player.Shows(WinID::BagShow)) << "with the bag's list beside it";

  player.Tap("God gear");
  EXPECT_EQ(Tab(), 1);
  const auto sheet = New<WinBagParam>();
  sheet->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
  player.Open(WinID::Bag, sheet);
  player.Close(WinID::Bag);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Package));
  EXPECT_EQ(Tab(), 1);
  EXPECT_FALSE(CloakShown());
  EXPECT_TRUE(player.Shows(WinID::BagShow));

  player.Tap("UIPackage/Close");
  EXPECT_FALSE(player.Shows(WinID::Package));
  RunFrames(1);
  EXPECT_FALSE(UIModelToTextureMgr::Inst().HasModelShow()) << "the figure goes with the window";
}

// The player's own figure in the package is one of his, which follow what he wears, and leaves them with the window.
TEST_F(PackageWindow, TheFigureIsThePlayersOwnWhileTheWindowIsOpen) {
  const int figures = GameData::playerProperty()->m_actors.Count();
  OpenPackage();
  EXPECT_EQ(GameData::playerProperty()->m_actors.Count(), figures + 1);
  player.Close(WinID::Package);
  RunFrames(1);
  EXPECT_EQ(GameData::playerProperty()->m_actors.Count(), figures);
}

}  // namespace
}  // namespace kelm
