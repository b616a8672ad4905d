// The camp window's pages, the choice of a camp and the currency shop, played through the window against the sandbox.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Camp.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagItem.h"
#include "features/camp/CampMgr.h"
#include "features/camp/WinCampParam.h"
#include "features/camp/windows/CampHonorUI.h"
#include "features/camp/windows/CampSelectUI.h"
#include "features/camp/windows/CampUI.h"
#include "features/camp/windows/CampWinUI.h"
#include "features/trade/CurrencyWinParam.h"
#include "features/trade/shops/CampShopUI.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

SWEEP_WINDOW(CampSelect) { return nullptr; }

SWEEP_WINDOW(Camp) {
  Role().JoinCamp(1);
  return New<WinCampParam>();
}

SWEEP_WINDOW(CampShop) {
  const auto param = New<CurrencyWinParam>();
  param->shopType = 3;
  return param;
}

TEST(CampHonorSpans, OpenSpansShowAPlusAndClosedOnesATilde) {
  struct Case {
    int first, last;
    const char* shown;
  };
  for (const Case& test : {Case{1, 1, "1"}, Case{2, 10, "2~10"}, Case{51, -1, "51+"}, Case{0, 999, "0~999"},
                           Case{5000, -1, "5000+"}, Case{300, 300, "300"}}) {
    EXPECT_EQ(HonorLevelUI::SpanText(test.first, test.last), test.shown);
  }
}

TEST(CampShopRefresh, TheCountdownAimsAtTodaysHourUntilItHasPassed) {
  const DateTime day(2024, 5, 15);
  struct Case {
    DateTime now;
    DateTime target;
  };
  for (const Case& test :
       {Case{day.AddHours(4).AddSeconds(3599), day.AddHours(5)}, Case{day.AddHours(5), day.AddHours(5)},
        Case{day.AddHours(5).AddSeconds(1), day.AddDays(1).AddHours(5)}, Case{day, day.AddHours(5)},
        Case{day.AddHours(23), day.AddDays(1).AddHours(5)}}) {
    EXPECT_EQ(CampShopUI::RefreshMoment(test.now, 5), test.target) << test.now.ToString();
  }
}

class CampWindows : public InWorld {
 protected:
  void JoinDawn() {
    CampProtoInfo info;
    info.set_camp_id(1);
    CampMgr::Inst().CampInfoChangeNotify(info);
  }
};

// A change of camp carries no destiny: the window takes the last draw's, or keeps what it shows without one.
TEST_F(CampWindows, AChangeOfCampWithoutADrawLeavesTheRewards) {
  player.Open(WinID::CampSelect);
  server.Settle();
  const auto select = player.Window<CampSelectUI>(WinID::CampSelect);
  select->BindData(7803002);
  ASSERT_EQ(select->bagList.Count(), 2);
  const auto refresh = New<CampMgr::CampRetnObj>();
  refresh->type = CampMgr::CampRetnType::ChangeCamp;
  refresh->obj = std::string("no destiny");
  select->BindData(Any(refresh));
  EXPECT_EQ(select->bagList.Count(), 2);
  refresh->obj = 7803001;
  select->BindData(Any(refresh));
  EXPECT_EQ(select->bagList.Count(), 2);  // two draughts of five
  EXPECT_EQ(select->bagList[0]->num, 5);
  // Choosing left then right leaves one effect, the dusk's question, and a commit joins the dusk.
  player.Tap("Dawn");
  player.Tap("Cancel");
  player.Tap("Dusk");
  EXPECT_TRUE(player.Sees("Join the camp of the dusk?"));
  EXPECT_EQ(select->selectedIndex, 1);
  player.Tap("Join");
  EXPECT_EQ(server.Expect<Camp_JoinReq>().type(), 2);
}

