// Money in the mall is exact: unit prices after a discount, totals of a count, and the largest count that the player
// can pay for, at the edges, against 64-bit arithmetic worked by hand.
#include <gmock/gmock.h>

#include <limits>

#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/BindMallData.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/mall/MallMainUI.h"
#include "features/trade/windows/WinMallParam.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int kTestItem = 7699001;
constexpr int kTestOffer = 7699101;
constexpr int kSalesPage = 200210001;
constexpr int kHornOffer = 7600001;

enum Currency { kGold = 1, kBound = 2, kDiamonds = 3 };

struct Row {
  int price;
  int discount;  // hundredths of the price
  int unit;      // what a unit costs, worked by hand
};

// A float ceiling made the first 82 and rounded the large prices to the nearest float.
constexpr Row kUnitPrices[] = {
    {100, 81, 81},
    {99, 85, 85},                 // 84.15 up
    {100, 0, 100},                // no discount
    {0, 85, 0},                   // free
    {1, 1, 1},                    // a hundredth still costs a unit
    {kInt32Max, 100, kInt32Max},  // the largest price
    {kInt32Max, 85, 1825361100},  // 182,536,109,995 / 100, up
    {16777217, 99, 16609445},     // 2^24 + 1 at 99: 16,609,444.83 up
    {16777216, 50, 8388608},      // 2^24 halves exactly
};

class MallMoney : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    player.Open(WinID::Mall, New<WinMallParam>());
    panel = player.Window<MallMainUI>(WinID::Mall)->mallData->infoDescription;
    ASSERT_TRUE(panel);
  }

  Ptr<MallInfoItem> Offer(int currency, int price, int discount, int stackLimit, int buyAmount = 0) {
    ConfigMgr::Inst().ItemItem.Put({.id = kTestItem, .name = "Test Ware", .stackLimit = stackLimit});
    ConfigMgr::Inst().MallMall.Put({.id = kTestOffer,
                                    .itemID = kTestItem,
                                    .mallType = kSalesPage,
                                    .moneyType = currency,
                                    .price = price,
                                    .discount = discount,
                                    .buyAmount = buyAmount});
    auto offer = New<MallInfoItem>();
    offer->InitConfigData(ConfigMgr::GetMallMallCfg(kTestOffer));
    return offer;
  }

  void Hold(PlayerAttr attribute, uint64_t amount) { GameData::playerProperty()->SetAttr(attribute, amount); }

  int MaxFor(const Ptr<MallInfoItem>& offer) {
    panel->SetDescription(offer);
    return panel->MaxCount();
  }

  Ref<MallInfoDescriptionUI> panel;
};

TEST_F(MallMoney, UnitPricesAfterADiscountRoundUpInWholeNumbers) {
  for (const Row& row : kUnitPrices) {
    const auto offer = Offer(kDiamonds, row.price, row.discount, 99);
    EXPECT_EQ(offer->totalPrice(), row.unit) << row.price << " at " << row.discount;
    EXPECT_EQ(offer->isDiscount(), row.discount > 0);
  }
  // A shop's own price replaces the row's, and the discount applies to it.
  const auto offer = Offer(kDiamonds, 100, 85, 99);
  offer->set_price(200);
  EXPECT_EQ(offer->totalPrice(), 170);
  EXPECT_EQ(offer->sTotalPrice(), "170");
}

