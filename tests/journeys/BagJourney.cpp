// The bag from the player's side: a drop comes into it, its tabs and tips, a potion drunk by hand and from the quick
// slot, sorting, a sale and its buy-back, the warehouse both ways, a bag that grows, and the character sheet.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "combat/autofight/BottleSetData.h"
#include "engine/platform/Preferences.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/bag/windows/UIRecyclePackage.h"
#include "features/bag/windows/WinBagParam.h"
#include "hud/bottles/QuickBottleItem.h"
#include "hud/gaintips/GainItemShowUI.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Forge.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kHealingDraught = 180101001;
constexpr int kOre = 180102001;
constexpr int kMoonpetal = 180102002;

class BagTrip : public InWorld {
 protected:
  Ref<BagShowUI> List() { return player.Window<BagShowUI>(WinID::BagShow); }
  Ref<BindPlayerBagData> Grid() { return List()->GetComponent<BindPlayerBagData>(); }
  ListItemContainer& Cells() { return *Grid()->m_Container; }
  Ptr<BagItem> At(uint32_t place) { return bag.GetBagItemFromGID(place); }
  // What the item tip does when the player picks an action, since the tip window is another feature's.
  void Choose(const Any& tip, ItemOpType action, const Ptr<BagItem>& item) {
    const Ptr<ItemOpParam> param = As<ItemOpParam>(tip);
    ASSERT_TRUE(param);
    param->opRetn(action, item);
    player.Settle();
  }

  // The drop is walked to and picked up; its icon sets off from the middle of the screen, lands on the bag button
  // and goes, and the petals are in the bag.
  void PickUpADrop() {
    ProtoBuf::ItemProtoInfo petal;
    petal.set_item_id(kMoonpetal);
    petal.set_item_num(2);
    const int before = bag.GetBagItemCount(kMoonpetal);
    const Ref<Node> bagButton = player.Find("Chat")->RequireChild("Bag");
    const Ref<Node> flights = player.Find("GainItem");
    ASSERT_TRUE(flights);
    const auto drop = world.DropItem(petal, world.PlayerPosition() + Vec3(2, 0, 0));
    RunSeconds(1);
    ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(drop->position, hero));