TEST_F(CampWindows, TheWindowOpensOnTheHonorPageWithPageOneOnly) {
  JoinDawn();
  for (const int page : {0, 1, 2}) {
    const auto param = New<WinCampParam>();
    param->page = page;
    player.Open(WinID::Camp, param);
    server.Settle();
    const auto camp = player.Window<CampWinUI>(WinID::Camp)->camp;
    EXPECT_EQ(camp->honor->IsActiveSelf(), page == 1) << page;
    EXPECT_EQ(camp->mainPage->IsActiveSelf(), page != 1) << page;
    EXPECT_EQ(camp->pageGroup->SelectedIndex(), page == 1 ? 1 : 0) << page;
    player.Close(WinID::Camp);
  }
}

// The tab of the page that shows is the one drawn as chosen, however the page was reached.
TEST_F(CampWindows, TheShownPagesTabIsMarked) {
  JoinDawn();
  player.Open(WinID::Camp);
  server.Settle();
  const auto camp = player.Window<CampWinUI>(WinID::Camp)->camp;
  const auto tabs = camp->pageGroup->Toggles();
  ASSERT_EQ(tabs.Count(), 2);
  const auto marked = [&](int tab) { return tabs[tab]->GetNode()->FindChild("On")->IsActiveSelf(); };
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
  player.Tap("Honor");
  EXPECT_TRUE(camp->honor->IsActiveSelf());
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(0));
  camp->MainPageClick();
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
}

// The honor page's figures end on one line, whether or not a help button follows them.
TEST_F(CampWindows, TheHonorFiguresEndInLine) {
  JoinDawn();
  const auto param = New<WinCampParam>();
  param->page = 1;
  player.Open(WinID::Camp, param);
  server.Settle();
  const auto honor = player.Window<CampWinUI>(WinID::Camp)->camp->honor->GetComponent<CampHonorUI>();
  const float end = honor->militaryHonor->WorldBounds().Max().x;
  for (const auto& figure : {honor->killNum, honor->militaryCoin, honor->polularity}) {
    EXPECT_NEAR(figure->WorldBounds().Max().x, end, 0.5f) << figure->GetNode()->Name();
  }
}

TEST_F(CampWindows, RowsOfTheFirstThreeShowMedalsAndOthersAlternate) {
  JoinDawn();
  player.Open(WinID::Camp);
  server.Settle();
  const auto own = player.Window<CampWinUI>(WinID::Camp)->camp->campItem;
  const auto row = New<CampItem>();
  row->rank = 2;
  own->BindData(row, 4);
  EXPECT_TRUE(own->ranks[1]->IsActiveSelf());
  EXPECT_TRUE(own->bgList[1]->IsActiveSelf());  // a medal row lights its own background
  EXPECT_EQ(own->rank->GetText(), "");
  row->rank = 4;
  own->BindData(row, 4);  // the own row has four backgrounds: an even index takes the fourth
  EXPECT_TRUE(own->bgList[3]->IsActiveSelf());
  EXPECT_FALSE(own->ranks[1]->IsActiveSelf());
  EXPECT_EQ(own->rank->GetText(), "4");
  row->rank = 201;
  own->BindData(row, 1);
  EXPECT_EQ(own->rank->GetText(), "Not\nranked");  // outside the list, on two lines
}

// The notice's cooldown running out while the editor is open hides its count and offers publishing again.
TEST_F(CampWindows, TheNoticeEditorOffersPublishingOnceItsCooldownRunsOut) {
  Role().JoinCamp(1);
  JoinDawn();
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "campleader", {}), 0u);
  server.Settle();
  player.Open(WinID::Camp);
  server.Settle();
  Camp_PublishNoticeRsp cooling;
  cooling.set_notice_cd(static_cast<uint32_t>(GameData::Inst().CurTime()) + 3);
  CampMgr::Inst().CampPublishResponse(cooling);
  player.Tap("Edit");
  ASSERT_TRUE(player.Sees("Next notice in"));
  EXPECT_FALSE(player.CanTap("Publish"));
  LetTimePass(4);
  EXPECT_FALSE(player.Sees("Next notice in"));
  EXPECT_TRUE(player.CanTap("Publish"));
}