TEST_F(MallMoney, TotalsOfACountDoNotWrapPastThirtyTwoBits) {
  panel->SetDescription(Offer(kGold, 3'000'000, 0, 9999));
  EXPECT_EQ(panel->Total(716), 2'148'000'000);
  panel->SetDescription(Offer(kDiamonds, kInt32Max, 0, 9999));
  EXPECT_EQ(panel->Total(kInt32Max), int64_t{kInt32Max} * kInt32Max);
  panel->SetDescription(Offer(kDiamonds, 99, 85, 9999));
  EXPECT_EQ(panel->Total(0), 0);
  EXPECT_EQ(panel->Total(1), 85);
  EXPECT_EQ(panel->Total(3), 255);
}

TEST_F(MallMoney, TheLargestAffordableCountAtTheEdges) {
  struct Case {
    int currency;
    uint64_t held;
    int price;
    int discount;
    int stackLimit;
    int buyAmount;
    uint32_t amount;  // what the server says is left
    int expected;
  };
  constexpr uint64_t kBillions = 5'000'000'000;
  const Case cases[] = {
      // Without a purchase limit: the holding over the price paid, within the stack.
      {kDiamonds, 0, 10, 0, 99, 0, 0, 0},
      {kDiamonds, 100, 10, 81, 99, 0, 0, 11},  // at 9 each, as the buy charges; not 10 at the price before it
      {kDiamonds, 1, 1, 0, 99, 0, 0, 1},
      {kDiamonds, 99, 10, 0, 99, 0, 0, 9},
      {kDiamonds, 5000, 10, 0, 99, 0, 0, 99},
      {kDiamonds, 5000, 0, 0, 99, 0, 0, 0},  // free: nothing to divide by
      {kGold, kBillions, 1, 0, kInt32Max, 0, 0, kInt32Max},
      {kGold, kBillions, 3, 0, kInt32Max, 0, 0, 1'666'666'666},
      {kGold, uint64_t{kInt32Max} + 1, 1, 0, kInt32Max, 0, 0, kInt32Max},
      // With a limit: what is left, unless the holding pays for less, over the discounted price.
      {kDiamonds, 0, 10, 0, 99, 5, 5, 0},
      {kDiamonds, 17, 20, 85, 99, 5, 5, 1},
      {kDiamonds, 1000, 20, 85, 99, 5, 5, 5},
      {kDiamonds, 1000, 20, 85, 99, 5, 0, 0},  // nothing left
      {kDiamonds, 16777217, 1, 0, 99, 5, std::numeric_limits<uint32_t>::max(), 16777217},
      {kGold, kBillions, 1, 0, 99, 5, std::numeric_limits<uint32_t>::max(), kInt32Max},
      {kGold, kBillions, 0, 0, 99, 5, 7, 7},  // free, and all of it paid for
  };
  for (const Case& c : cases) {
    Hold(PlayerAttr::P_GOLD, c.currency == kGold ? c.held : 0);
    Hold(PlayerAttr::P_DIAMOND, c.currency == kDiamonds ? c.held : 0);
    Hold(PlayerAttr::P_DIAMOND_BIND, 0);
    const auto offer = Offer(c.currency, c.price, c.discount, c.stackLimit, c.buyAmount);
    offer->amount = c.amount;
    EXPECT_EQ(MaxFor(offer), c.expected) << c.held << " for " << c.price << " at " << c.discount << ", " << c.amount
                                         << " left";
  }
  // Bound diamonds are paid from both kinds of diamond, two diamonds for each bound one missing: 30 and 20 pay 40.
  Hold(PlayerAttr::P_DIAMOND_BIND, 30);
  Hold(PlayerAttr::P_DIAMOND, 20);
  EXPECT_EQ(MaxFor(Offer(kBound, 5, 0, 99)), 8);
}

// 716 at 3,000,000 is past 32 bits: the holding is compared with the whole total, which the confirmation names.
TEST_F(MallMoney, ABuyIsCheckedAndConfirmedAtItsWholeTotal) {
  panel->SetDescription(Offer(kGold, 3'000'000, 0, 9999));
  panel->set_m_clickCount(716);
  Hold(PlayerAttr::P_GOLD, 2'000'000'000);
  panel->OnclickBuy();
  EXPECT_THAT(player.Alert(), HasSubstr("not have enough gold"));
  EXPECT_EQ(server.Unexpected<Mall_BuyReq>(), 0);
  Hold(PlayerAttr::P_GOLD, 3'000'000'000);
  panel->OnclickBuy();
  EXPECT_EQ(server.Expect<Mall_BuyReq>().count(), 716u);

  panel->SetDescription(Offer(kDiamonds, 3'000'000, 0, 9999));
  panel->set_m_clickCount(716);
  Hold(PlayerAttr::P_DIAMOND, 2'000'000'000);
  panel->OnclickBuy();
  EXPECT_THAT(player.Alert(), HasSubstr("not have enough"));
  player.Tap("Cancel");
  Hold(PlayerAttr::P_DIAMOND, 4'000'000'000);
  panel->OnclickBuy();
  EXPECT_THAT(player.Alert(), HasSubstr("Pay 2148000000"));
}

// Bound diamonds that run short are made up from diamonds at the rate of the constants (2 here): the confirmation
// names the diamonds that go, and buys what it asked about.
// Max is the most that it buys: 10 bound diamonds and 20 diamonds pay 20, not the 30 of the two kinds summed.
TEST_F(MallMoney, BoundDiamondsThatRunShortAreMadeUpFromDiamonds) {
  Hold(PlayerAttr::P_DIAMOND_BIND, 10);
  Hold(PlayerAttr::P_DIAMOND, 20);
  const auto limited = Offer(kBound, 5, 0, 99, 10);
  limited->amount = 10;
  EXPECT_EQ(MaxFor(limited), 4);
  const auto offer = Offer(kBound, 5, 0, 99);
  panel->SetDescription(offer);
  panel->OnclickMax();
  EXPECT_EQ(panel->m_clickCount(), 4);
  panel->set_m_clickCount(5);  // 25: 15 short, which would take 30 diamonds
  panel->OnclickBuy();
  EXPECT_THAT(player.Alert(), HasSubstr("not have enough"));
  player.Tap("Cancel");
  panel->set_m_clickCount(4);  // 20: 10 short, for 20 diamonds
  panel->OnclickBuy();
  EXPECT_THAT(player.Alert(), HasSubstr("Pay 20"));
  panel->SetDescription(UIMallMgr::Inst().GetMallInfoByID(kHornOffer));
  panel->set_m_clickCount(2);
  player.Tap("Pay");
  const auto bought = server.Expect<Mall_BuyReq>();
  EXPECT_EQ(bought.mall_id(), static_cast<uint32_t>(kTestOffer));
  EXPECT_EQ(bought.count(), 4u);
}

}  // namespace
}  // namespace kelm
