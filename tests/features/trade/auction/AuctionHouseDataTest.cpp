/*
 * Checks the auction's lookups and its money arithmetic by direct calls, with no window opened.
 * The AuctionData tests share a fixture that loads the sandbox tables before it fetches the
 * auction data, and some then add rows, set the server clock or listen for events. The
 * AuctionMoney tests need none of that: they run tables of hand-worked cases through static
 * functions. Expected values sit mostly where a range, a rounding or an integer width changes the
 * answer.
 */
#include <gmock/gmock.h>

#include "config/lookups/AuctionFee.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/trade/auction/AuctionShelvesPanel.h"
#include "features/trade/auction/BuyDialogPanel.h"
#include "features/trade/auction/CategoriesData.h"
#include "protocol/Trade.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using C = CategoriesType;
using F = ProtoBuf::AuctioneerFilterItemReq::FilterType;

class AuctionData : public EngineTest {
 protected:
  // The comma operator finishes LoadSandboxTables before Instance is called. Both stand in the
  // initialiser because a reference member must be bound there; loading in the constructor's body
  // would come too late.
  AuctionData() : data((LoadSandboxTables(), AuctionHouseData::Instance())) {}

  // Made once the tables are there, since it reads its labels when it is made.
  AuctionHouseData& data;
};

TEST_F(AuctionData, ItemsFallIntoTheirCategoryBySubTypeAndTheItemTableComesFirst) {
  // Many rows sit in pairs where the category changes: 20 and 21, 150 and 151, 500 and 501, 550
  // and 551. Moving a limit by one fails a row.
  const struct {
    int subType;
    C category;
  } kItems[] = {
      {1, C::生命药水},   {2, C::魔力药水},   {21, C::属性宝石},  {50, C::属性宝石},  {101, C::神格材料},
      {150, C::神格材料}, {151, C::精炼材料}, {500, C::精炼材料}, {501, C::装备卷轴}, {550, C::装备卷轴},
      {551, C::采药产物}, {552, C::挖矿产物}, {553, C::垂钓产物}, {554, C::狩猎产物}, {555, C::其他},
      {556, C::加工产物}, {559, C::加工产物}, {0, C::其他},       {600, C::其他},     {20, C::其他},
  };
  int id = 187000001;
  for (const auto& [subType, category] : kItems) {
    // The increment comes first, so the rows start at 187000002, each with its own id. After the
    // loop, id still names the last row, of sub type 20, which the check of both tables relies on.
    ConfigMgr::Inst().ItemItem.Put({.id = ++id, .subType = subType});
    EXPECT_EQ(AuctionHouseData::TransType(id), category) << "sub type " << subType;
  }
  // An id of both tables takes the item's rule; one of neither is other.
  ConfigMgr::Inst().EquipEquip.Put({.id = id, .profession = 1, .position = 1});
  // By the equipment rule alone, position 1 with profession 1 would be 大剑, so 其他 proves that the
  // item row decided.
  EXPECT_EQ(AuctionHouseData::TransType(id), C::其他);
  EXPECT_EQ(AuctionHouseData::TransType(77777777), C::其他);
}

TEST_F(AuctionData, EquipmentFallsIntoItsCategoryByPlaceAndWeaponsByProfession) {
  // Profession matters at position 1, where 6 matches no weapon and gives 其他. Elsewhere it is
  // ignored: position 6 is a ring for profession 3 and for 9.
  const struct {
    int position;
    int profession;
    C category;
  } kPieces[] = {
      {1, 1, C::大剑}, {1, 2, C::法杖}, {1, 3, C::匕首}, {1, 4, C::弓箭}, {1, 5, C::手杖}, {1, 6, C::其他},
      {2, 1, C::衣服}, {3, 2, C::披风}, {4, 3, C::靴子}, {5, 4, C::项链}, {6, 3, C::戒指}, {6, 9, C::戒指},
      {7, 5, C::手镯}, {8, 1, C::护符}, {9, 1, C::其他}, {0, 1, C::其他},
  };
  int id = 197000001;
  for (const auto& [position, profession, category] : kPieces) {
    ConfigMgr::Inst().EquipEquip.Put({.id = ++id, .profession = profession, .position = position});
    EXPECT_EQ(AuctionHouseData::TransType(id), category) << "position " << position << ", profession " << profession;
  }
}

TEST_F(AuctionData, EachCategoryAsksForItsOwnFilterAndTheMarkersForNone) {
  EXPECT_EQ(data.CateDict.Count(), 33);
  const std::pair<C, F> kFilters[] = {
      {C::NONE, F::NONE},
      {C::武器, F::en_Big_Equip},
      {C::大剑, F::DaJian},
      {C::手杖, F::ShouZhang},
      {C::衣服, F::YiFu},
      {C::护符, F::HuFu},
      {C::魔力药水, F::MpYaoShui},
      {C::副业, F::en_Big_ByWork},
      {C::狩猎产物, F::PiMao},
      {C::打造, F::en_Big_Forge},
      {C::加工产物, F::BuffYaoShui},
      {C::装备卷轴, F::EquipZhiTu},
      {C::养成, F::en_Big_YangCheng},
      {C::精炼材料, F::JingLianCaiLiao},
      {C::神格材料, F::QiangHuaCaiLiao},
      {C::其他, F::en_Big_Other},
      {C::我的关注, F::en_Big_GuanZhu},
  };
  for (const auto& [category, filter] : kFilters) {
    EXPECT_EQ(data.FilterOf(category), static_cast<int32_t>(filter)) << static_cast<int>(category);
  }
  for (const C marker : {C::WEAPONCOUNT, C::ARMORCOUNT, C::OTHERCOUNT, C::MINECOUNT})
    EXPECT_EQ(data.FilterOf(marker), 0);
}

