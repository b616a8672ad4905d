/*
 * Pins down how a kill value becomes a wanted level, and how that level is shown as a name, an
 * icon or a colour. The level and death tip tests first fill the shared wanted table through
 * ThreeLevels, since their expected results rest on its thresholds. The suffix and colour tests
 * pass their input directly and set up no rows.
 */
#include <gtest/gtest.h>

#include "config/ConfigMgr.h"
#include "config/tables/Pkmode.h"
#include "features/instances/WildReliveMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/instances/pk/windows/BindPkItem.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

// Strike values 0, 3 and 10, in this order, and a row of no level.
void ThreeLevels() {
  LoadSandboxTables();
  auto& wanted = ConfigMgr::Inst().PkmodePkWanted;
  // Clearing after the load leaves just the three rows below to decide the level.
  wanted.Clear();
  wanted.Put({.wantedId = 260200001, .wantedName = "Nobody", .strikeValue = 0});
  wanted.Put({.wantedId = 260200002, .wantedName = "Brawler-L1", .strikeValue = 3, .iconId = "brawler"});
  wanted.Put({.wantedId = 260200003, .wantedName = "Outlaw-L2", .strikeValue = 10, .iconId = "outlaw"});
}

TEST(PkRules, AWantedLevelBeginsAtItsStrikeValueAndTheFirstRowIsNone) {
  ThreeLevels();
  // The values sit on both sides of each threshold: 2 and 3, then 9 and 10. 400 shows that the
  // last level has no upper limit.
  const struct {
    uint32_t value;
    std::string level;
    std::string icon;
  } cases[] = {{0, "", ""},
               {2, "", ""},
               {3, "Brawler", "brawler"},
               {9, "Brawler", "brawler"},
               {10, "Outlaw", "outlaw"},
               {400, "Outlaw", "outlaw"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(UIPkMgr::GetWantedLevel(c.value), c.level);
    EXPECT_EQ(UIPkMgr::KillLevelIcon(c.value), c.icon);
  }
}

// The suffix is three characters, whatever their size in bytes; a name of no more than that has nothing left.
TEST(PkRules, TheSuffixIsCutByCharactersNotBytes) {
  EXPECT_EQ(UIPkMgr::ShortWantedName("Brawler-L1"), "Brawler");
  // Each star takes three bytes in UTF-8, so cutting three bytes would leave two stars behind.
  EXPECT_EQ(UIPkMgr::ShortWantedName("Räuber★★★"), "Räuber");
  EXPECT_EQ(UIPkMgr::ShortWantedName("恶人一级别"), "恶人");
  EXPECT_EQ(UIPkMgr::ShortWantedName("-L1"), "");
  EXPECT_EQ(UIPkMgr::ShortWantedName("L1"), "");
}

TEST(PkRules, TheDeathTipNamesTheLevelOrTheValueItself) {
  ThreeLevels();
  WildReliveMgr deaths;
  deaths.Init();
  // 2 is below the first real threshold of 3, so the number itself is returned as text. From there
  // on the full name is kept, suffix included, unlike in GetWantedLevel.
  EXPECT_EQ(deaths.GetKillValueLevelName(2), "2");
  EXPECT_EQ(deaths.GetKillValueLevelName(5), "Brawler-L1");
  EXPECT_EQ(deaths.GetKillValueLevelName(12), "Outlaw-L2");
}

TEST(PkRules, EachWantedLevelHasItsColourAndOnesPastTheTableTakeTheLast) {
  EXPECT_EQ(BindPkItem::ColorOf(260200001), "e3d325");
  EXPECT_EQ(BindPkItem::ColorOf(260200002), "e9b435");
  EXPECT_EQ(BindPkItem::ColorOf(260200005), "e41a1a");
  EXPECT_EQ(BindPkItem::ColorOf(260200006), "e41a1a") << "the first past the table";
  EXPECT_EQ(BindPkItem::ColorOf(260200009), "e41a1a");
  // An id far below the wanted ids gets the first colour, not the last.
  EXPECT_EQ(BindPkItem::ColorOf(7), "e3d325");
}

}  // namespace
}  // namespace kelm
