/*
 * Plays the warehouse window against the sandbox server and checks the requests it sends, the
 * shared mirror of stored items and what the player sees. The fixture opens the window and lets
 * the server's list arrive before a test goes on. Moves start from the callbacks that build an
 * item's tip, and sorting and unlocking start from taps. A request is taken with Expect, and
 * Settle lets the answer reach the mirror, so state is read only after settling.
 */
#include <gmock/gmock.h>

#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "features/bag/warehouse/WarehouseUI.h"
#include "features/bag/windows/BagShowUI.h"
#include "protocol/Bag.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxStorage.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr uint32_t kMoonpetalPlace = 6;  // seven of them in the sandbox's starting bag
constexpr uint32_t kStrongboxKey = 180109038;

class WarehouseWindow : public InWorld {
 protected:
  // Takes the info request off the server's record and settles, so the mirror is filled on return.
  // The returned reference lets a test question the window even after closing it.
  Ref<WarehouseUI> OpenWarehouse() {
    player.Open(WinID::Warehouse);
    server.Expect<ProtoBuf::StorageInfoReq>();
    server.Settle();
    return player.Window<WarehouseUI>(WinID::Warehouse);
  }
  // What the tip of an item does when the player picks its action.
  void Choose(const Any& tipParam, ItemOpType action, const Ptr<BagItem>& item) {
    const Ptr<ItemOpParam> tip = As<ItemOpParam>(tipParam);
    // A failed ASSERT leaves only this helper, not the test that called it; here it keeps a
    // missing tip from being dereferenced.
    ASSERT_TRUE(tip);
    ASSERT_EQ(tip->opList, List<ItemOpType>{action});
    tip->opRetn(action, item);
    player.Settle();
  }
  void ChooseInBag(uint32_t place) {
    const Ptr<BagItem> item = BagMgr::Inst().GetBagItemFromGID(place);
    Choose(player.Window<BagShowUI>(WinID::BagShow)->TipsCallback(item, 0), ItemOpType::Op_In, item);
  }
  // Cells count from 0 here, while the request counts grids from 1: cell 0 goes out as
  // operate_index 1.
  void ChooseInWarehouse(int cell) {
    const Ptr<BagItem> item = warehouse.storeItems->GetItemAtIndex(cell);
    const Ref<ListItemContainer> grid = player.Find("container")->GetComponent<ListItemContainer>();
    Choose(grid->m_ItemCallback(item, cell), ItemOpType::Op_Out, item);
  }

  WarehouseMgr& warehouse = WarehouseMgr::Inst();
};

TEST_F(WarehouseWindow, MovesPartOfAStackInAndOutThroughTheNumberChoice) {
  OpenWarehouse();
  EXPECT_TRUE(player.Sees("0 / 50"));
  ChooseInBag(kMoonpetalPlace);
  ASSERT_TRUE(player.Shows(WinID::ChoiceNumUI));
  // The choice starts at the whole stack, so four steps down from 7 leave 3 to store and 4 in the
  // bag.
  for (int i = 0; i < 4; ++i) player.Tap("-");
  player.Tap("Confirm");
  const auto putIn = server.Expect<ProtoBuf::StorageOperateReq>();
  EXPECT_EQ(putIn.operate_type(), 1);
  // Putting in, the index is the stack's place in the bag; taking out, below, it is the
  // warehouse's grid.
  EXPECT_EQ(putIn.operate_index(), static_cast<int>(kMoonpetalPlace));
  EXPECT_EQ(putIn.operate_num(), 3);
  server.Settle();
  EXPECT_EQ(warehouse.storeItems->GetItemAtIndex(0)->num, 3);
  EXPECT_EQ(BagMgr::Inst().GetBagItemFromGID(kMoonpetalPlace)->num, 4);
  // The label counts filled grids, not pieces: three moonpetals in one stack make 1.
  EXPECT_TRUE(player.Sees("1 / 50"));
  player.Shot("warehouse");

  // The pieces that come back were hers already: the bag names no gain of them.
  int gainsTold = 0;
  // Listening starts only after the putting in has settled, so just the way back is counted.
  // Changes of other types, or without a list of gains, add nothing.
  GameEvent::Inst().AddEventListener(enumGameEvent::BagDataChange, [&gainsTold](const Any& event) {
    const auto change = As<BagMgr::BagRetnObj>(event);
    if (!change || change->type != BagMgr::BagRetnType::UpdateRet) return;
    if (const auto gains = As<List<BagMgr::Gain>>(change->obj)) gainsTold += gains->Count();
  });
  ChooseInWarehouse(0);
  // Confirmed without a step down, the choice takes all 3, which empties the grid and brings the
  // bag's stack back to 7.
  player.Tap("Confirm");
  const auto takeOut = server.Expect<ProtoBuf::StorageOperateReq>();
  EXPECT_EQ(takeOut.operate_type(), 2);
  EXPECT_EQ(takeOut.operate_index(), 1);
  EXPECT_EQ(takeOut.operate_num(), 3);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(warehouse.storeItems->GetItemAtIndex(0));
  EXPECT_EQ(BagMgr::Inst().GetBagItemFromGID(kMoonpetalPlace)->num, 7);
  EXPECT_EQ(gainsTold, 0);
}