TEST_F(AuctionData, TheTreeOpensOneMainCategoryAtATime) {
  const CategoriesData& tree = CategoriesData::Instance();
  EXPECT_EQ(tree.FindMain(C::神格材料), C::养成);
  EXPECT_EQ(tree.FindMain(C::靴子), C::防具);
  // 其他 is also the answer for a category with no main one above it, including main categories
  // themselves and NONE. The result alone therefore doesn't show that the argument belongs under
  // 其他.
  for (const C none : {C::其他, C::我的关注, C::武器, C::NONE}) EXPECT_EQ(tree.FindMain(none), C::其他);
  // The nine main categories and the three under 防具, placed right after it, make twelve entries.
  EXPECT_THAT(tree.BuildCate(C::防具), ElementsAre(C::武器, C::防具, C::衣服, C::披风, C::靴子, C::首饰, C::药水,
                                                   C::副业, C::打造, C::养成, C::其他, C::我的关注));
  EXPECT_EQ(tree.BuildCate(C::我的关注), CategoriesData::MainList());
  EXPECT_EQ(tree.BuildCate(C::其他).Count(), 9);
  EXPECT_TRUE(CategoriesData::IsMainCate(C::我的关注));
  EXPECT_FALSE(CategoriesData::IsMainCate(C::NONE));
}

TEST_F(AuctionData, TheLevelChoicesCarryTheirLabels) {
  EXPECT_EQ(AuctionHouseData::LevelBtnTxt()[0], "All levels");
  // An index has meaning only with its own list: 2 is level 10 here but level 2 in the singular
  // list.
  EXPECT_EQ(AuctionHouseData::LevelBtnTxt()[2], "Level 10");
  EXPECT_EQ(AuctionHouseData::LevelBtnTxtSingular()[2], "Level 2");
  EXPECT_EQ(AuctionHouseData::LevelBtnTxtSingular()[10], "Level 10");
}

