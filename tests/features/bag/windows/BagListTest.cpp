#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagShowParam.h"
#include "features/bag/gifts/BagGiftUI.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/bag/windows/PlayerBagItemData.h"
#include "features/bag/windows/UIRecyclePackage.h"
#include "features/bag/windows/operate/BatchSellUI.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/LockedBagItem.h"
#include "features/guides/NewGuideManager.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Forge.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pictures.h"
#include "tests/support/SampleItem.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/views/sp2dUIGridView.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The sandbox's starting bag: iron ore, cheap and sellable, lies at place 5; the bag's expansion at place 4.
constexpr uint32_t kOrePlace = 5;
constexpr int kOre = 180102001;
constexpr int kMoonpetal = 180102002;
constexpr uint32_t kMoonpetalPlace = 6;
constexpr uint32_t kExpansionPlace = 4;

ProtoBuf::ItemProtoInfo Stack(int id, int num, uint32_t place) {
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(id);
  stack.set_item_num(num);
  stack.set_index(static_cast<int>(place));
  return stack;
}

class BagList : public InWorld {
 protected:
  Ref<BagShowUI> OpenBag() {
    player.Open(WinID::Package);
    // The package opens its list a frame later.
    RunFrames(2);
    return player.Window<BagShowUI>(WinID::BagShow);
  }
  Ref<BindPlayerBagData> Grid() { return player.Window<BagShowUI>(WinID::BagShow)->GetComponent<BindPlayerBagData>(); }
  // The takings that the sale's bar shows.
  std::vector<std::string> ShownTotal() {
    std::vector<std::string> texts;
    for (const auto& label : Grid()->GetNode()->FindInTree("Total")->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetNode()->IsActiveInHierarchy() && !label->GetText().empty()) texts.push_back(label->GetText());
    }
    return texts;
  }
};

TEST_F(BagList, SellModeStartsWithTheCheapItemsMarkedAndSellsThemAtOnce) {
  OpenBag();
  player.Tap("Sell");
  EXPECT_TRUE(Grid()->sell);
  EXPECT_EQ(Grid()->MarkedCount(), 1);
  EXPECT_EQ(Grid()->SellTotal(), 45 * 2);
  // Only a cell with an item carries a sale mark.
  int emptyCells = 0;
  for (const auto& cell : Grid()->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
    if (As<BagItem>(cell->m_Data)) continue;
    ++emptyCells;
    EXPECT_FALSE(cell->GetNode()->RequireChild("Sale")->IsActiveSelf());
  }
  EXPECT_GT(emptyCells, 0);
  player.Shot("bag-selling");
  // A tap on a stack's sale mark takes it out of the sale, and a second tap puts it back.
  const auto saleMarkAt = [&](uint32_t place) {
    for (const auto& cell : Grid()->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
      const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
      if (item && item->gid == place) return cell->GetNode()->RequireChild("Sale");
    }
    return Ref<Node>();
  };
  // A marked stack's mark is ticked; the moonpetal may be sold too, but is not cheap enough to start marked.
  const auto ticked = [&](uint32_t place) { return saleMarkAt(place)->RequireChild("Tick")->IsActiveSelf(); };
  EXPECT_TRUE(ticked(kOrePlace));
  EXPECT_TRUE(saleMarkAt(kMoonpetalPlace)->IsActiveSelf());
  EXPECT_FALSE(ticked(kMoonpetalPlace));
  EXPECT_THAT(ShownTotal(), testing::Contains("90"));
  player.Tap(saleMarkAt(kOrePlace));
  EXPECT_EQ(Grid()->MarkedCount(), 0);
  EXPECT_EQ(Grid()->SellTotal(), 0);
  EXPECT_FALSE(ticked(kOrePlace));
  EXPECT_THAT(ShownTotal(), testing::Not(testing::Contains("90")));
  player.Tap(saleMarkAt(kOrePlace));
  EXPECT_EQ(Grid()->MarkedCount(), 1);
  EXPECT_EQ(Grid()->SellTotal(), 45 * 2);
  EXPECT_TRUE(ticked(kOrePlace));
  EXPECT_THAT(ShownTotal(), testing::Contains("90"));
  player.Tap("Sell");
  const auto sale = server.Expect<ProtoBuf::PackageSellReq>();
  ASSERT_EQ(sale.sell().Count(), 1);
  EXPECT_EQ(sale.sell()[0].index(), kOrePlace);
  EXPECT_EQ(sale.sell()[0].num(), 45);
  EXPECT_FALSE(Grid()->sell);
}

// A mark set by hand lasts while the bag is shown: opened again, the sale starts from the cheap stacks alone.
TEST_F(BagList, AMarkSetByHandGoesWithTheBag) {
  OpenBag();
  player.Tap("Sell");
  for (const auto& cell : Grid()->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
    const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
    if (item && item->gid == kMoonpetalPlace) player.Tap(cell->GetNode()->RequireChild("Sale"));
  }
  ASSERT_EQ(Grid()->MarkedCount(), 2);
  // The ore's 45 for 90 copper and the moonpetal's 7 for 28.
  EXPECT_THAT(ShownTotal(), testing::IsSupersetOf({"1", "18"}));
  player.Close(WinID::Package);
  OpenBag();
  player.Tap("Sell");
  EXPECT_EQ(Grid()->MarkedCount(), 1);
  EXPECT_THAT(ShownTotal(), testing::Contains("90"));
}