    Ref<Node> icon;
    const Vec2 target = ScreenPointOf(*bagButton);
    float start = 0;
    // The icon is measured on the frame it appears, whether or not the notice is up yet.
    Await("the drop's icon to set off", [&] {
      const auto flying = flights->GetComponentsInChildren<GainItemShowUI>();
      if (!flying.IsEmpty()) icon = flying[0]->GetNode();
      if (icon) start = Length(ScreenPointOf(*icon) - target);
      return bool(icon);
    });
    EXPECT_GT(start, 100) << "it sets off away from the bag button";
    float nearest = start;
    bool shot = false;
    Await("the icon to land and go", [&] {
      if (!icon) return true;
      nearest = std::min(nearest, Length(ScreenPointOf(*icon) - target));
      if (!shot && nearest < start / 2) {
        player.Shot("bag-0-flight");
        shot = true;
      }
      return false;
    });
    EXPECT_LT(nearest, 3) << "the icon reaches the bag button";
    // The notice names what was picked up, not the stack that it joined; it may show only after the icon has landed.
    Await("the notice of the gain", [&] { return player.Sees("Moonpetal ×2"); });
    Await("the drop to come into the bag", [&] { return bag.GetBagItemCount(kMoonpetal) == before + 2; });
  }

  void BrowseTabsAndTips() {
    player.Open(WinID::Package);
    RunFrames(2);
    player.Settle();
    player.Shot("bag-1-all");
    player.Tap("Gear");
    EXPECT_EQ(List()->GetCurType(), BagType::Equip);
    for (const Any& cell : Cells().m_ItemDatas) {
      if (const Ptr<BagItem> item = As<BagItem>(cell)) EXPECT_TRUE(item->IsEquipItem()) << item->name();
    }
    player.Tap("Daily").Tap("All");
    // A tap on a stack asks for its tip, with the bag's usual actions.
    player.Tap(Cells().getBaseItem(0)->GetNode());
    EXPECT_THAT(TipsMgr::Inst().WinTypes(), testing::Contains(enumTipsType::ItemTips));
    TipsMgr::Inst().Close();
  }

  void DrinkAPotion() {
    const Ptr<BagItem> potion = bag.GetBagItemFromID(kHealingDraught, ItemBindType::All);
    ASSERT_TRUE(potion);
    const int before = potion->num;
    world.SetPlayerHealth(world.PlayerAttribute(PlayerAttr::P_MAX_HP) / 2);
    server.Settle();
    // Its cell's tip offers to use it.
    const int index = Cells().m_ItemDatas.FindIndex([&](const Any& data) { return As<BagItem>(data) == potion; });
    ASSERT_GE(index, 0);
    const Ref<BaseItem> cell = Cells().getBaseItem(index);
    ASSERT_TRUE(cell) << "the draught shows on the first page";
    player.Tap(cell->GetNode()).Tap("Use");

    const ProtoBuf::PackageUseReq use = server.Expect<ProtoBuf::PackageUseReq>();
    EXPECT_EQ(use.index(), static_cast<int>(potion->gid));
    EXPECT_EQ(use.num(), 1);
    server.Settle();
    EXPECT_EQ(bag.GetBagItemFromID(kHealingDraught, ItemBindType::All)->num, before - 1);
    EXPECT_GT(Cast<BagCommonItem>(potion)->CDProgress(), 0);
    player.Shot("bag-2-cooling");
  }

  // The quick slot of the main screen drinks the same draught once it has cooled down.
  void DrinkFromTheQuickSlot() {
    ASSERT_TRUE(RunUntil([] { return BottleSetData::Inst().QuickBottleItemDataList.Count() == 2; }, 5));
    Preferences::SetString(BottleSetData::HPKey, ToText(kHealingDraught));
    BottleSetData::Inst().ReFreshQuickBottle({});
    const int before = bag.GetBagItemCount(kHealingDraught);
    const Ref<Node> slot = player.Find("Potions")->GetComponentsInChildren<QuickBottleItem>()[1]->GetNode();
    const Ptr<BagCommonItem> draught = Cast<BagCommonItem>(bag.GetBagItemFromID(kHealingDraught, ItemBindType::All));
    ASSERT_TRUE(RunUntil([&] { return draught->CDProgress() == 0; }, 30));
    player.Tap(slot);
    EXPECT_EQ(server.Expect<ProtoBuf::PackageUseReq>().num(), 1);
    server.Settle();
    EXPECT_EQ(bag.GetBagItemCount(kHealingDraught), before - 1);
    EXPECT_TRUE(slot->RequireChild("Mask")->IsActiveSelf()) << "the draught cools down";
  }

  // The server packs the stacks from the first place on, and the window lists them in that order.
  void Sort() {
    // The ore moves to a far place first, and leaves a gap.
    SandboxBag& stock = SandboxBag::Of(server);
    const int from = static_cast<int>(bag.GetBagItemFromID(kOre, ItemBindType::All)->gid);
    ProtoBuf::ItemProtoInfo ore = stock.items.at(from);
    ProtoBuf::PackageUpdateRet move;
    move.item_list().Add(ore).set_item_num(0);
    ore.set_index(30);
    move.item_list().Add(ore);
    stock.items.erase(from);
    stock.items[30] = ore;
    server.Push(move);
    ASSERT_EQ(bag.GetBagItemFromGID(30)->id(), kOre);

    player.Tap("Sort");
    server.Expect<ProtoBuf::PackageSortReq>();
    server.Settle();
    std::vector<uint32_t> places;
    // Quest items take no grid, and stay past the last one.
    for (const auto& library : {bag.DayBagLibrary(), bag.BagCommonLibrary(), bag.EquipLibrary()}) {
      for (const Ptr<BagItem>& item : *library) places.push_back(item->gid);
    }
    std::ranges::sort(places);
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.back(), places.size()) << "no gaps are left";
    for (const Ptr<BagItem>& item : *bag.TaskBagLibrary()) EXPECT_GT(item->gid, bag.maxGridCount());
    std::vector<uint32_t> listed;
    for (const Any& cell : Cells().m_ItemDatas) {
      if (const Ptr<BagItem> item = As<BagItem>(cell); item && item->id() != 0) listed.push_back(item->gid);
    }
    std::vector<uint32_t> shown;
    for (const Ptr<BagItem>& item : bag.AllBagShowLibrary()->mList) shown.push_back(item->gid);
    std::ranges::sort(shown);
    EXPECT_EQ(listed, shown) << "the window lists the stacks by their new places";
  }

  void SellAndBuyBack() {
    const int ore = bag.GetBagItemCount(kOre);
    player.Tap("Sell");
    EXPECT_GE(Grid()->MarkedCount(), 1);
    player.Tap("ConfirmSale");
    server.Expect<ProtoBuf::PackageSellReq>();
    server.Settle();
    EXPECT_EQ(bag.GetBagItemCount(kOre), 0);

    player.Tap("Buy back");
    Await("the buy-back panel", [&] { return bool(player.Find("RecyclePackage")); });
    const Ref<UIRecyclePackage> buyBack = player.Find("RecyclePackage")->GetComponent<UIRecyclePackage>();
    const Ptr<BagItem> sold = bag.RecycleBagLibrary()->GetItemAtIndex(0);
    ASSERT_TRUE(sold);
    player.Shot("bag-3-buy-back");
    Choose(buyBack->RecycleTipCallback(sold, 0), ItemOpType::Op_Recycle, sold);
    EXPECT_EQ(server.Expect<ProtoBuf::ReBuyBackReq>().item_idx(), 1);
    server.Settle();
    EXPECT_EQ(bag.GetBagItemCount(kOre), ore);
    player.Tap("RecyclePackage/Close");
  }

  void StoreAndTakeOut() {
    // The warehouse stops a walk where the player stands.
    ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(world.PlayerPosition() + Vec3(6, 0, 0), hero));
    RunFrames(3);
    player.Tap("Store");
    const Vec3 stopped = hero->GetPosition();
    RunSeconds(1);
    EXPECT_LT(Length(Flat(hero->GetPosition() - stopped)), 0.01f) << "the walk goes on behind the warehouse";
    server.Expect<ProtoBuf::StorageInfoReq>();
    server.Settle();
    const Ptr<BagItem> petal = bag.GetBagItemFromID(kMoonpetal, ItemBindType::All);
    const int held = petal->num;
    Choose(List()->TipsCallback(petal, 0), ItemOpType::Op_In, petal);
    player.Tap("Confirm");
    server.Expect<ProtoBuf::StorageOperateReq>();
    server.Settle();
    EXPECT_EQ(bag.GetBagItemCount(kMoonpetal), 0);
    const Ptr<BagItem> stored = WarehouseMgr::Inst().storeItems->GetItemAtIndex(0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->num, held);
    player.Shot("bag-4-warehouse");

    const Ref<ListItemContainer> grid = player.Find("container")->GetComponent<ListItemContainer>();
    Choose(grid->m_ItemCallback(stored, 0), ItemOpType::Op_Out, stored);
    player.Tap("Confirm");
    server.Expect<ProtoBuf::StorageOperateReq>();
    server.Settle();
    EXPECT_EQ(bag.GetBagItemCount(kMoonpetal), held);
    player.Close(WinID::Warehouse);
  }

  void Expand() {
    player.Open(WinID::Package);
    RunFrames(2);
    player.Settle();
    const int grids = bag.maxGridCount();
    Cells().selIndex = Cells().m_ItemDatas.Count() - 1;
    Cells().Show();
    player.Settle();
    const Ref<BaseItem> locked = Cells().getBaseItem(Cells().m_ItemDatas.Count() - 1);
    ASSERT_TRUE(locked);
    player.Tap(locked->GetNode());
    player.Tap("Unlock");
    server.Expect<ProtoBuf::PackageUseReq>();
    server.Settle();
    EXPECT_EQ(bag.maxGridCount(), grids + SandboxBag::kExpansion);
    EXPECT_THAT(player.Texts(WinID::BagShow), testing::Contains(Format("{0} / {1}", bag.curGridCount(), grids + 5)));
    player.Shot("bag-5-grown");
    player.Close(WinID::Package);
  }

  // The character sheet shows what the server says of the character.
  void ReadTheSheet() {
    world.SetPlayerAttribute(PlayerAttr::P_POWER, 41);
    server.Settle();
    const auto param = New<WinBagParam>();
    param->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
    player.Open(WinID::Bag, param);
    EXPECT_THAT(player.Texts(WinID::Bag), testing::Contains(" 41"));
    player.Shot("bag-6-sheet");
  }

  BagMgr& bag = BagMgr::Inst();
  SandboxWorld& world = SandboxWorld::Of(server);
  Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
};

JOURNEY(BagTrip, Bag) {
  PickUpADrop();
  BrowseTabsAndTips();
  DrinkAPotion();
  Sort();
  player.Close(WinID::Package);
  DrinkFromTheQuickSlot();
  player.Open(WinID::Package);
  RunFrames(2);
  player.Settle();
  SellAndBuyBack();
  StoreAndTakeOut();
  Expand();
  ReadTheSheet();
}

}  // namespace
}  // namespace kelm