TEST_F(AuctionData, PadTextsReadWithoutTheirSeparators) {
  EXPECT_EQ(AuctionHouseData::TextToUInt(""), 0u);
  EXPECT_EQ(AuctionHouseData::TextToUInt("1,234,567"), 1'234'567u);
  EXPECT_EQ(AuctionHouseData::TextToUInt64("12,345"), 12'345u);
  EXPECT_EQ(AuctionHouseData::TextToUInt64("18,446,744,073,709,551,615"), UINT64_MAX);
  // This is 2^32, one past the largest uint32_t. It must throw rather than wrap to 0, and overflow
  // raises the same exception type as a stray letter.
  EXPECT_THROW(AuctionHouseData::TextToUInt("4,294,967,296"), std::invalid_argument);
  EXPECT_THROW(AuctionHouseData::TextToUInt64("12a"), std::invalid_argument);
}

TEST_F(AuctionData, TimeLeftCountsFromTheArrivalOfTheList) {
  // The clock is set in milliseconds, while the time left is given in seconds. InitTime must
  // follow this call, as it marks the moment from which the later readings count.
  ServerClock::Synchronize(1'800'000'000'000.0);
  data.InitTime();
  EXPECT_EQ(data.GetLeftTimeHM(43'200), "12h 00m");
  EXPECT_EQ(data.GetLeftTimeHM(3'725), "01h 02m");
  // Days are not shown.
  EXPECT_EQ(data.GetLeftTimeHM(90'000), "01h 00m");
  ServerClock::Synchronize(1'800'000'060'000.0);
  // A minute has passed, so 3,725 seconds have become 3,665, which is 1 hour, 1 minute and 5
  // seconds.
  EXPECT_EQ(data.GetLeftTimeHM(3'725), "01h 01m");
  ServerClock::Synchronize(1'800'043'261'000.0);
  // Now 43,261 seconds have passed, 61 more than the listing had; the result stops at zero instead
  // of going negative.
  EXPECT_EQ(data.GetLeftTimeHM(43'200), "00h 00m");
}

TEST_F(AuctionData, EveryReplyIsItsOwnEventInTheOrderItCame) {
  List<Ptr<AuctionHouseData::AuctionNetData>> heard;
  struct Ear : Object {
    List<Ptr<AuctionHouseData::AuctionNetData>>* heard;
    void Hear(const Any& payload) { heard->Add(As<AuctionHouseData::AuctionNetData>(payload)); }
  };
  const auto ear = New<Ear>();
  // Hear writes through this pointer, so it must be set before the first event arrives.
  ear->heard = &heard;
  GameEvent::Inst().AddEventListener(enumGameEvent::UIAuctionEvent, {ear.Get(), &Ear::Hear});
  ProtoBuf::AuctioneerBuyItemRsp refused;
  refused.set_retCode(1901);
  data.DispatchAuctioneerBuyItemRsp(refused);
  data.DispatchSearchResult({});
  // No frame runs after the dispatches, so the listener must have been called within them.
  ASSERT_EQ(heard.Count(), 2);
  EXPECT_EQ(heard[0]->DataType, AuctionHouseData::AuctionNetDataType::BuyResult);
  EXPECT_EQ(Cast<ProtoBuf::AuctioneerBuyItemRsp>(heard[0]->Data)->retCode(), 1901);
  EXPECT_EQ(heard[1]->DataType, AuctionHouseData::AuctionNetDataType::SearchResult);
  // With one reused object, the first entry would by now carry the second reply's type and data.
  EXPECT_NE(heard[0], heard[1]);
}

// What a balance buys of a listing, against 64-bit arithmetic worked by hand. Single precision would round the
// balances past 2^24.
TEST(AuctionMoney, TheMostAffordableCountIsExactAtEveryEdge) {
  // A limit this high leaves the division to decide, until the quotient itself no longer fits an
  // int. For (1 << 33) + 5 at price 2 the quotient is 4,294,967,298; cut to 32 bits before the
  // limit is applied, it would become 2.
  constexpr int kMost = INT32_MAX;
  const struct {
    uint64_t balance;
    uint64_t price;
    int maxNum;
    int count;
  } kCases[] = {
      {0, 100, 5, 0},
      {1, 1, 5, 1},
      {99, 100, 5, 0},
      {100, 100, 5, 1},
      {12'345, 0, 7, 7},  // a free listing: all of it
      {16'777'216, 1, kMost, 16'777'216},
      {16'777'217, 1, kMost, 16'777'217},
      {33'554'431, 2, kMost, 16'777'215},
      {2'147'483'647, 1, kMost, 2'147'483'647},
      {2'147'483'648, 1, kMost, kMost},
      {3'000'000'000, 3, kMost, 1'000'000'000},
      {4'294'967'295, 3'000'000, 9'999, 1'431},
      {(1ULL << 33) + 5, 2, kMost, kMost},
      {1'000'000'000'000, 7, 20, 20},
  };
  for (const auto& [balance, price, maxNum, count] : kCases) {
    EXPECT_EQ(BuyDialogPanel::MaxAffordable(balance, price, maxNum), count) << balance << " / " << price;
  }
}

// The house takes its rate of the total and never more: the fraction of a unit is the seller's.
TEST(AuctionMoney, FeesAreTheRateOfTheTotalWithTheFractionDropped) {
  // At 100 percent, multiplying first in 64 bits would overflow: 2^63 times 100 wraps to 0. The
  // ordinary rows show the rounding: 5% of 39 is 1.95, so the fee is 1.
  const struct {
    uint32_t percent;
    uint64_t total;
    uint64_t fee;
  } kCases[] = {
      {5, 0, 0},
      {5, 1, 0},
      {5, 2, 0},
      {5, 19, 0},
      {5, 20, 1},
      {5, 39, 1},
      {5, 40, 2},
      {5, 3'000, 150},
      {5, 16'777'217, 838'860},
      {5, 2'147'483'647, 107'374'182},
      {5, 2'148'000'000, 107'400'000},  // 716 pieces at 3,000,000
      {5, 100'000'000'000'000'000, 5'000'000'000'000'000},
      {100, 1ULL << 63, 1ULL << 63},
      {100, UINT64_MAX, UINT64_MAX},
      {0, 12'345, 0},
  };
  for (const auto& [percent, total, fee] : kCases) {
    // Of takes the total first, while the rows list the percentage first. Swapped arguments would
    // still compile.
    EXPECT_EQ(AuctionFee::Of(total, percent), fee) << percent << "% of " << total;
  }
}

TEST(AuctionMoney, TheLadderStepsAQuarterOfTheSpanAndNoneBelowTheFixedPrice) {
  EXPECT_EQ(AuctionShelvesPanel::PriceStep(100, 80), 5);
  // The quarter is rounded up: a span of 1 gives 0.25 and so a step of 1, which keeps the ladder
  // moving.
  EXPECT_EQ(AuctionShelvesPanel::PriceStep(101, 100), 1);
  EXPECT_EQ(AuctionShelvesPanel::PriceStep(100, 100), 0);
  // The span must not be taken blindly here: in unsigned arithmetic, 80 less 100 would wrap to a
  // huge step.
  EXPECT_EQ(AuctionShelvesPanel::PriceStep(80, 100), 0);
  EXPECT_EQ(AuctionShelvesPanel::PriceStep(UINT32_MAX, 0), 1'073'741'824);
  // A quarter of 16,777,217 is 4,194,304.25, rounded up. Single precision would lose the final 1
  // and give 4,194,304.
  EXPECT_EQ(AuctionShelvesPanel::PriceStep(16'777'217, 0), 4'194'305);
}

}  // namespace
}  // namespace kelm
