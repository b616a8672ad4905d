// The figures of the strengthen and refine pages, worked by hand from the sandbox's rows.
#include "config/tables/Equip.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/pages/EquipAutoRefineUI.h"
#include "features/equipment/pages/EquipInheirtUI.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "features/equipment/pages/EquipRefineUI.h"
#include "features/equipment/pages/EquipstrengthenAddInfo.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {
namespace {

using BagRows::kIronSword;  // refines as far as its position goes: level 10

// Id of the row that the fixture adds to the sandbox's tables. Its own refineLevel of 4 caps this
// sword below the 10 that kIronSword can reach.
constexpr int kCappedSword = 190201099;

class EquipPageFigures : public EngineTest {
 protected:
  EquipPageFigures() {
    LoadSandboxTables();
    auto capped = New<EquipEquipConfig>();
    capped->id = kCappedSword;
    capped->name = "Capped Sword";
    capped->position = 1;
    capped->wearLevel = 1;
    capped->refineLevel = 4;
    ConfigMgr::Inst().EquipEquip.Put(*capped);
  }

  // A loose piece that is put in no library here. The refine level is written straight into it, so
  // a test can also ask for one above the cap, such as 12.
  static Ptr<EquipItem> Piece(int id, int refineLevel) {
    const Ptr<EquipItem> piece = MakeBagItem<EquipItem>(id, 1);
    piece->refinelev = refineLevel;
    return piece;
  }
};

TEST_F(EquipPageFigures, AnAutomaticStrengthenBatchIsWhatTheCoinPaysAndFillsTheLevel) {
  struct Case {
    uint64_t coin;
    int gold, exp, expUp, slotExp, batch;
  };
  for (const Case c : {
           Case{1000, 100, 20, 60, 10, 3},                               // 50 missing: the third gain fills it
           Case{1000, 100, 20, 60, 0, 3}, Case{250, 100, 20, 60, 0, 2},  // the coin pays for two
           Case{1000, 100, 20, 60, 50, 1},                               // less missing than one gain
           Case{1000, 100, 20, 60, 70, 0},                               // more than full
           Case{1000, 0, 20, 60, 0, 0},                                  // rows that give no divisor
           Case{1000, 100, 0, 60, 0, 0}, Case{5'000'000'000, 1, 1, 1'000'000, 0, 1'000'000},  // coin beyond 32 bits
       }) {
    // The batch is the smaller of coin / gold, rounded down, and (expUp - slotExp) / exp, rounded
    // up. With 1000 coin at 100 each and 50 missing at 20 a gain, that is min(10, 3) = 3; with 250
    // coin and 60 missing it is min(2, 3) = 2. A gold or exp of zero gives 0 instead of a division
    // by zero, and so does a slotExp above expUp.
    EXPECT_EQ(EquipRefineUI::BatchSize(c.coin, c.gold, c.exp, c.expUp, c.slotExp), c.batch)
        << c.coin << " coin, " << c.slotExp << " of " << c.expUp;
  }
}

TEST_F(EquipPageFigures, TheSuccessRateAddsTheScrollsBonusUpToAHundred) {
  const auto bonus = [](const char* text) { return UIUtility::setTextColor(text, TextType::Condition); };
  // The rate counts in ten-thousandths, so 1250 is 12.5%, while the bonus is in whole percent. The
  // two stand side by side and are not added up: 5000 with 100 reads 50%+100%. A bonus of 0 leaves
  // out the plus sign too.
  EXPECT_EQ(EquipRealRefineUI::SuccessRateText(9000, 0), "90%");
  EXPECT_EQ(EquipRealRefineUI::SuccessRateText(1250, 0), "12.5%");
  EXPECT_EQ(EquipRealRefineUI::SuccessRateText(5000, 100), "50%+" + bonus("100%"));
  EXPECT_EQ(EquipRealRefineUI::SuccessRateText(3500, 25), "35%+" + bonus("25%"));

  struct Case {
    int scroll;
    const char* value;
    int bonus;
  };
  // The scroll's id decides whether its text counts: "150" is cut to 100 for 180104012 but gives 0
  // for 180104014. An empty text, or one that is no number, gives 0 as well.
  for (const Case c : {Case{180104010, "10", 10}, Case{180104012, "150", 100}, Case{180104014, "150", 0},
                       Case{180104011, "", 0}, Case{180104011, "lots", 0}}) {
    EXPECT_EQ(EquipRealRefineUI::ScrollBonus(c.scroll, c.value), c.bonus) << c.scroll << " " << c.value;
  }
}

TEST_F(EquipPageFigures, TheAutomaticRefineStopsLieInTheLevelsGroupOfFive) {
  struct Case {
    int level;
    List<int> lower, power;
    int target;
  };
  // Level 7 lies between 5 and 10, so 5 and 6 are below it, 8 to 10 above it, and 10 is the
  // target. A multiple of five opens the next group: 5 aims at 10 and not at itself. The level
  // itself is in neither list.
  for (const Case& c : {Case{7, {5, 6}, {8, 9, 10}, 10}, Case{0, {}, {1, 2, 3, 4, 5}, 5},
                        Case{5, {}, {6, 7, 8, 9, 10}, 10}, Case{9, {5, 6, 7, 8}, {10}, 10}}) {
    const auto stops = EquipAutoRefineUI::LevelsAround(c.level);
    EXPECT_EQ(stops.lower, c.lower) << c.level;
    EXPECT_EQ(stops.power, c.power) << c.level;
    EXPECT_EQ(stops.target, c.target) << c.level;
  }
}

TEST_F(EquipPageFigures, InheritingLosesTheTablesLevelsWithinTheTargetsCap) {
  // decLv is static, so the 2 set here outlives this test; a test that depends on the value must
  // set its own.
  EquipInheirtUI::decLv = 2;
  struct Case {
    int target, material, level;
  };
  // The result is the material's level less 2, held down to the target's cap. Level 9 gives 7 on
  // the iron sword but 4 on the capped one, 12 gives 10, and 5 gives 3, which no cap touches.
  for (const Case c : {Case{kIronSword, 9, 7}, Case{kIronSword, 12, 10}, Case{kCappedSword, 9, 4},
                       Case{kCappedSword, 6, 4}, Case{kCappedSword, 5, 3}}) {
    EXPECT_EQ(EquipInheirtUI::InheritedLevel(*Piece(c.target, 0), *Piece(kIronSword, c.material)), c.level)
        << c.target << " from " << c.material;
  }
  EXPECT_EQ(EquipRealRefineUI::RefineCap(*Piece(kIronSword, 0)), 10);
  EXPECT_EQ(EquipRealRefineUI::RefineCap(*Piece(kCappedSword, 0)), 4);
}

TEST_F(EquipPageFigures, TheMasterLevelIsTheLastReachedAndTheNextTheFirstAbove) {
  struct Case {
    int sum, current, next;
    bool reached;
  };
  // The master rows are 5, 10 and 20.
  for (const Case c : {Case{0, 5, 10, false}, Case{4, 5, 10, false}, Case{7, 5, 10, true}, Case{10, 10, 20, true},
                       Case{25, 20, 0, true}}) {
    // Sums 4 and 7 both give 5 and 10; reached tells whether the 5 is already earned or still the
    // goal. Past the last row, as with 25, next is 0.
    const auto levels = EquipstrengthenAddInfo::LevelsOf(c.sum);
    EXPECT_EQ(levels.current, c.current) << c.sum;
    EXPECT_EQ(levels.next, c.next) << c.sum;
    EXPECT_EQ(levels.reached, c.reached) << c.sum;
  }
}

// Level 10 gives 25 attack (worth 3 each) and 100 health (worth 0.2 each): the name and the worth of a bonus come from
// the same attribute row.
TEST_F(EquipPageFigures, AMasterBonusNamesItsAttributesAndTheirFightValue) {
  const auto bonus = [](const char* text) { return UIUtility::setTextColor(text, TextType::Condition); };
  // Level 10 is worth 25 × 3 + 100 × 0.2 = 95, and level 5 is worth 10 × 3 = 30. The flag colours
  // the numbers and leaves the names plain. Level 0 has no master row and gives no lines at all,
  // not even one for the fight power.
  EXPECT_EQ(EquipstrengthenAddInfo::BonusLines(10, true),
            (List<std::string>{"Fight power " + bonus("+95"), "Attack" + bonus("+25"), "Health" + bonus("+100")}));
  EXPECT_EQ(EquipstrengthenAddInfo::BonusLines(5, false), (List<std::string>{"Fight power +30", "Attack+10"}));
  EXPECT_TRUE(EquipstrengthenAddInfo::BonusLines(0, false).IsEmpty());
}

}  // namespace
}  // namespace kelm
