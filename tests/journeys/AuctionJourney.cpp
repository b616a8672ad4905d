// The auction house from the player's side: browsing the bots' goods by category, level and page, buying in any
// count and being led to a cheaper listing; then selling from the bag on the price ladder, taking one listing back,
// consigning from the bag's tips, and finding the money of what a bot bought after logging in again.
#include <gmock/gmock.h>

#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/trade/auction/AuctionBuyGoodsItem.h"
#include "features/trade/auction/AuctionBuyView.h"
#include "features/trade/auction/AuctionHouseUI.h"
#include "features/trade/auction/AuctionOffShelvesPanel.h"
#include "features/trade/auction/AuctionSellView.h"
#include "features/trade/auction/AuctionShelvesPanel.h"
#include "features/trade/auction/BuyDialogPanel.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxAuction.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/trade/auction/AuctionPages.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using Filter = ProtoBuf::AuctioneerFilterItemReq::FilterType;

constexpr int kSword = 190101001;
constexpr int kMoonpetalPlace = 6;
constexpr int kOrePlace = 5;

class AuctionTrip : public InWorld {
 protected:
  AuctionTrip() { AuctionPages::DearerAtTheShop({180102001, 180102002}); }

  void Beside() { AuctionPages::Beside(player); }
  Ref<AuctionHouseUI> Window() { return player.Window<AuctionHouseUI>(WinID::AuctionHouse); }
  Ref<AuctionBuyView> Buying() { return Window()->BuyViewInst; }
  Ref<AuctionSellView> Selling() { return Window()->SellViewInst; }

  List<Ref<AuctionBuyGoodsItem>> Rows(const Ref<ItemContainer>& list) { return AuctionPages::Rows(player, list); }

  void Answered() {
    server.Settle();
    player.Settle();
  }

  uint32_t Gold() { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD); }
  uint32_t Diamonds() { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND); }

  // The market button, the nine main categories, a page of listings and the purse.
  void OpenTheMarket() {
    player.Tap("Market");
    EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerFilterItemReq>().type(), Filter::NONE);
    Answered();
    EXPECT_TRUE(player.Sees("Weapons"));
    EXPECT_TRUE(player.Sees("Watched"));
    EXPECT_TRUE(player.Sees("12h 00m"));
    EXPECT_EQ(Window()->LGold->GetText(), "50");
    player.Shot("journey-auction-open");
  }

  // Weapons, then great swords, a level band, and the pages of the result.
  void BrowseTheSwords() {
    player.Tap("Weapons");
    EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerFilterItemReq>().type(), Filter::en_Big_Equip);
    Answered();
    player.Tap("Great swords");
    EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerFilterItemReq>().type(), Filter::DaJian);
    Answered();
    player.Tap("BtnLevel").Tap("Level 1");
    EXPECT_EQ(server.Expect<ProtoBuf::AuctioneerFilterItemReq>().level(), 1u);
    Answered();
    EXPECT_EQ(Buying()->TxtPage->GetText(), "1/3");
    player.Tap("Next");
    Answered();
    EXPECT_EQ(Buying()->TxtPage->GetText(), "2/3");
    player.Tap("Next").Tap("Previous");
    Answered();
    EXPECT_EQ(Buying()->TxtPage->GetText(), "2/3");
    server.ForgetRequests();
    for (const auto& row : Rows(Buying()->GoodsList)) {
      EXPECT_EQ(row->auctioneerItemData.data().item_id(), static_cast<uint32_t>(kSword));
      // Swords sell for coins: each row prices in gold and silver.
      EXPECT_TRUE(row->PGoldSilver->IsActiveSelf());
      EXPECT_FALSE(row->PDiamond->IsActiveSelf());
    }
  }

  // A sword of the second page is not the cheapest: the house offers the cheapest, and that one is bought.
  void BuyTheCheapestSword() {
    const uint32_t before = Gold();
    player.Tap(Rows(Buying()->GoodsList)[1]->GetNode());
    player.Tap("Buy");
    player.Tap("BtnComfirm");
    Answered();
    EXPECT_THAT(player.Alert(), HasSubstr("cheaper"));
    player.Tap("Go");
    Answered();
    EXPECT_EQ(Buying()->TxtPage->GetText(), "1/3");
    EXPECT_EQ(Buying()->BuyDialog->Total(), 200u);
    player.Shot("journey-auction-cheapest");
    player.Tap("BtnComfirm");
    Answered();
    EXPECT_EQ(player.Alert(), "Done.");
    EXPECT_EQ(Gold(), before - 200);
    EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kSword, ItemBindType::All), 2);
  }

  // Health potions in any count: the keypad, max, and the total against the purse.
  void BuyPotions() {
    player.Tap("Potions");
    Answered();
    player.Tap(Rows(Buying()->GoodsList)[0]->GetNode());
    player.Tap("Buy");
    // Potions sell for gold: the dialog's price is in gold and silver, not in diamonds.
    EXPECT_TRUE(Buying()->BuyDialog->PGoldSilver->IsActiveInHierarchy());
    EXPECT_FALSE(Buying()->BuyDialog->PDiamond->IsActiveInHierarchy());
    player.Tap("BtnMax");
    EXPECT_EQ(Buying()->BuyDialog->Count(), 40);
    player.Tap("BNum").Tap("Key1").Tap("Key2");
    Beside();
    EXPECT_EQ(Buying()->BuyDialog->Count(), 12);
    EXPECT_EQ(Buying()->BuyDialog->Total(), 1'200u);
    player.Shot("journey-auction-buy");
    const uint32_t before = Gold();
    player.Tap("BtnComfirm");
    Answered();
    EXPECT_EQ(Gold(), before - 1'200);
  }

  // The sale side shows the bag and "0/30"; ore goes on sale at two steps above the suggestion.
  void PutOreOnSale() {
    player.Tap("Sell goods");
    Answered();
    EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 0/30");
    const Ptr<BagItem> ore = BagMgr::Inst().GetBagItemFromGID(kOrePlace);
    As<ItemOpParam>(player.Window<BagShowUI>(WinID::BagShow)->TipsCallback(ore, 0))
        ->opRetn(ItemOpType::Op_AuctionSell, ore);
    Answered();
    const Ref<AuctionShelvesPanel> panel = Selling()->ShelvesPanel;
    ASSERT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(panel->FinalPrice, 20u);
    EXPECT_TRUE(player.Sees("Other sellers"));
    player.Tap("BtnPriceAdd").Tap("BtnPriceAdd");
    player.Tap("BtnNum").Tap("Key2").Tap("Key0");
    Beside();
    EXPECT_EQ(panel->Total(), 20u * panel->FinalPrice);
    player.Shot("journey-auction-shelve");
    player.Tap("BtnShelves");
    Answered();
    EXPECT_EQ(player.Alert(), "On sale: Iron Ore ×20.");
    EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 1/30");
  }

  // Moonpetals go on sale too; then the ore is taken back.
  void TakeTheOreBack() {
    const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromGID(kMoonpetalPlace);
    As<ItemOpParam>(player.Window<BagShowUI>(WinID::BagShow)->TipsCallback(petals, 0))
        ->opRetn(ItemOpType::Op_AuctionSell, petals);
    Answered();
    player.Tap("BtnMax").Tap("BtnShelves");
    Answered();
    EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 2/30");
    const int oreBefore = BagMgr::Inst().GetBagItemFromGID(kOrePlace)->num;
    const auto own = Rows(Selling()->GoodsList);
    const auto ore = own.Find([](const auto& row) { return row->auctioneerItemData.data().item_id() == 180102001; });
    ASSERT_TRUE(ore);
    player.Tap(ore->GetNode());
    Answered();
    EXPECT_THAT(Selling()->OffShelvesPanel->LTime->GetText(), testing::AnyOf("12h 00m", "11h 59m"));
    player.Shot("journey-auction-take-back");
    player.Tap("Take off sale");
    Answered();
    EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 1/30");
    EXPECT_EQ(BagMgr::Inst().GetBagItemFromGID(kOrePlace)->num, oreBefore + 20);
  }
};

JOURNEY(AuctionTrip, AuctionBuying) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 500'000);
  server.Settle();
  OpenTheMarket();
  BrowseTheSwords();
  BuyTheCheapestSword();
  BuyPotions();

  // The search form asks for the kind and the quality chosen.
  player.Tap("More...").Tap("BtnQuality").Tap("White").Tap("BtnType").Tap("Potions").Tap("Form/BtnSearch");
  const auto search = server.Expect<ProtoBuf::AuctioneerSearchItemReq>();
  EXPECT_EQ(search.quality(), 1u);
  EXPECT_EQ(static_cast<int>(search.type()), 8);
}