// A cheap stack that may not be sold is neither marked nor offered a mark.
TEST_F(BagList, ACheapStackThatMayNotBeSoldIsLeftOutOfTheSale) {
  ConfigMgr::GetItemItemCfg(kOre)->sellControl = 1;
  OpenBag();
  player.Tap("Sell");
  EXPECT_EQ(Grid()->MarkedCount(), 0);
  for (const auto& cell : Grid()->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
    const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
    if (item && item->gid == kOrePlace) EXPECT_FALSE(cell->GetNode()->RequireChild("Sale")->IsActiveSelf());
  }
}

// A piece that carries gems is not marked for sale by a tap: the player is asked to take the gems out first.
TEST_F(BagList, APieceWithGemsAsksForItsGemsBeforeItIsMarked) {
  const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(190101001, ItemBindType::All);
  Cast<EquipItem>(sword)->inlayList = {0, kOre, 0, 0};
  OpenBag();
  player.Tap("Sell");
  Ref<Node> mark;
  for (const auto& cell : Grid()->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
    if (As<BagItem>(cell->m_Data) == sword) mark = cell->GetNode()->RequireChild("Sale");
  }
  ASSERT_TRUE(mark && mark->IsActiveSelf());
  player.Tap(mark);
  EXPECT_EQ(player.Alert(), "This piece still carries gems. Take them out before you part with it?");
  EXPECT_FALSE(mark->RequireChild("Tick")->IsActiveSelf());
  EXPECT_EQ(Grid()->MarkedCount(), 1) << "the ore alone";
}

// Selling the treasure map that is being followed stops its search as well.
TEST_F(BagList, SellingTheActiveTreasureMapStopsItsSearch) {
  ProtoBuf::PackageUpdateRet update;
  ProtoBuf::ItemProtoInfo map = Stack(kOre, 45, kOrePlace);
  map.set_active(1);
  update.item_list().Add(map);
  server.Push(update);
  OpenBag();
  player.Tap("Sell");
  ASSERT_EQ(Grid()->MarkedCount(), 1);
  player.Tap("ConfirmSale");
  server.Expect<ProtoBuf::PackageSellReq>();
  server.Expect<ProtoBuf::TreasureUnActiveReq>();
}

TEST_F(BagList, ACancelledSaleSellsNothingAndBringsBackTheBagsButtons) {
  OpenBag();
  player.Tap("Sell");
  EXPECT_FALSE(player.CanTap("Sort"));
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageSellReq>(), 0);
  EXPECT_FALSE(Grid()->sell);
  EXPECT_TRUE(player.CanTap("Sort"));
  EXPECT_TRUE(player.CanTap("Wear best"));
  // The cheap stacks are marked again for the next sale.
  player.Tap("Sell");
  EXPECT_EQ(Grid()->MarkedCount(), 1);
}

// A mark belongs to the stack it was set on. Once its object has left the bag, or holds another stack, it must not sell
// that other stack: the ore marked by itself must not turn into moonpetal that the player never chose.
TEST_F(BagList, AMarkLapsesWithTheStackItWasSetOn) {
  OpenBag();
  ASSERT_EQ(Grid()->MarkedCount(), 1);
  ProtoBuf::PackageUpdateRet update;
  update.item_list().Add(Stack(kOre, 0, kOrePlace));
  update.item_list().Add(Stack(kMoonpetal, 7, kOrePlace));
  server.Push(update);
  player.Settle();
  player.Tap("Sell");
  EXPECT_EQ(Grid()->MarkedCount(), 0);
  EXPECT_EQ(Grid()->SellTotal(), 0);
}

TEST_F(BagList, AMarkOnAReusedObjectLapsesToo) {
  OpenBag();
  const Ptr<BagItem> ore = BagMgr::Inst().GetBagItemFromGID(kOrePlace);
  Grid()->SetSellItem(ore, true);
  // As a pool would, the same object comes back holding another stack at another place.
  ore->set_id(kMoonpetal);
  ore->gid = 9;
  EXPECT_FALSE(Grid()->VerifySetItem(ore));
}

