#include "features/equipment/windows/EquipUI.h"

#include "config/tables/Functionunlock.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Node.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Records.h"
#include "tests/features/equipment/EquipmentRows.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Resources.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace EquipmentRows;

constexpr int kInlayUnlock = 640109003;
constexpr int kDecomposeUnlock = 640109005;

class EquipWindow : public InterfaceTest {
 protected:
  EquipWindow() {
    EquipmentRows::Put();
    // The bag page shows the figure among the worn pieces, in one of these.
    const auto cameras = As<Node>(LoadAndWait(std::string(UIModelToTextureMgr::kTemplatePath)));
    UIModelToTextureMgr::Inst().InitData(cameras->GetComponent<UIModelToTextureObj>());
  }

  void Open(EEquipType page, const Ptr<EquipItem>& piece = nullptr) {
    const auto param = New<EquipWinparam>();
    param->equipType = page;
    param->equipItem = piece;
    player.Open(WinID::Equip, param);
  }

  // The names of the page places that are shown.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    const Ref<Node> pages = Utility::FindNode(player.Window<EquipUI>(WinID::Equip)->GetNode(), "Pages");
    for (int i = 0; i < pages->ChildCount(); ++i) {
      if (pages->Child(i)->IsActiveInHierarchy()) names.push_back(pages->Child(i)->Name());
    }
    return names;
  }

  static void Unlock(std::initializer_list<int> functions) {
    for (const int function : functions) GameData::Inst().unlockData.Add(function);
  }
};

// Whatever slot was chosen the last time, a window opened without a parameter starts on the weapon's.
TEST_F(EquipWindow, WithoutAParameterItOpensOnTheBag) {
  const Ptr<EquipSlotItem> boots = GameData::playerProperty()->equipSlotLib->NewItemToEnd();
  boots->gid = 3;
  EquipMgr::Inst().set_equipSlotItem(boots);
  player.Open(WinID::Equip);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Bag"});
  EXPECT_EQ(EquipMgr::Inst().gid, 1);
  EXPECT_FALSE(EquipMgr::Inst().bagItem);

  // The page holds the bag's equipment list beside the worn gear.
  RunFrames(2);
  const Ref<IWin> list = player.Window<IWin>(WinID::BagShow);
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->GetNode()->IsActiveInHierarchy());
  EXPECT_EQ(list->GetNode()->GetComponentInParent<EquipUI>(), player.Window<EquipUI>(WinID::Equip));
  EXPECT_TRUE(player.Find("EquipDetails"));
}

TEST_F(EquipWindow, ComingBackToTheBagPageReopensItsList) {
  player.Open(WinID::Equip);
  RunFrames(2);
  ASSERT_TRUE(player.Shows(WinID::BagShow));
  UIMgr::Inst().GetWin<IWin>(WinID::BagShow)->Close();
  ASSERT_FALSE(player.Shows(WinID::BagShow));
  player.Window<EquipUI>(WinID::Equip)->ReShow();
  EXPECT_TRUE(player.Shows(WinID::BagShow));
}

TEST_F(EquipWindow, ALockedPageSaysSoAndKeepsTheLastOne) {
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put({.functionId = kInlayUnlock,
                                                      .functionName = "Gems",
                                                      .openTips = "This page is not open yet.",
                                                      .taskid = "910004"});
  player.Open(WinID::Equip);
  Open(EEquipType::EInlay);
  EXPECT_EQ(player.Alert(), "This is not open yet: in Kelmford, finish \"Back to Edda\".");
  EXPECT_EQ(Shown(), std::vector<std::string>{"Bag"});
  EXPECT_EQ(player.Window<EquipUI>(WinID::Equip)->lastIndex, static_cast<int>(EEquipType::EBag));
}

TEST_F(EquipWindow, RunesOpenOnTheGemPageAndOnlyDecomposingKeepsItsPiece) {
  Unlock({kInlayUnlock, kDecomposeUnlock});
  const Ptr<EquipItem> weapon = Wear(kWeapon, 0);
  Open(EEquipType::ERune, weapon);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Inlay"});
  EXPECT_FALSE(EquipMgr::Inst().equipRecyleItem);
  EXPECT_EQ(EquipMgr::Inst().equipItem(), weapon);

  // The decompose page takes the piece up as it shows, and only once.
  Open(EEquipType::ERecycle, weapon);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Decompose"});
  EXPECT_FALSE(EquipMgr::Inst().equipRecyleItem);
  Open(EEquipType::EInlay, weapon);
  EXPECT_FALSE(EquipMgr::Inst().equipRecyleItem);
}

// Forging from a piece's tip opens the refine page on that piece, the window's first time and every time after, when
// the refine page was the last one shown: the page that hides on the way forgets its own choice, not the window's.
TEST_F(EquipWindow, TheRefinePageStartsFromThePieceItIsOpenedFor) {
  const Ptr<EquipItem> worn = Wear(kWeapon, 0);
  BagMgr::Inst().OtherSystemAddItem(Record(kWeapon, 12), false);
  const Ptr<EquipItem> carried = As<EquipItem>(BagMgr::Inst().GetBagItemFromGID(12));
  ASSERT_TRUE(carried);
  for (const Ptr<EquipItem>& piece : {carried, worn, carried}) {
    Open(EEquipType::ERefine, piece);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Refine"});
    EXPECT_EQ(EquipMgr::Inst().equipItem(), piece) << (piece == worn ? "the worn piece" : "the carried piece");
    player.Close(WinID::Equip);
  }
}

}  // namespace
}  // namespace kelm
