// The tips that the task tracker and the gem check open.
#include <gmock/gmock.h>

#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"

namespace kelm {
namespace {

// The tracker's tip of an item is the tip of its kind, offering where the item is found and nothing to do with it.
TEST_F(InWorld, TheTrackersTipOfAnItemIsOfItsKindAndOffersNothingToDo) {
  struct Case {
    int item;
    std::optional<WinID> tip;
  };
  for (const Case& c : {Case{180102002, WinID::ItemTips},
                        {181501004, WinID::VoucherTips},
                        {190101001, WinID::EquiptTips},
                        {180199999, std::nullopt}}) {
    SCOPED_TRACE(c.item);
    TipsMgr::Inst().ShowTipsByTaskTracker(c.item);
    player.Settle();
    for (const WinID tip : {WinID::ItemTips, WinID::VoucherTips, WinID::EquiptTips}) {
      EXPECT_EQ(player.Shows(tip), c.tip == tip) << static_cast<int>(tip);
    }
    for (const char* action : {"Use", "Sell", "Equip", "Show"}) EXPECT_FALSE(player.CanTap(action)) << action;
    TipsMgr::Inst().Close();
  }
  EXPECT_TRUE(Logged("180199999")) << "an item that no table has";
}

// An item that goes back to its pool between the tap and the tip's opening (used up, sold, or replaced by the bag's
// refresh) leaves nothing to describe: no tip opens, and the next one opens as ever.
TEST_F(InWorld, TheTipOfAnItemGoneBeforeItOpensDoesNotOpen) {
  const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId(180102002, 0, ItemBindType::OutBind);
  ASSERT_TRUE(item);
  const auto param = New<ItemTipsParam>();
  param->mObj = Any(item);
  item->Recycle();
  UIMgr::Inst().Open(WinID::ItemTips, param);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  TipsMgr::Inst().ShowTipsByTaskTracker(180102002);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::ItemTips));
}

// A piece that carries gems is not given up unasked: the player is offered the gem page first.
TEST_F(InWorld, APieceWithGemsLeadsToTheGemPageFirst) {
  const auto plain = MakeBagItem<EquipItem>(190101001, 1, 1);
  EXPECT_FALSE(TipsMgr::Inst().IsSwithToInlay(plain, 100222));
  EXPECT_FALSE(player.Shows(WinID::Alert));

  const auto emptySockets = MakeBagItem<EquipItem>(190101001, 1, 3);
  emptySockets->inlayList = {0, 0};
  EXPECT_FALSE(TipsMgr::Inst().IsSwithToInlay(emptySockets, 100222)) << "empty sockets carry nothing";
  emptySockets->holy = 5;
  EXPECT_TRUE(TipsMgr::Inst().IsSwithToInlay(emptySockets, 100222)) << "a rune counts as a gem";
  player.Tap("Cancel");

  const auto gemmed = MakeBagItem<EquipItem>(190101001, 1, 2);
  gemmed->inlayList = {0, 7};
  for (const char* answer : {"Cancel", "OK"}) {
    EXPECT_TRUE(TipsMgr::Inst().IsSwithToInlay(gemmed, 100222));
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Alert));
    player.Tap(answer);
    EXPECT_EQ(player.Shows(WinID::Equip), answer == std::string("OK")) << answer;
  }
}

}  // namespace
}  // namespace kelm