TEST_F(BagList, EachHostModeOffersItsOneAction) {
  const Ptr<BagItem> item = New<SampleItem>("Herb", 2);
  const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(190101001, ItemBindType::All);
  struct Case {
    BagShowType mode;
    List<ItemOpType> offered;
  };
  for (const Case& c :
       {Case{BagShowType::AuctionBag, {ItemOpType::Op_AuctionSell}},
        Case{BagShowType::WarehouseBag, {ItemOpType::Op_In}}, Case{BagShowType::GiftBag, {ItemOpType::Op_Gift}}}) {
    const auto param = New<BagShowParam>();
    param->type = c.mode;
    Ptr<BagItem> heard;
    param->ItemOp = [&](ItemOpType type, const Ptr<BagItem>& chosen) {
      if (type == c.offered[0]) heard = chosen;
    };
    player.Open(WinID::BagShow, param);
    const Ref<BagShowUI> list = player.Window<BagShowUI>(WinID::BagShow);
    const Ptr<ItemOpParam> tip = As<ItemOpParam>(list->TipsCallback(item, 0));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->opList, c.offered);
    EXPECT_FALSE(tip->isUseDefualt);
    EXPECT_FALSE(tip->openCompare) << "only equipment is compared";
    tip->opRetn(c.offered[0], item);
    EXPECT_EQ(heard, item);
    const Ptr<ItemOpParam> swordTip = As<ItemOpParam>(list->TipsCallback(sword, 0));
    EXPECT_TRUE(swordTip->openCompare);
    EXPECT_FALSE(swordTip->bagOpen) << "the host's own action, not the bag's";
    // The count of grids and the bag's buttons are the player's own bag's alone.
    EXPECT_FALSE(player.Find("size_tip"));
    for (const char* bar : {"Buttons", "SellButtons"}) {
      EXPECT_FALSE(list->GetNode()->FindInTree(bar)->IsActiveInHierarchy()) << bar;
    }
  }
  // The player's own bag offers the tips' usual actions, and those of a piece in the bag.
  player.Open(WinID::BagShow, New<BagShowParam>());
  const Ref<BagShowUI> own = player.Window<BagShowUI>(WinID::BagShow);
  const Ptr<ItemOpParam> swordTip = As<ItemOpParam>(own->TipsCallback(sword, 0));
  EXPECT_TRUE(swordTip->isUseDefualt);
  EXPECT_TRUE(swordTip->bagOpen);
  EXPECT_TRUE(swordTip->openCompare);
  EXPECT_TRUE(own->GetNode()->FindInTree("Buttons")->IsActiveInHierarchy());
  EXPECT_TRUE(player.CanTap("Sort"));
  const Ptr<ItemOpParam> herbTip = As<ItemOpParam>(own->TipsCallback(item, 0));
  EXPECT_TRUE(herbTip->isUseDefualt);
  EXPECT_FALSE(herbTip->bagOpen);
  EXPECT_FALSE(herbTip->openCompare);
  const auto equip = New<BagShowParam>();
  equip->type = BagShowType::Equip;
  player.Open(WinID::BagShow, equip);
  EXPECT_FALSE(static_cast<bool>(player.Window<BagShowUI>(WinID::BagShow)->TipsCallback(item, 0)));
}

// A tapped item opens its tip and is framed while the tip is open: the frame follows the next tap, and goes with the
// tip.
TEST_F(BagList, ATappedItemIsFramedWhileItsTipIsOpen) {
  OpenBag();
  const auto cellAt = [&](uint32_t place) {
    for (const auto& cell : Grid()->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
      const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
      if (item && item->gid == place) return cell->GetNode();
    }
    return Ref<Node>();
  };
  const auto framed = [&] {
    std::set<uint32_t> places;
    for (const auto& cell : Grid()->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
      const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
      if (cell->GetNode()->RequireChild("Check")->IsActiveSelf()) places.insert(item ? item->gid : 0);
    }
    return places;
  };
  EXPECT_THAT(framed(), testing::IsEmpty());
  player.Tap(cellAt(kMoonpetalPlace));
  EXPECT_TRUE(player.Shows(WinID::ItemTips));
  EXPECT_THAT(framed(), testing::ElementsAre(kMoonpetalPlace));
  player.Tap(cellAt(kExpansionPlace));
  EXPECT_TRUE(player.Shows(WinID::ItemTips));
  EXPECT_THAT(framed(), testing::ElementsAre(kExpansionPlace));
  TipsMgr::Inst().Close();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  EXPECT_THAT(framed(), testing::IsEmpty());
}

// Each host holds the list at the origin of its own anchor, unscaled, with a view of the length it asks for, also
// when the host before it asked for another length.
TEST_F(BagList, EachHostHoldsTheListAtItsAnchorWithTheViewItAsksFor) {
  struct Host {
    WinID window;
    const char* anchor;
    float view;
  };
  const auto gift = New<BagGiftParam>();
  gift->m_FriendId = 77;
  for (const Host& host : {Host{WinID::Warehouse, "bagAnchor", 430}, Host{WinID::Package, "BagPlace", 376},
                           Host{WinID::Warehouse, "bagAnchor", 430}, Host{WinID::BagGift, "BagContainer", 376}}) {
    player.Open(host.window, host.window == WinID::BagGift ? Ptr<IWinParam>(gift) : nullptr);
    RunFrames(2);
    server.Settle();
    player.Settle();
    const Ref<Node> list = player.Window<BagShowUI>(WinID::BagShow)->GetNode();
    EXPECT_EQ(list->Parent(), player.Window<IWin>(host.window)->GetNode()->FindInTree(host.anchor)) << host.anchor;
    EXPECT_EQ(list->LocalPosition(), Vec3(0)) << host.anchor;
    EXPECT_EQ(list->LocalScale(), Vec3(1)) << host.anchor;
    EXPECT_FLOAT_EQ(Grid()->m_Container->gridView()->VisibleAreaLength(), host.view) << host.anchor;
    player.Close(host.window);
  }
}