// The package borrows the bag's list while it is open over the warehouse; back on top, the warehouse takes the list
// back, for putting in.
TEST_F(WarehouseWindow, ComingBackItTakesTheBagsListBackForPuttingIn) {
  OpenWarehouse();
  player.Open(WinID::Package);
  // The package puts up its list a frame after it opens, so the list's mode can't be read at once.
  RunFrames(2);
  player.Settle();
  // Proves that the list really changed hands; otherwise the checks after closing would hold
  // without any return.
  ASSERT_EQ(player.Window<BagShowUI>(WinID::BagShow)->ShowType(), BagShowType::PlayerBag);
  player.Close(WinID::Package);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Warehouse));
  ASSERT_TRUE(player.Shows(WinID::BagShow));
  const Ref<BagShowUI> list = player.Window<BagShowUI>(WinID::BagShow);
  EXPECT_EQ(list->GetNode()->Parent(), player.Find("bagAnchor"));
  EXPECT_EQ(list->ShowType(), BagShowType::WarehouseBag);
  // This also checks the callback: Choose demands that Op_In is the tip's one action, and the
  // number choice shows that the warehouse heard it.
  ChooseInBag(kMoonpetalPlace);
  EXPECT_TRUE(player.Shows(WinID::ChoiceNumUI));
}

TEST_F(WarehouseWindow, ASingleStackMovesAtOnce) {
  OpenWarehouse();
  constexpr uint32_t kSwordPlace = 9;
  ChooseInBag(kSwordPlace);
  EXPECT_FALSE(player.Shows(WinID::ChoiceNumUI));
  EXPECT_EQ(server.Expect<ProtoBuf::StorageOperateReq>().operate_num(), 1);
  server.Settle();
  // A stored piece's tip compares it with the worn one, and offers only to take it out.
  const Ref<ListItemContainer> grid = player.Find("container")->GetComponent<ListItemContainer>();
  const Ptr<BagItem> sword = warehouse.storeItems->GetItemAtIndex(0);
  ASSERT_TRUE(sword && sword->IsEquipItem());
  const Ptr<ItemOpParam> tip = As<ItemOpParam>(grid->m_ItemCallback(sword, 0));
  EXPECT_EQ(tip->opList, List<ItemOpType>{ItemOpType::Op_Out});
  EXPECT_TRUE(tip->openCompare);
  EXPECT_FALSE(tip->bagOpen);
  // The action is called directly because this tip was already fetched for the checks above.
  tip->opRetn(ItemOpType::Op_Out, sword);
  const auto takeOut = server.Expect<ProtoBuf::StorageOperateReq>();
  EXPECT_EQ(takeOut.operate_type(), 2);
  EXPECT_EQ(takeOut.operate_index(), 1);
  EXPECT_EQ(takeOut.operate_num(), 1);
}