JOURNEY(AuctionTrip, AuctionSelling) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 0);
  server.Settle();
  player.Tap("Market");
  Answered();
  // The own listings' times count from their own list, not from the goods' list shown a while before.
  LetTimePass(300);
  PutOreOnSale();
  TakeTheOreBack();
  player.Close(WinID::AuctionHouse);

  // The bag's own tips consign a stack: the sale side opens with its price rules shown.
  player.Open(WinID::Package);
  RunFrames(2);
  player.Settle();
  const Ptr<BagItem> ore = BagMgr::Inst().GetBagItemFromGID(kOrePlace);
  ItemContainer& cells = *player.Window<BagShowUI>(WinID::BagShow)->GetComponent<BindPlayerBagData>()->m_Container;
  const int index = cells.m_ItemDatas.FindIndex([&](const Any& data) { return As<BagItem>(data) == ore; });
  ASSERT_GE(index, 0);
  player.Tap(cells.getBaseItem(index)->GetNode());
  // The tip keeps its later actions behind "More".
  if (!player.CanTap("Consign")) player.Tap("More");
  player.Tap("Consign");
  Answered();
  EXPECT_TRUE(Selling()->ShelvesPanel->IsActiveSelf());
  EXPECT_EQ(Selling()->ShelvesPanel->BItem->mItem, ore);
  player.Close(WinID::AuctionHouse);

  // A bot buys the moonpetals while the player is away; the money is there on the next login.
  EnterAgainAs(Role());
  LetTimePass(SandboxAuction::kBotBuysAfter + 1);
  server.Settle();
  EXPECT_EQ(Diamonds(), SandboxAuction::Proceeds(7 * 40));
  player.Tap("Market");
  Answered();
  player.Tap("Sell goods");
  Answered();
  EXPECT_EQ(Selling()->LTitle->GetText(), "On sale 0/30");
  EXPECT_EQ(Window()->LDiamond->GetText(), std::to_string(SandboxAuction::Proceeds(7 * 40)));
}

}  // namespace
}  // namespace kelm