TEST_F(BagList, ShowsTheGridCountAndOffersToOpenALockedGrid) {
  OpenBag();
  const BagMgr& bag = BagMgr::Inst();
  EXPECT_TRUE(player.Sees(Format("{0} / {1}", bag.curGridCount(), bag.maxGridCount())));
  EXPECT_EQ(bag.maxGridCount(), 40);
  player.Shot("bag");
  // The five locked grids follow the forty open ones.
  ListItemContainer& grid = *Grid()->m_Container;
  const auto tapLocked = [&] {
    grid.selIndex = 44;
    grid.Show();
    player.Settle();
    const List<Ref<BaseItem>> cells = grid.GetAllShow();
    const Ref<BaseItem> locked = cells.Find([](const Ref<BaseItem>& cell) { return cell->m_Index == 44; });
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->GetNode()->RequireChild("Locked")->IsActiveSelf());
    EXPECT_FALSE(locked->GetNode()->RequireChild("Cooling")->IsActiveSelf());
    player.Tap(locked->GetNode());
  };
  // Without the expansion in the bag, the mall that sells it is offered instead.
  const auto holdExpansions = [&](int count) {
    ProtoBuf::PackageUpdateRet update;
    update.item_list().Add(Stack(BagMgr::kExpandItem, count, kExpansionPlace));
    server.Push(update);
    player.Settle();
  };
  holdExpansions(0);
  tapLocked();
  player.Tap("Unlock");
  EXPECT_THAT(player.Alert(), HasSubstr("You have no Satchel Stitching. Look for one in the shop?"));
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageUseReq>(), 0);

  holdExpansions(1);
  tapLocked();
  EXPECT_THAT(player.Alert(), HasSubstr("Open five more grids"));
  player.Tap("Unlock");
  const auto use = server.Expect<ProtoBuf::PackageUseReq>();
  EXPECT_EQ(use.index(), static_cast<int>(kExpansionPlace));
  server.Settle();
  EXPECT_TRUE(player.Sees(Format("{0} / 45", bag.curGridCount()))) << "the count follows the bag";
}

// Each tab lists its own kind of item, and keeps to it when the bag changes while it is shown.
TEST_F(BagList, EachTabListsItsOwnKindAndKeepsToItOnAChange) {
  OpenBag();
  using ProtoBuf::EPackageLabel;
  const auto shownLabels = [&] {
    std::set<EPackageLabel> labels;
    for (const Any& cell : Grid()->m_Container->m_ItemDatas) {
      const Ptr<BagItem> item = As<BagItem>(cell);
      if (item && !As<LockedBagItem>(item)) labels.insert(BagMgr::Inst().GetLabelFromItemID(item->id()));
    }
    return labels;
  };
  const auto shownItems = [&] {
    int count = 0;
    for (const Any& cell : Grid()->m_Container->m_ItemDatas) {
      const Ptr<BagItem> item = As<BagItem>(cell);
      if (item && !As<LockedBagItem>(item)) ++count;
    }
    return count;
  };
  struct Tab {
    std::string_view name;
    EPackageLabel label;
  };
  int ore = 45;
  for (const Tab& tab :
       {Tab{"Gear", EPackageLabel::EPackageLabel_equip}, Tab{"Daily", EPackageLabel::EPackageLabel_daily},
        Tab{"Materials", EPackageLabel::EPackageLabel_material}}) {
    player.Tap(tab.name);
    EXPECT_EQ(shownLabels(), std::set{tab.label}) << tab.name;
    const int shown = shownItems();
    ProtoBuf::PackageUpdateRet update;
    update.item_list().Add(Stack(kOre, --ore, kOrePlace));
    server.Push(update);
    player.Settle();
    EXPECT_EQ(shownLabels(), std::set{tab.label}) << tab.name << " after a change";
    EXPECT_EQ(shownItems(), shown) << tab.name << " shows each stack once";
  }
  // The ore's cell shows its new count.
  EXPECT_TRUE(player.Sees(ToText(ore)));
  player.Tap("All");
  EXPECT_EQ(shownLabels(), (std::set{EPackageLabel::EPackageLabel_daily, EPackageLabel::EPackageLabel_material,
                                     EPackageLabel::EPackageLabel_equip}));
}

// Opening the bag's list, in a host that leaves the main screen up, takes away the better-piece prompt waiting there.
TEST_F(BagList, OpeningTheListTakesAwayTheBetterPiecePrompt) {
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(20)));
  ASSERT_TRUE(
      RunUntil([] { return BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All) != nullptr; }));
  player.Settle();
  const Ref<Node> offer = player.Find("Offer");
  ASSERT_TRUE(offer) << "the prompt offers the iron sword";
  const auto gifts = New<BagShowParam>();
  gifts->type = BagShowType::GiftBag;
  player.Open(WinID::BagShow, gifts);
  EXPECT_FALSE(offer->IsActiveSelf());
}