TEST_F(WarehouseWindow, SortingAgainWithinTheCooldownOnlySaysSoUntilTheWindowCloses) {
  const Ref<WarehouseUI> window = OpenWarehouse();
  // Taken before the first tap, so the cooldown can't have begun earlier: 2.5 seconds from here
  // surely falls within it, and 3.1 leaves a tenth of a second for the tap itself.
  const double start = Clock::RealTime();
  player.Tap("btnSort").Tap("btnSort");
  server.Expect<ProtoBuf::StorageSortReq>();
  EXPECT_THAT(player.Alert(), HasSubstr("Too soon"));
  // The cooldown lasts three seconds.
  const auto sortAt = [&](double second) {
    // Waits only for what is left until that second, and never a negative time when the clock has
    // already passed it.
    RunSeconds(static_cast<float>(std::max(second - (Clock::RealTime() - start), 0.0)));
    player.Tap("btnSort");
    server.Settle();
  };
  // The button stays grey while it cools.
  const auto grey = [&] { return player.Find("btnSort")->GetComponent<Sprite>()->IsGrey(); };
  EXPECT_TRUE(grey());
  sortAt(2.5);
  // Covers two refused taps, the second of the opening pair and the one at 2.5 seconds.
  EXPECT_EQ(server.Unexpected<ProtoBuf::StorageSortReq>(), 0);
  EXPECT_TRUE(grey());
  RunSeconds(static_cast<float>(std::max(3.1 - (Clock::RealTime() - start), 0.0)));
  EXPECT_FALSE(grey());
  sortAt(3.1);
  server.Expect<ProtoBuf::StorageSortReq>();
  player.Tap("btnSort");
  EXPECT_TRUE(window->SortCoolsDown());
  player.Close(WinID::Warehouse);
  // Closing ends the cooldown early, though the last sort was sent well under three seconds ago.
  EXPECT_FALSE(window->SortCoolsDown());
  // Opened again, it sorts at once.
  OpenWarehouse();
  EXPECT_FALSE(grey());
  player.Tap("btnSort");
  server.Expect<ProtoBuf::StorageSortReq>();
}

TEST_F(WarehouseWindow, ALockedRowOffersTheKeyAndTheKeyOpensMoreGrids) {
  // The key must be in the bag before the locked grid is tapped, or the shop is offered instead.
  SandboxBag::Of(server).Gain(server, [] {
    ProtoBuf::ItemProtoInfo key;
    key.set_item_id(kStrongboxKey);
    key.set_item_num(1);
    return key;
  }());
  OpenWarehouse();
  const Ref<ListItemContainer> grid = player.Find("container")->GetComponent<ListItemContainer>();
  // One whole locked row follows the 50 open grids, so index 50 is its first cell.
  EXPECT_EQ(grid->m_ItemDatas.Count(), 50 + grid->maxPerLine);
  // The first grid of the locked row.
  grid->selIndex = 50;
  // Brings the selected cell into view, since the search below looks only through the cells being
  // shown.
  grid->Show();
  player.Settle();
  const Ref<BaseItem> locked = grid->GetAllShow().Find([](const Ref<BaseItem>& cell) { return cell->m_Index == 50; });
  ASSERT_TRUE(locked);
  player.Tap(locked->GetNode());
  EXPECT_THAT(player.Alert(), HasSubstr("strongbox key"));
  player.Tap("Unlock");
  // The key is spent as an ordinary use of a bag item; the new size then comes from the server, 50
  // + 5 = 55.
  server.Expect<ProtoBuf::PackageUseReq>();
  server.Settle();
  EXPECT_EQ(warehouse.MaxSize, 50 + SandboxStorage::kExpansion);
  EXPECT_TRUE(player.Sees("0 / 55"));
  EXPECT_TRUE(player.Sees("The warehouse has grown."));
}

TEST_F(WarehouseWindow, ALockedRowWithoutTheKeyOffersTheShop) {
  OpenWarehouse();
  const Ref<ListItemContainer> grid = player.Find("container")->GetComponent<ListItemContainer>();
  grid->selIndex = 50;
  grid->Show();
  player.Settle();
  const Ref<BaseItem> locked = grid->GetAllShow().Find([](const Ref<BaseItem>& cell) { return cell->m_Index == 50; });
  ASSERT_TRUE(locked);
  player.Tap(locked->GetNode());
  player.Tap("Unlock");
  EXPECT_EQ(player.Alert(), "You have no Strongbox Key. Look for one in the shop?");
  // Settling first gives a wrongly sent request time to arrive before the count is checked.
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageUseReq>(), 0);
}

TEST_F(WarehouseWindow, AFullWarehouseHasNoLockedRow) {
  // Set before the window opens, because the sizes come with the info reply. Only the added grids
  // are stored here, so the initial ones are subtracted to reach MaxCount in total.
  SandboxStorage::Of(server).expandGrids = WarehouseMgr::MaxCount - SandboxStorage::kInitialGrids;
  OpenWarehouse();
  const Ref<ListItemContainer> grid = player.Find("container")->GetComponent<ListItemContainer>();
  // A locked row would add maxPerLine more cells to this count.
  EXPECT_EQ(grid->m_ItemDatas.Count(), WarehouseMgr::MaxCount);
}

}  // namespace
}  // namespace kelm