// Twice in a row: as many cells as entries, none stale.
TEST_F(CampWindows, TheDividendReusesItsCells) {
  JoinDawn();
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_KNIGHT, 7802004);
  server.Settle();
  const auto param = New<WinCampParam>();
  param->page = 1;
  player.Open(WinID::Camp, param);
  server.Settle();
  player.Tap("Dividend");
  const auto honor = player.Window<CampWinUI>(WinID::Camp)->camp->honor->GetComponent<CampHonorUI>();
  const auto bonus = honor->bonus;
  bonus->BindData();
  EXPECT_EQ(bonus->currencyItems.Count(), 1);
  EXPECT_EQ(bonus->items.Count(), 2);
  EXPECT_EQ(bonus->currencyItems[0]->currencyNum->GetText(), "5,000");
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_KNIGHT, 7802001);  // gold only
  server.Settle();
  bonus->BindData();
  EXPECT_EQ(bonus->items.Count(), 2);
  EXPECT_FALSE(bonus->items[0]->IsActiveSelf());
  EXPECT_TRUE(bonus->currencyItems[0]->IsActiveSelf());
  EXPECT_EQ(bonus->currencyItems[0]->currencyNum->GetText(), "500");
}

// A tab asks for its ranking once: pressing the chosen one again sends nothing. The own row takes its rank from the
// row of the list that bears its name, and without one shows that it is not ranked.
TEST_F(CampWindows, TheChosenTabAsksNothingAndTheOwnRowTakesItsRankFromTheList) {
  JoinDawn();
  player.Open(WinID::Camp);
  server.Settle();
  player.Settle();
  server.ForgetRequests();
  player.Tap("Level");
  server.Settle();
  EXPECT_EQ(server.Unexpected<Camp_RankInfoReq>(), 0);
  player.Tap("Fight force");
  EXPECT_EQ(server.Expect<Camp_RankInfoReq>().rank_type(), 2);
  server.Settle();
  player.Tap("Fight force");
  server.Settle();
  EXPECT_EQ(server.Unexpected<Camp_RankInfoReq>(), 0);

  const auto page = player.Window<CampWinUI>(WinID::Camp)->camp;
  auto& list = CampMgr::Inst().GetCurrentLibrary(static_cast<int>(CampMgr::Inst().CampRank()))->mList;
  list.Clear();
  for (const char* name : {"Aurel Dane", "Sera Lumen", "Oskar Vane"}) {
    const auto row = list.Add(New<CampItem>());
    row->name = name;
    row->rank = static_cast<uint32_t>(list.Count());
  }
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_OFFICIAL, 7801004);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 27);
  server.Settle();
  const std::string ownName = CampMgr::Inst().MyselfItem()->name;
  const std::string stranger = list[2]->name;
  list[2]->name = ownName;
  page->BindData();
  EXPECT_EQ(CampMgr::Inst().MyselfItem()->rank, 3u);
  EXPECT_EQ(page->campItem->level->GetText(), "27");  // the own row shows the player's level and office
  EXPECT_EQ(page->campItem->officer->GetText(), "Judge");
  list[2]->name = stranger;
  page->BindData();
  EXPECT_EQ(CampMgr::Inst().MyselfItem()->rank, 201u);
  EXPECT_EQ(page->campItem->rank->GetText(), "Not\nranked");
}

TEST_F(CampWindows, TheMainAndHonorPagesFitASmallScreen) {
  JoinDawn();
  const OffScreen small(854, 480);
  for (const int page : {0, 1}) {
    const auto param = New<WinCampParam>();
    param->page = page;
    player.Open(WinID::Camp, param);
    server.Settle();
    Photograph(page == 0 ? "camp-854" : "camp-honor-854");
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty()) << page;
    player.Close(WinID::Camp);
  }
}

}  // namespace
}  // namespace kelm