// A forced guide step points at a cell: the grid must stay at its top and not be swiped away from it.
TEST_F(BagList, AForcedGuideStepHoldsTheGridAtItsTop) {
  NewGuideManager& guide = NewGuideManager::Instance();
  guide.IsRun = guide.IsForcible = true;
  const Ref<BagShowUI> list = OpenBag();
  const Ref<sp2dUIGridView> view = Grid()->m_Container->gridView();
  EXPECT_FALSE(view->allowSwipeScrolling);
  EXPECT_EQ(view->Value(), 0);

  // A guide that is only running, or none, leaves the grid free.
  guide.IsForcible = false;
  list->Lock();
  EXPECT_TRUE(view->allowSwipeScrolling);
  guide.IsRun = guide.IsForcible = false;
}

// A forced step that begins in the frame the list is put up, after the list has shown, still holds the grid.
TEST_F(BagList, AForcedGuideStepBegunWhileTheListIsPutUpHoldsTheGrid) {
  player.Open(WinID::Package);
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::BagShow); }));
  const Ref<sp2dUIGridView> view = Grid()->m_Container->gridView();
  ASSERT_TRUE(view->allowSwipeScrolling) << "no guide ran when the list showed";
  NewGuideManager& guide = NewGuideManager::Instance();
  guide.IsRun = guide.IsForcible = true;
  RunFrames(2);
  EXPECT_FALSE(view->allowSwipeScrolling);
  guide.IsRun = guide.IsForcible = false;
}

// The step buttons show the page whose number the window then holds, 25 items to a page.
TEST_F(BagList, SteppingBackShowsThePageNowNumbered) {
  const Ref<BagShowUI> list = OpenBag();
  ASSERT_GE(list->MaxPageNum(), 2);
  list->SetCurPageNum(1);
  list->GoToNextPage();
  EXPECT_EQ(list->CurPageNum(), 2);
  const List<Any>& shown = Grid()->m_Container->m_ItemDatas;
  ASSERT_EQ(shown.Count(), Grid()->DataLists().Count() - 25);
  // Its last cells are the locked grids that end the list.
  EXPECT_EQ(As<BagItem>(shown[shown.Count() - 1]), Grid()->DataLists()[Grid()->DataLists().Count() - 1]);
  list->GoToLastPage();
  EXPECT_EQ(list->CurPageNum(), 1);
  ASSERT_EQ(shown.Count(), 25);
  EXPECT_EQ(As<BagItem>(shown[0]), Grid()->DataLists()[0]);
  list->GoToLastPage();
  EXPECT_EQ(list->CurPageNum(), 1);
  // Past the last page there is nothing to step to.
  list->SetCurPageNum(list->MaxPageNum());
  list->GoToNextPage();
  EXPECT_EQ(list->CurPageNum(), list->MaxPageNum());
}

TEST_F(BagList, SortingAgainWithinTheCooldownOnlySaysSo) {
  OpenBag();
  const double start = Clock::RealTime();
  player.Tap("Sort").Tap("Sort");
  server.Expect<ProtoBuf::PackageSortReq>();
  EXPECT_THAT(player.Alert(), HasSubstr("Too soon"));
  // The cooldown lasts three seconds.
  const auto sortAt = [&](double second) {
    RunSeconds(static_cast<float>(std::max(second - (Clock::RealTime() - start), 0.0)));
    player.Tap("Sort");
    server.Settle();
  };
  sortAt(2.5);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageSortReq>(), 0);
  sortAt(3.1);
  server.Expect<ProtoBuf::PackageSortReq>();
}

