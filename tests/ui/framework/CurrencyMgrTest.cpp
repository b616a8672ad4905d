/*
 * Checks how a currency's type is turned into the amount the player holds, an icon and a name. The
 * fixture gives the player's attributes amounts that all differ, so a lookup that reads the wrong
 * source shows by its number. The first two tests read those amounts back through CurrencyMgr, the
 * third compares icons and names, and the last runs in the world and follows a currency cell's
 * plus to the window it opens.
 */
#include "ui/framework/currency/CurrencyMgr.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "features/camp/CampMgr.h"
#include "protocol/Attributes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/Tables.h"
#include "ui/framework/WinID.h"
#include "ui/framework/currency/TitleCurrencyUI.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using enum PlayerAttr;

class Currencies : public EngineTest {
 protected:
  Currencies() {
    LoadSandboxTables();
    const auto self = GameData::playerProperty();
    // This is 8589934597, which would read as 5 if it were cut to 32 bits on its way.
    self->SetAttr(P_GOLD, (1ULL << 33) + 5);
    self->SetAttr(P_DIAMOND_BIND, 2);
    self->SetAttr(P_DIAMOND, 3);
    self->SetAttr(P_CAMP_COIN, 4);
    self->SetAttr(P_ARENA_SCORE, 6);
    self->SetAttr(P_CAMP_PRESTIGE, 9);
    self->SetAttr(P_EMBLEM_ELITE, 10);
    // No case below expects this 88 back: type 8 has to give 0 although it is held.
    self->SetAttr(P_EXP, 88);
    self->canUseContri = 5;
  }
};

TEST_F(Currencies, EachIsReadFromItsSource) {
  const struct {
    int type;
    uint64_t held;
  } cases[] = {
      {0, 0},  {1, (1ULL << 33) + 5},       {2, 2}, {3, 3}, {4, 4},   {5, 5},
      {6, 6},  {7, 0} /* no trade goods */, {8, 0}, {9, 9}, {10, 10}, {11, 0},
      {-1, 0},
  };
  for (const auto& c : cases) {
    // The overload for a plain number and the one for the enum must agree, also for 11 and -1,
    // which give 0.
    EXPECT_EQ(CurrencyMgr::GetMoneyTypeNum(c.type), c.held) << c.type;
    EXPECT_EQ(CurrencyMgr::GetMoneyTypeNum(static_cast<CurrencyType>(c.type)), c.held) << c.type;
  }
}

TEST_F(Currencies, FollowTheirSourcesAtOnceAndANegativeHoldingIsNone) {
  GameData::playerProperty()->SetAttr(P_CAMP_COIN, 40);
  GameData::playerProperty()->SetAttr(P_CAMP_PRESTIGE, 90);
  EXPECT_EQ(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Camp), 40u);
  // The camp's own record must follow the same attribute, or its windows and the purse would show
  // different amounts.
  EXPECT_EQ(CampMgr::Inst().HonorInfo().militaryCoin, 40);
  EXPECT_EQ(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Prestige), 90u);

  GameData::playerProperty()->canUseContri = -5;
  // Amounts are compared as unsigned numbers, where an unchecked -5 would come out as a huge
  // holding.
  EXPECT_EQ(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Guild), 0u);
}

TEST_F(Currencies, IconsAndNames) {
  const struct {
    int type;
    const char* icon;
  } icons[] = {
      {0, ""},
      {1, ""},
      {2, "icon_bag_money_diamond_bind"},
      {3, "icon_bag_money_diamond"},
      {4, "icon_pk_money_military_exploit"},
      {5, "icon_guild_devote"},
      {6, "icon_arena_001"},
      {7, "icon_trade_coin"},
      {8, "icon_cp_prize_exp"},
      {9, "icon_pk_prestige"},
      {10, "icon_wenz_jinghua"},
      {11, ""},
      {-3, ""},
  };
  for (const auto& c : icons) {
    EXPECT_EQ(CurrencyMgr::GetCurrencyIconByType(c.type), c.icon) << c.type;
    // The second argument asks for the name with "1" at its end, and this holds without an icon
    // too: type 0 gives "1" alone.
    EXPECT_EQ(CurrencyMgr::GetCurrencyIconByType(static_cast<CurrencyType>(c.type), true), std::string(c.icon) + "1");
  }

  EXPECT_EQ(CurrencyMgr::GetmoneyTypeName(CurrencyType::Gold), "Coins");
  EXPECT_EQ(CurrencyMgr::GetmoneyTypeName(CurrencyType::Diamond), "Diamonds");
  EXPECT_EQ(CurrencyMgr::GetmoneyTypeName(CurrencyType::BindDiamond), "Bound diamonds");
  // Camp is expected to give the bare number of its type instead of a word.
  EXPECT_EQ(CurrencyMgr::GetmoneyTypeName(CurrencyType::Camp), "4");
}

// The purse's plus for diamonds opens the purchase window over the one it sits in.
TEST_F(InWorld, APursesPlusForDiamondsLeadsToThePurchasePage) {
  player.Open(WinID::Emblem);
  // The filter keeps a cell of a window that is not on show from being pressed.
  const auto cells = Scene::FindComponents<TitleCurrencyItemUI>().Where(
      [](const Ref<TitleCurrencyItemUI>& cell) { return cell->IsShown(); });
  ASSERT_FALSE(cells.IsEmpty());
  cells.First()->DiamondGOTO();
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::Purchase));
}

}  // namespace
}  // namespace kelm