TEST_F(BagList, TheBatchSaleLeavesOutWhatIsTappedAndSellsTheRestAtOnce) {
  // The letter that the guide reads cannot be sold, so the sale never offers it.
  constexpr uint32_t kWayfarersLetter = 180190001;
  ProtoBuf::ItemProtoInfo letter;
  letter.set_item_id(kWayfarersLetter);
  letter.set_item_num(1);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, letter));
  server.Settle();
  OpenBag();
  player.Tap("Sell the cheap");
  Await("the batch sale", [&] { return bool(player.Find("BatchSell")); });
  const Ref<BatchSellUI> sale = player.Find("BatchSell")->GetComponent<BatchSellUI>();
  const List<Ptr<BagItem>> offered = sale->SellItems();
  ASSERT_GE(offered.Count(), 2);
  EXPECT_TRUE(offered.Exists([](const Ptr<BagItem>& item) { return item->gid == kOrePlace; }));
  EXPECT_FALSE(offered.Exists([](const Ptr<BagItem>& item) { return item->id() == kWayfarersLetter; }));
  player.Shot("bag-batch-sale");
  // Each cell counts its stack, and a single piece shows no count.
  const auto cells = sale->GetNode()->GetComponentsInChildren<BatchItemUI>();
  for (const Ref<BatchItemUI>& cell : cells) {
    const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
    if (!item) continue;
    const Ref<Node> count = cell->GetNode()->RequireChild("num");
    EXPECT_EQ(count->IsActiveSelf(), item->num >= 2) << item->name();
    if (item->num >= 2) EXPECT_EQ(count->GetComponent<sp2dUILabel>()->GetText(), ToText(item->num));
    // Its icon, in the frame of its quality.
    EXPECT_EQ(cell->GetNode()->RequireChild("m_Icon")->GetComponent<Sprite>()->SpriteName(), item->icon());
    EXPECT_EQ(cell->GetNode()->RequireChild("m_QuilityIcon")->GetComponent<Sprite>()->SpriteName(),
              UIUtility::GetQuilityBorder(item->Quality()))
        << item->name();
  }
  // The sale lies over the grid, in front of it.
  const Ref<Node> list = player.Window<BagShowUI>(WinID::BagShow)->GetNode();
  EXPECT_EQ(Vec2(sale->GetNode()->Position()), Vec2(list->Position()));
  EXPECT_LT(sale->GetNode()->Position().z, list->Position().z);
  // The takings: the warrior's four pieces for 76 copper, the ore's 45 for 90, and the moonpetal's 7 for 28.
  const auto takings = [&] {
    std::vector<std::string> texts;
    for (const auto& label :
         sale->GetNode()->GetComponentInChildren<CurrencyItemUI>()->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetNode()->IsActiveInHierarchy() && !label->GetText().empty()) texts.push_back(label->GetText());
    }
    return texts;
  };
  EXPECT_THAT(takings(), testing::IsSupersetOf({"1", "94"}));
  const Ref<BatchItemUI> oreCell = cells.Find([](const Ref<BatchItemUI>& cell) {
    const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
    return item && item->gid == kOrePlace;
  });
  ASSERT_TRUE(oreCell);
  player.Tap(oreCell->GetNode());
  EXPECT_THAT(takings(), testing::IsSupersetOf({"1", "4"}));
  const Ref<BatchItemUI> first = sale->GetNode()->GetComponentsInChildren<BatchItemUI>().Find(
      [](const Ref<BatchItemUI>& cell) { return cell->m_Index == 0; });
  ASSERT_TRUE(first);
  player.Tap(first->GetNode());
  EXPECT_EQ(sale->SellItems().Count(), offered.Count() - 2);
  player.Tap("SellAll");
  const auto request = server.Expect<ProtoBuf::PackageSellReq>();
  EXPECT_EQ(request.sell().Count(), offered.Count() - 2);
  EXPECT_FALSE(request.sell().Exists([&](const ProtoBuf::ItemSellProto& s) { return s.index() == offered[0]->gid; }));
  EXPECT_FALSE(request.sell().Exists([&](const ProtoBuf::ItemSellProto& s) { return s.index() == kOrePlace; }));
  EXPECT_FALSE(player.Find("BatchSell"));
}

// A bag of cheap pieces fills more rows than the sale's window has: they scroll inside it, on every shape of screen,
// and its takings and buttons stay below them. A piece tapped out far down leaves the grid where it was.
TEST_F(BagList, ABatchSaleOfMoreRowsThanItsWindowScrollsThemAboveItsButtons) {
  constexpr uint32_t kMilitiaSword = 190101001;
  constexpr int kSunrootBread = 180160018;
  for (int i = 0; i < 26; ++i) ASSERT_TRUE(SandboxBag::Of(server).Gain(server, SandboxBag::Piece(kMilitiaSword)));
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, Stack(kSunrootBread, 2, 0)));
  server.Settle();
  OpenBag();
  player.Tap("Sell the cheap");
  Await("the batch sale", [&] { return bool(player.Find("BatchSell")); });
  const Ref<BatchSellUI> sale = player.Find("BatchSell")->GetComponent<BatchSellUI>();
  const List<Ptr<BagItem>> offered = sale->SellItems();
  ASSERT_GT(offered.Count(), 30) << "more than the six rows of five that the window could show";
  const Ref<Node> panel = sale->GetNode();
  // The row of the takings, Cancel and Sell.
  const Ref<Node> bar = panel->FindInTree("SellAll")->Parent();
  const auto cellOf = [&](const Ptr<BagItem>& item) {
    return panel->GetComponentsInChildren<BatchItemUI>().Find([&](const Ref<BatchItemUI>& cell) {
      return cell->GetNode()->IsActiveInHierarchy() && As<BagItem>(cell->m_Data) == item;
    });
  };
  for (const glm::ivec2& size : {glm::ivec2(854, 480), {1280, 720}, {1680, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Screen::Resize(size.x, size.y);
    RunFrames(2);
    const Bounds box = panel->GetComponent<Sprite>()->WorldBounds();
    const Rect frame = Rect::FromMinMax(Vec2(box.Min()), Vec2(box.Max()));
    int seen = 0;
    for (const Ref<BatchItemUI>& cell : panel->GetComponentsInChildren<BatchItemUI>()) {
      if (!cell->GetNode()->IsActiveInHierarchy() || !As<BagItem>(cell->m_Data)) continue;
      const Rect drawn = Drawn(*cell->GetNode());
      if (drawn.width <= 0) continue;
      ++seen;
      EXPECT_EQ(drawn.Intersection(frame), drawn) << "piece " << cell->m_Index << " reaches out of the window";
      EXPECT_FALSE(LiesOver(*bar, *cell->GetNode())) << "the takings or a button lie over piece " << cell->m_Index;
    }
    EXPECT_GE(seen, 20);
    player.Shot(fmt::format("bag-batch-sale-full-{}x{}", size.x, size.y));
  }
  // Scrolled down, the last piece can be tapped out, and the grid stays where it was scrolled.
  for (int i = 0; i < 6 && !cellOf(offered.Last()); ++i) player.Drag("m_Container", {0, 200});
  const Ref<BatchItemUI> last = cellOf(offered.Last());
  ASSERT_TRUE(last) << "the last piece never came into view";
  // Down there too a stack counts itself, from two pieces on.
  const Ref<BatchItemUI> bread =
      cellOf(offered.Find([](const Ptr<BagItem>& item) { return item->id() == kSunrootBread; }));
  ASSERT_TRUE(bread);
  EXPECT_TRUE(bread->GetNode()->RequireChild("num")->IsActiveSelf());
  player.Tap(last->GetNode());
  EXPECT_EQ(sale->SellItems().Count(), offered.Count() - 1);
  EXPECT_FALSE(sale->SellItems().Contains(offered.Last()));
  EXPECT_TRUE(cellOf(offered[offered.Count() - 2])) << "the grid went back to the top";
  player.Tap("SellAll");
  EXPECT_EQ(server.Expect<ProtoBuf::PackageSellReq>().sell().Count(), offered.Count() - 1);
}

TEST_F(BagList, ASaleWithEverythingTappedOutSellsNothingAndCloses) {
  OpenBag();
  player.Tap("Sell the cheap");
  Await("the batch sale", [&] { return bool(player.Find("BatchSell")); });
  const Ref<BatchSellUI> sale = player.Find("BatchSell")->GetComponent<BatchSellUI>();
  // Each tap leaves one stack out.
  for (int left = sale->SellItems().Count(); left > 0; --left) {
    const Ref<BatchItemUI> cell = sale->GetNode()->GetComponentsInChildren<BatchItemUI>().Find(
        [](const Ref<BatchItemUI>& each) { return each->GetNode()->IsActiveInHierarchy() && each->m_Index == 0; });
    ASSERT_TRUE(cell);
    player.Tap(cell->GetNode());
    ASSERT_EQ(sale->SellItems().Count(), left - 1);
  }
  player.Tap("SellAll");
  server.Settle();
  EXPECT_THROW(server.Expect<ProtoBuf::PackageSellReq>(), std::exception);
  EXPECT_FALSE(player.Find("BatchSell"));
  // Asked for again, the sale comes again, with everything cheap in it.
  player.Tap("Sell the cheap");
  Await("the batch sale again", [&] { return bool(player.Find("BatchSell")); });
  EXPECT_FALSE(player.Find("BatchSell")->GetComponent<BatchSellUI>()->SellItems().IsEmpty());
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageSellReq>(), 0);
  EXPECT_FALSE(player.Find("BatchSell"));
}

// A model that another window draws sits on the top layer; the buy-back panel goes there with it, or the model would
// cover it.
TEST_F(BagList, TheBuyBackPanelRisesAboveAModelOfAnotherWindow) {
  OpenBag();
  const Ref<Node> otherWindow = Node::Create("OtherWindow");
  const Ref<Actor> figure = ActorMgr::Inst().CreatActorUI(enumSceneSpriteType::REMOTEPLAYER);
  ASSERT_NE(UIModelToTextureMgr::Inst().ShowSingle(figure, {.parent = otherWindow}), UIModelToTextureMgr::kNoSlot);
  player.Tap("Buy back");
  Await("the buy-back panel", [&] { return bool(player.Find("RecyclePackage")); });
  RunFrames(1);
  EXPECT_EQ(player.Find("RecyclePackage")->GetLayer(), Layer::kUITop);
}

// The server keeps what was sold over a log-in, and the next entry brings the list, before anything more is sold.
TEST_F(BagList, WhatWasSoldIsOfferedBackAfterTheNextEntry) {
  OpenBag();
  player.Tap("Sell").Tap("ConfirmSale");
  server.Expect<ProtoBuf::PackageSellReq>();
  server.Settle();
  EnterAgainAs(Role());
  OpenBag();
  player.Tap("Buy back");
  Await("the buy-back panel", [&] { return bool(player.Find("RecyclePackage")); });
  const auto shown =
      player.Find("RecyclePackage")->GetComponentsInChildren<BaseItem>().Find([](const Ref<BaseItem>& cell) {
        return bool(As<BagItem>(cell->m_Data));
      });
  ASSERT_TRUE(shown) << "the buy-back panel shows nothing";
  EXPECT_EQ(As<BagItem>(shown->m_Data)->id(), kOre);
}

TEST_F(BagList, TheBuyBackPanelBuysTheChosenPlaceAndOpensAgain) {
  OpenBag();
  const auto record = [](int id, int place) {
    ProtoBuf::ItemProtoInfo info = Stack(id, 1, place);
    info.set_identify(true);
    return info;
  };
  BagMgr::Inst().SetRecyclePackageData({record(kOre, 1), record(190101001, 2)});
  player.Tap("Buy back");
  Await("the buy-back panel", [&] { return bool(player.Find("RecyclePackage")); });
  const Ref<UIRecyclePackage> buyBack = player.Find("RecyclePackage")->GetComponent<UIRecyclePackage>();
  // It lies over the grid, in front of it.
  const Ref<Node> list = player.Window<BagShowUI>(WinID::BagShow)->GetNode();
  EXPECT_EQ(Vec2(buyBack->GetNode()->Position()), Vec2(list->Position()));
  EXPECT_LT(buyBack->GetNode()->Position().z, list->Position().z);
  const Ptr<BagItem> ore = BagMgr::Inst().RecycleBagLibrary()->GetItemAtIndex(0);
  const Ptr<BagItem> sword = BagMgr::Inst().RecycleBagLibrary()->GetItemAtIndex(1);
  EXPECT_FALSE(As<ItemOpParam>(buyBack->RecycleTipCallback(ore, 0))->openCompare);
  const Ptr<ItemOpParam> tip = As<ItemOpParam>(buyBack->RecycleTipCallback(sword, 1));
  EXPECT_TRUE(tip->openCompare) << "a piece is compared with the worn one";
  EXPECT_FALSE(tip->bagOpen);
  EXPECT_EQ(tip->opList, List<ItemOpType>{ItemOpType::Op_Recycle}) << "the tip's one action buys back";
  tip->opRetn(ItemOpType::Op_Use, sword);
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::ReBuyBackReq>(), 0) << "only a buy-back buys back";
  tip->opRetn(ItemOpType::Op_Recycle, sword);
  EXPECT_EQ(server.Expect<ProtoBuf::ReBuyBackReq>().item_idx(), 2);
  // The list that the server sends back shows at once, its empty places too.
  ProtoBuf::ReBuyBackRsp left;
  left.item_list().Add(record(kOre, 1));
  server.Push(left);
  player.Settle();
  const List<Any>& cells = buyBack->GetNode()->GetComponentInChildren<ListItemContainer>()->m_ItemDatas;
  ASSERT_EQ(cells.Count(), BagMgr::RecycleBagSize);
  EXPECT_EQ(As<BagItem>(cells[0])->id(), kOre);
  EXPECT_FALSE(As<BagItem>(cells[1])) << "the sword was bought back";

  player.Tap("RecyclePackage/Close");
  EXPECT_FALSE(player.Find("RecyclePackage"));
  player.Tap("Buy back");
  EXPECT_TRUE(player.Find("RecyclePackage")) << "the panel comes back at once";
}

// A stack that the player is too young for shows the level it needs, and only that stack's cell does.
TEST_F(BagList, ACellShowsTheLevelThatItsItemNeedsWhileThePlayerIsBelowIt) {
  constexpr int kBroth = 180101003;  // needs level 5
  constexpr int kSword = 190101001;
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 3);
  // A piece whose wearing level matters shows it too; one of the other sex's items is tinted red.
  const auto sword = ConfigMgr::GetEquipEquipCfg(kSword);
  sword->equipWu = 1;
  sword->wearLevel = 4;
  ConfigMgr::GetItemItemCfg(kMoonpetal)->sexRequest = GameData::playerProperty()->sex() == 1 ? 2 : 1;
  OpenBag();
  const auto limits = [&] {
    std::map<int, std::string> shown;
    for (const auto& cell : Grid()->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
      const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
      const Ref<Node> limit = cell->GetNode()->RequireChild("Limit");
      if (item && limit->IsActiveSelf())
        shown[item->id()] = limit->RequireChild("Text")->GetComponent<sp2dUILabel>()->GetText();
    }
    return shown;
  };
  EXPECT_THAT(limits(), testing::ElementsAre(testing::Pair(kBroth, "Lv 5"), testing::Pair(kSword, "Lv 4")));
  const auto tint = [&](int id) {
    for (const auto& cell : Grid()->GetNode()->GetComponentsInChildren<PlayerBagItemData>()) {
      const Ptr<BagItem> item = As<BagItem>(cell->m_Data);
      if (item && item->id() == id) return cell->GetNode()->RequireChild("Icon")->GetComponent<Sprite>()->GetColor();
    }
    return Color{};
  };
  EXPECT_EQ(tint(kMoonpetal), kRed);
  EXPECT_EQ(tint(kSword), kWhite) << "the level shows instead";
  // At its very level a piece needs nothing more.
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 4);
  GameEvent::Inst().DispatchEvent(enumGameEvent::BagDataChange, Any());
  EXPECT_THAT(limits(), testing::ElementsAre(testing::Pair(kBroth, "Lv 5")));
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 5);
  GameEvent::Inst().DispatchEvent(enumGameEvent::BagDataChange, Any());
  EXPECT_THAT(limits(), testing::IsEmpty());
}

TEST_F(BagList, TheBagAndTheWarehouseFitASmallScreen) {
  const OffScreen small(854, 480);
  OpenBag();
  Photograph("bag-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  player.Tap("Store");
  server.Settle();
  Photograph("warehouse-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

SWEEP_WINDOW(BagShow) {
  const auto param = New<BagShowParam>();
  param->type = BagShowType::PlayerBag;
  return param;
}

}  // namespace
}  // namespace kelm
