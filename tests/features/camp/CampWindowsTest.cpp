// The camp window's pages, the choice of a camp and the currency shop, played through the window against the sandbox.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Camp.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/camp/CampMgr.h"
#include "features/camp/WinCampParam.h"
#include "features/camp/windows/CampHonorUI.h"
#include "features/camp/windows/CampRedControl.h"
#include "features/camp/windows/CampSelectUI.h"
#include "features/camp/windows/CampTipsUI.h"
#include "features/camp/windows/CampUI.h"
#include "features/camp/windows/CampWinUI.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/trade/CurrencyWinParam.h"
#include "features/trade/shops/CampShopUI.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"
#include "protocol/Social.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

using testing::IsSupersetOf;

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

// A role that joins a camp has its first dividend waiting: the camp window that the join opens shows the honor tab's
// red dot.
TEST_F(CampWindows, ANewMemberFindsTheDividendsDotLit) {
  player.Open(WinID::CampSelect);
  server.Settle();
  player.Tap("Dawn");
  player.Tap("Join");
  server.Settle();
  player.Settle();
  ASSERT_EQ(CampMgr::Inst().CampID(), 1);
  ASSERT_TRUE(player.Shows(WinID::Camp));
  const Ref<CampRedControl> tabDot =
      player.Window<CampWinUI>(WinID::Camp)->GetNode()->GetComponentInChildren<CampRedControl>();
  ASSERT_TRUE(tabDot);
  EXPECT_TRUE(tabDot->redObject->IsActiveSelf());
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
  player.Tap("Honour");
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
  // The edges: the first and the third wear medals, the last place of the list its number.
  for (const uint32_t place : {1u, 3u}) {
    row->rank = place;
    own->BindData(row, 1);
    EXPECT_TRUE(own->ranks[place - 1]->IsActiveSelf()) << place;
    EXPECT_TRUE(own->bgList[place - 1]->IsActiveSelf()) << place;
    EXPECT_EQ(own->rank->GetText(), "") << place;
  }
  row->rank = 200;
  own->BindData(row, 1);
  EXPECT_EQ(own->rank->GetText(), "200");
  EXPECT_FALSE(own->bgList[2]->IsActiveSelf());
  EXPECT_TRUE(own->bgList[3]->IsActiveSelf());

  // The list's rows have a fifth background: rows below the medals alternate between the fourth and the fifth.
  auto& list = CampMgr::Inst().LevelLibrary()->mList;
  list.Clear();
  for (int i = 0; i < 6; ++i) list.Add(New<CampItem>())->rank = static_cast<uint32_t>(i + 1);
  const auto page = player.Window<CampWinUI>(WinID::Camp)->camp;
  page->BindData();
  player.Settle();
  for (int index = 3; index < 5; ++index) {
    const auto cell = page->container->CellAt<CampItemData>(index);
    ASSERT_TRUE(cell) << index;
    EXPECT_EQ(cell->bgList[4]->IsActiveSelf(), index % 2 == 0) << index;
    EXPECT_EQ(cell->bgList[3]->IsActiveSelf(), index % 2 != 0) << index;
    EXPECT_EQ(cell->rank->GetText(), std::to_string(index + 1));
  }
}

// The notice's cooldown running out while the editor is open hides its count and offers publishing again.
// A camp's notice is what its leader typed, and reads as typed: its brackets colour nothing, as in chat.
TEST_F(CampWindows, TheNoticeReadsAsTyped) {
  constexpr char kTyped[] = "Muster at [the ford] [ff0000]dusk[-]";
  Role().JoinCamp(1);
  CampProtoInfo info;
  info.set_camp_id(1);
  CampMgr::Inst().CampInfoChangeNotify(info);
  player.Open(WinID::Camp);
  server.Settle();
  player.Settle();
  Camp_BroadNoticeRsp notice;
  notice.set_notice(kTyped);
  CampMgr::Inst().CampBroadNotice(notice);
  const Ref<sp2dUILabel> shown = player.Window<CampWinUI>(WinID::Camp)->camp->notify;
  EXPECT_EQ(shown->GetText(), kTyped);
  EXPECT_FALSE(shown->SupportEncoding()) << "the notice takes colours from the keyboard";
}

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
  // Whether the Publish button is drawn grey.
  const auto greyed = [&] {
    const Ref<Node> button = player.Window<CampWinUI>(WinID::Camp)->camp->notifySendButton->GetNode();
    for (const auto& sprite : button->GetComponentsInChildren<Sprite>(Inactive::Include)) {
      if (sprite->Definition() && sprite->IsGrey()) return true;
    }
    return false;
  };
  EXPECT_TRUE(greyed());
  LetTimePass(1.5f);
  EXPECT_TRUE(player.Sees("Next notice in")) << "three seconds of cooldown are not over after one and a half";
  LetTimePass(2.5f);
  EXPECT_FALSE(player.Sees("Next notice in"));
  EXPECT_TRUE(player.CanTap("Publish"));
  EXPECT_FALSE(greyed()) << "a button that may be pressed looks it";
  // Typing cleans what could break the markup, and warns past the widest that may be typed.
  player.Type("notifyInput", "Hold [the] fords");
  EXPECT_EQ(player.Window<CampWinUI>(WinID::Camp)->camp->notifyInput->GetText(), "Hold the fords");
  EXPECT_EQ(player.Alert(), "");
  player.Type("notifyInput", std::string(101, 'a'));
  EXPECT_EQ(player.Alert(), "That is too long.");
  // Cancelling forgets what was typed.
  player.Tap("Cancel");
  EXPECT_FALSE(player.Sees("Publishing costs"));
  player.Tap("Edit");
  EXPECT_EQ(player.Window<CampWinUI>(WinID::Camp)->camp->notifyInput->GetText(), "");
  EXPECT_THAT(player.Texts(WinID::Camp), testing::Contains("20"));  // the diamonds that publishing costs
}

// A member with neither office nor peerage reads "None" for both, and the dividend says there is nothing to take.
TEST_F(CampWindows, AMemberWithoutPeerageSeesNoneAndNoDividend) {
  JoinDawn();
  const auto param = New<WinCampParam>();
  param->page = 1;
  player.Open(WinID::Camp, param);
  server.Settle();
  const auto honor = player.Window<CampWinUI>(WinID::Camp)->camp->honor->GetComponent<CampHonorUI>();
  EXPECT_EQ(honor->officer->GetText(), "None");
  EXPECT_EQ(honor->peerage->GetText(), "None");
  player.Tap("Dividend");
  EXPECT_TRUE(honor->bonus->empty->IsActiveSelf());
  EXPECT_EQ(honor->bonus->emptyContentTxt->GetText(), "Your peerage earns no dividend.");
  EXPECT_FALSE(honor->bonus->reward->IsActiveSelf()) << "no coin and no Take for a dividend there is not";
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
  // Coins are counted in copper, and named in the coin they pay.
  EXPECT_EQ(bonus->currencyItems[0]->currencyNum->GetText(), "50 silver");
  EXPECT_EQ(bonus->currencyItems[0]->currencyIcon->SpriteName(), "coin_silver");
  EXPECT_FALSE(bonus->item->IsActiveSelf()) << "the templates stay hidden";
  EXPECT_FALSE(bonus->currencyItem->IsActiveSelf());
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_KNIGHT, 7802001);  // gold only
  server.Settle();
  bonus->BindData();
  EXPECT_EQ(bonus->items.Count(), 2);
  EXPECT_FALSE(bonus->items[0]->IsActiveSelf());
  EXPECT_TRUE(bonus->currencyItems[0]->IsActiveSelf());
  EXPECT_EQ(bonus->currencyItems[0]->currencyNum->GetText(), "5 silver");
  player.Tap(bonus->GetNode()->FindInTree("Close"));
  EXPECT_FALSE(bonus->IsActiveSelf());
  EXPECT_EQ(server.Unexpected<Camp_DividendReq>(), 0);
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
  player.Tap("Fight power");
  EXPECT_EQ(server.Expect<Camp_RankInfoReq>().rank_type(), 2);
  server.Settle();
  player.Tap("Fight power");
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
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, 4321);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_KNIGHT, 7802005);
  server.Settle();
  const std::string ownName = CampMgr::Inst().MyselfItem()->name;
  const std::string stranger = list[2]->name;
  list[2]->name = ownName;
  page->BindData();
  EXPECT_EQ(CampMgr::Inst().MyselfItem()->rank, 3u);
  EXPECT_EQ(page->campItem->level->GetText(), "27");  // the own row shows the player's level and office
  EXPECT_EQ(page->campItem->officer->GetText(), "Judge");
  EXPECT_EQ(page->campItem->fightforce->GetText(), "4321");
  EXPECT_EQ(page->campItem->peerage->GetText(), "Baron");
  list[2]->name = stranger;
  page->BindData();
  EXPECT_EQ(CampMgr::Inst().MyselfItem()->rank, 201u);
  EXPECT_EQ(page->campItem->rank->GetText(), "Not\nranked");
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::Camp));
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

// Each camp's page wears its own emblem, icon, effect and leader's title; the leader's name is the server's, or the
// leader NPC's while it names none, and only a named leader can be viewed, and only the leader edits the notice.
TEST_F(CampWindows, EachCampsPageWearsItsOwnLooksAndTheNoticeIsTheLeaders) {
  struct Case {
    int camp;
    const char* name;
    const char* title;
    const char* emblem;
    const char* icon;
    const char* effect;
    const char* npc;
  };
  for (const Case& test : {Case{1, "Dawn", "Leader of the Dawn", "UI/Texture/zhenying_guangmhz", "zhenying_guangyao",
                                "efx120002_1", "Aurelian"},
                           Case{2, "Dusk", "Leader of the Dusk", "UI/Texture/zhenying_heiazyhz", "zhenying_anye",
                                "efx120002_2", "Morwen"}}) {
    Role().JoinCamp(test.camp);
    CampProtoInfo info;
    info.set_camp_id(test.camp);
    CampMgr::Inst().CampInfoChangeNotify(info);
    player.Open(WinID::Camp);
    server.Settle();
    player.Settle();
    const auto page = player.Window<CampWinUI>(WinID::Camp)->camp;
    EXPECT_EQ(page->campName->GetText(), test.name);
    EXPECT_EQ(page->bossTitle->GetText(), test.title);
    EXPECT_EQ(page->pic->loadPath, test.emblem);
    EXPECT_EQ(page->campIcon->SpriteName(), test.icon);
    ASSERT_TRUE(page->effect) << test.name;
    EXPECT_EQ(page->effect->m_path, test.effect);

    // No leader named: the NPC's name, nothing to view; a notice broadcast shows at once.
    CampMgr::Inst().CampInfoChangeNotify(info);
    Camp_BroadNoticeRsp notice;
    notice.set_notice(std::string("Hold the ") + test.name);
    CampMgr::Inst().CampBroadNotice(notice);
    EXPECT_EQ(page->notify->GetText(), notice.notice());
    EXPECT_EQ(page->bossName->GetText(), test.npc);
    EXPECT_FALSE(page->viewBtn->IsActiveSelf());
    EXPECT_FALSE(page->notifyButton->IsActiveSelf());
    // Another leader: viewed, not edited. The player leads: both.
    info.set_leader_name("Someone Else");
    CampMgr::Inst().CampInfoChangeNotify(info);
    CampMgr::Inst().CampBroadNotice(notice);
    EXPECT_EQ(page->bossName->GetText(), "Someone Else");
    EXPECT_TRUE(page->viewBtn->IsActiveSelf());
    EXPECT_FALSE(page->notifyButton->IsActiveSelf());
    info.set_leader_name(GameData::playerProperty()->name);
    CampMgr::Inst().CampInfoChangeNotify(info);
    CampMgr::Inst().CampBroadNotice(notice);
    EXPECT_TRUE(page->notifyButton->IsActiveSelf());
    // However often the page is drawn, one effect plays.
    RunSeconds(0.1f);
    int effects = 0;
    for (const Ref<Node>& child : page->effectTrans->Children()) effects += child->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(effects, 1) << test.name;
    // The honor page wears the camp's banner.
    player.Tap("HonorTab");
    EXPECT_EQ(page->honor->GetComponent<CampHonorUI>()->pic->loadPath,
              test.camp == 1 ? "UI/Texture/zhenying_guangmqz" : "UI/Texture/zhenying_heiaqz");
    player.Close(WinID::Camp);
  }
}

// Each ranking tab asks for its own list and is drawn as chosen; a row shows the player's figures and names, and the
// tab chosen last is drawn plain again when the window hides.
TEST_F(CampWindows, EachTabAsksForItsRankingAndARowShowsItsFigures) {
  Role().JoinCamp(1);
  JoinDawn();
  player.Open(WinID::Camp);
  server.Settle();
  player.Settle();
  server.ForgetRequests();
  const auto page = player.Window<CampWinUI>(WinID::Camp)->camp;
  struct Tab {
    const char* text;
    int type;
    Ref<Sprite> plain, chosen;
  };
  const Tab tabs[] = {{"Fight power", 2, page->fightForcebg, page->fightForceSelbg},
                      {"Offices", 3, page->officerbg, page->officerSelbg},
                      {"Peerages", 4, page->peeragebg, page->peerageSelbg},
                      {"Level", 1, page->levelbg, page->levelSelbg}};
  const Tab* before = &tabs[3];
  for (const Tab& tab : tabs) {
    player.Tap(tab.text);
    EXPECT_EQ(server.Expect<Camp_RankInfoReq>().rank_type(), tab.type) << tab.text;
    server.Settle();
    player.Settle();
    EXPECT_FALSE(tab.plain->IsActiveSelf()) << tab.text;
    EXPECT_TRUE(tab.chosen->IsActiveSelf()) << tab.text;
    if (tab.type == 3) {
      // The camp's four holders of an office, the highest first; the player holds none.
      std::vector<std::pair<std::string, std::string>> offices;
      for (int i = 0; i < 5; ++i) {
        if (const auto cell = page->container->CellAt<CampItemData>(i); cell && cell->GetNode()->IsActiveSelf())
          offices.emplace_back(cell->nick->GetText(), cell->officer->GetText());
      }
      EXPECT_THAT(offices, testing::ElementsAre(
                               testing::Pair("Aurelian", "Pontifex"), testing::Pair("Sera Lumen", "Cardinal"),
                               testing::Pair("Edric Vale", "Holy Custodian"), testing::Pair("Mira Solenne", "Judge")));
    }
    if (tab.type == 4) {
      // The camp's members by peerage, the highest first: each holds the peerage of its place in the camp's list.
      std::vector<std::pair<std::string, std::string>> peerages;
      for (int i = 0; i < 4; ++i) {
        if (const auto cell = page->container->CellAt<CampItemData>(i); cell && cell->GetNode()->IsActiveSelf())
          peerages.emplace_back(cell->nick->GetText(), cell->peerage->GetText());
      }
      EXPECT_THAT(peerages,
                  testing::ElementsAre(testing::Pair("Aurelian", "Grand Duke"), testing::Pair("Sera Lumen", "Duke"),
                                       testing::Pair("Edric Vale", "Marquis"), testing::Pair("Mira Solenne", "Earl")));
    }
    if (before != &tab) {
      EXPECT_TRUE(before->plain->IsActiveSelf()) << before->text;
      EXPECT_FALSE(before->chosen->IsActiveSelf()) << before->text;
    }
    before = &tab;
  }

  Camp_RankInfoRsp ranking;
  ranking.set_retcode(0);
  ranking.set_rank_type(1);
  CampProtoRankInfo& row = ranking.info().Emplace();
  row.set_charid(77);
  row.set_name("Oskar Vane");
  row.set_level(42);
  row.set_fight(12345);
  row.set_official(7801004);
  row.set_knight(7802004);
  CampMgr::Inst().CampRankingInfoResponse(ranking);
  player.Settle();
  const auto cell = page->container->CellAt<CampItemData>(0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->nick->GetText(), "Oskar Vane");
  EXPECT_EQ(cell->level->GetText(), "42");
  EXPECT_EQ(cell->fightforce->GetText(), "12345");
  EXPECT_EQ(cell->officer->GetText(), "Judge");
  EXPECT_EQ(cell->peerage->GetText(), "Baronet");
  EXPECT_TRUE(cell->ranks[0]->IsActiveSelf());
  EXPECT_EQ(CampMgr::Inst().LevelLibrary()->mList[0]->playerID, 77u);

  // The news of a change of camp draws the page anew.
  Camp_CampInfoRsp dusk;
  dusk.mutable_info().set_camp_id(2);
  CampMgr::Inst().CampInfoResponse(dusk);
  EXPECT_EQ(page->campName->GetText(), "Dawn");
  server.Mute<Camp_ChangeReq>();
  Camp_ChangeRsp changed;
  CampMgr::Inst().CampChangeResponse(changed);
  EXPECT_EQ(page->campName->GetText(), "Dusk");

  player.Tap("Offices");
  player.Close(WinID::Camp);
  EXPECT_TRUE(page->officerbg->IsActiveSelf());
  EXPECT_FALSE(page->officerSelbg->IsActiveSelf());
  // Opened again, the level ranking is the chosen tab.
  player.Open(WinID::Camp);
  server.Settle();
  player.Settle();
  EXPECT_EQ(page->group->SelectedIndex(), 0);
  EXPECT_TRUE(page->levelSelbg->IsActiveSelf());
  EXPECT_FALSE(page->levelbg->IsActiveSelf());
  server.ForgetRequests();
  player.Tap("Level");
  server.Settle();
  EXPECT_EQ(server.Unexpected<Camp_RankInfoReq>(), 0);
}

// Another player's row offers details, friendship and a chat; a friend is not offered again, nor a chat with one
// on the blacklist; the own row offers nothing.
TEST_F(CampWindows, ARowsMenuActsOnThatPlayer) {
  Role().JoinCamp(1);
  JoinDawn();
  player.Open(WinID::Camp);
  server.Settle();
  player.Settle();
  const auto page = player.Window<CampWinUI>(WinID::Camp)->camp;
  auto& list = CampMgr::Inst().LevelLibrary()->mList;
  list.Clear();
  for (const char* name : {"Aurel Dane", "Sera Lumen"}) {
    const auto row = list.Add(New<CampItem>());
    row->name = name;
    row->rank = static_cast<uint32_t>(list.Count());
    row->playerID = 900 + list.Count();
  }
  list[1]->playerID = GameData::playerProperty()->id;
  page->BindData();
  player.Settle();
  server.ForgetRequests();

  player.Tap("Aurel Dane");
  ASSERT_TRUE(player.Sees("Details"));
  const auto chosen = [&](int index) {
    return page->container->CellAt<CampItemData>(index)->GetNode()->FindChild("sel")->IsActiveSelf();
  };
  EXPECT_TRUE(chosen(0));
  EXPECT_FALSE(chosen(1));
  player.Tap("Details");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Query));
  EXPECT_EQ(server.Expect<CWCharacterDetailReq>().charID(), 901u);
  player.Close(WinID::Query);

  player.Tap("Sera Lumen");  // the player's own row
  EXPECT_FALSE(player.Sees("Details"));
  EXPECT_FALSE(chosen(0));
  EXPECT_TRUE(chosen(1));
  player.Tap("Aurel Dane");
  player.Tap("Add friend");
  const auto friendship = server.Expect<CWApplyRelationReq>();
  EXPECT_EQ(friendship.playerId(), 901u);
  EXPECT_EQ(friendship.groupIndex(), static_cast<uint32_t>(SocialGroupType::Friend));
  server.Settle();
  player.Settle();

  player.Tap("Sera Lumen");
  player.Tap("Aurel Dane");
  player.Tap("Chat");
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Social));
  player.Close(WinID::Social);

  // A friend is not offered as one again; one on the blacklist is offered no chat.
  const auto aurel = New<SocialItem>();
  aurel->actorID = 901;
  aurel->name = "Aurel Dane";
  SocialMgr::Inst().FriendLibrary()->AddItem(aurel);
  player.Tap("Sera Lumen").Tap("Aurel Dane");
  EXPECT_TRUE(player.Sees("Details"));
  EXPECT_FALSE(player.Sees("Add friend"));
  EXPECT_TRUE(player.Sees("Chat"));
  SocialMgr::Inst().FriendLibrary()->ClearAll();
  SocialMgr::Inst().BlacklistLibrary()->AddItem(aurel);
  player.Tap("Sera Lumen").Tap("Aurel Dane");
  EXPECT_TRUE(player.Sees("Add friend"));
  EXPECT_FALSE(player.Sees("Chat"));
}

// The choice by hand shows the chosen camp's picture and effect with its question; a cancel, like closing the window,
// puts the question away; the middle box draws destiny again.
TEST_F(CampWindows, AChoiceByHandShowsThatCampAndACancelPutsItAway) {
  server.Mute<Camp_DestinyIdReq>();
  player.Open(WinID::CampSelect);
  server.Expect<Camp_DestinyIdReq>();  // destiny draws as the window opens
  // The draw's answer sounds.
  Camp_DestinyIdRsp drawn;
  drawn.set_destinyId(7803001);
  drawn.set_campId(1);
  CampMgr::Inst().SelectCampResponse(drawn);
  bool sounding = false;
  for (const Ref<AudioChannel>& channel : AudioMgr::Inst().group(AudioMgr::Type0_ui)._list) {
    sounding = sounding || (channel && channel->GetNode()->Name() == "Audio/camp_destiny");
  }
  EXPECT_TRUE(sounding);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("The camp of the dusk walks the night roads"));
  const auto select = player.Window<CampSelectUI>(WinID::CampSelect);
  struct Case {
    const char* box;
    const char* question;
    const char* picture;
    const char* effect;
  };
  for (const Case& test : {Case{"Dawn", "Join the camp of the dawn?", "UI/Texture/zhenying_guangmhz", "efx120002_1"},
                           Case{"Dusk", "Join the camp of the dusk?", "UI/Texture/zhenying_heiazyhz", "efx120002_2"}}) {
    player.Tap(test.box);
    EXPECT_TRUE(player.Sees(test.question)) << test.box;
    EXPECT_EQ(select->selectPic->loadPath, test.picture);
    ASSERT_TRUE(select->effect);
    EXPECT_EQ(select->effect->m_path, test.effect);
    player.Tap("Cancel");
    EXPECT_FALSE(player.Sees(test.question)) << test.box;
  }
  player.Tap("Dusk");
  const Ref<UIEffect> duskEffect = select->effect;
  ASSERT_TRUE(duskEffect);
  player.Close(WinID::CampSelect).Open(WinID::CampSelect);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Sees("Join the camp of the dusk?"));
  EXPECT_FALSE(duskEffect);  // the chosen camp's effect went with the window
  server.ForgetRequests();
  player.Tap("Draw again");
  server.Expect<Camp_DestinyIdReq>();
}

// The honor page's tables: the offices and the peerages of the player's camp with the player's own marked, the medals
// that each office gains and loses, the helps that open and close, and the camp's rankings of its own camp.
TEST_F(CampWindows, TheHonorPagesTablesMarkTheOwnPlaceAndItsRankingsAreTheCamps) {
  JoinDawn();
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_OFFICIAL, 7801004);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_KNIGHT, 7802004);
  server.Settle();
  const auto param = New<WinCampParam>();
  param->page = 1;
  player.Open(WinID::Camp, param);
  server.Settle();
  player.Settle();
  const auto honor = player.Window<CampWinUI>(WinID::Camp)->camp->honor->GetComponent<CampHonorUI>();
  EXPECT_EQ(honor->pic->loadPath, "UI/Texture/zhenying_guangmqz");
  // The figures follow the player's attributes while the page shows.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_KILLERS, 1234);
  server.Settle();
  player.Settle();
  EXPECT_EQ(honor->killNum->GetText(), "1,234");

  // Each table lists its camp's rows only, and marks the one that the player holds.
  struct Table {
    Ref<HonorLevelUI> panel;
    const char* own;
    std::vector<std::pair<std::string, std::string>> some;  // name and span
    int rows;
  };
  const Table tables[] = {
      {honor->officerLevel, "Judge", {{"Pontifex", "1"}, {"Judge", "11~30"}, {"Templar Knight", "31+"}}, 5},
      {honor->peerageLevel, "Baronet", {{"Civilian", "0~99"}, {"Baronet", "600~999"}, {"Grand Duke", "15000+"}}, 10},
  };
  for (const Table& table : tables) {
    table.panel == honor->officerLevel ? honor->OfficerClick() : honor->PeerageClick();
    player.Settle();
    ASSERT_TRUE(table.panel->IsActiveSelf());
    const auto cells = table.panel->GetNode()->GetComponentsInChildren<HonorLevelItemUI>();
    std::map<std::string, std::pair<std::string, bool>> shown;
    for (const Ref<HonorLevelItemUI>& cell : cells) {
      if (!cell->GetNode()->IsActiveInHierarchy()) continue;
      shown[cell->name->GetText()] = {cell->value->GetText(), cell->bgSel->IsActiveSelf()};
    }
    EXPECT_EQ(static_cast<int>(shown.size()), table.rows) << table.own;
    for (const auto& [name, span] : table.some) {
      ASSERT_TRUE(shown.contains(name)) << name;
      EXPECT_EQ(shown[name].first, span) << name;
      EXPECT_EQ(shown[name].second, name == table.own) << name;
    }
    player.Tap(table.panel->GetNode()->FindInTree("Close"));
    EXPECT_FALSE(table.panel->IsActiveSelf());
  }

  // The helps open and close again; the medal table lists the offices with what each gains and loses.
  for (const auto& [open, panel] : {std::pair{&CampHonorUI::MilitaryHonorHelpClick, honor->militaryHonorHelp},
                                    std::pair{&CampHonorUI::MilitaryCoinHelpClick, honor->militaryCoinHelp},
                                    std::pair{&CampHonorUI::PolularityHelpClick, honor->polularityHelp}}) {
    ((*honor).*open)();
    player.Settle();
    EXPECT_TRUE(panel->IsActiveSelf()) << panel->Name();
    if (panel == honor->militaryHonorHelp) {
      EXPECT_THAT(player.Texts(), IsSupersetOf({"Holy Custodian", "Templar Knight", "50", "30"}));
      EXPECT_THAT(player.Texts(), testing::Not(testing::Contains("Witch King")));
    }
    player.Tap(panel->FindInTree("Close"));
    EXPECT_FALSE(panel->IsActiveSelf()) << panel->Name();
  }

  server.ForgetRequests();
  player.Tap("Popularity ranking");
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::Ranking));
  EXPECT_EQ(server.Expect<RankingListReq>().type(), enRankingListType::enRankingListType_LightKillPoint);
  player.Close(WinID::Ranking);
  player.Tap("Military ranking");
  server.Settle();
  EXPECT_EQ(server.Expect<RankingListReq>().type(), enRankingListType::enRankingListType_LightPrestige);
}

// Opening asks for the camp, its honor and the level ranking; the red dots of the honor tab and of the dividend follow
// the dividend's reminder; after a change of camp the new camp's introduction shows once, until it is put away.
TEST_F(CampWindows, OpeningAsksForTheCampAndItsDotsFollowTheDividend) {
  Role().JoinCamp(2);
  server.Mute<Camp_CampInfoReq>();
  CampProtoInfo info;
  info.set_camp_id(2);
  info.set_camp_change(1);
  CampMgr::Inst().CampInfoChangeNotify(info);
  server.Expect<Camp_CampInfoReq>();
  server.Expect<Camp_HonorInfoReq>();
  EXPECT_EQ(server.Expect<Camp_RankInfoReq>().rank_type(), 1);
  const auto window = player.Window<CampWinUI>(WinID::Camp);
  ASSERT_TRUE(window->campTips->IsActiveSelf());
  EXPECT_EQ(window->campTips->icon->loadPath, "UI/Texture/zhenying_heiazyhz");
  EXPECT_THAT(window->campTips->txt->GetText(), testing::HasSubstr("The camp of the dusk"));
  player.Tap("Onwards");
  EXPECT_FALSE(window->campTips->IsActiveSelf());
  player.Close(WinID::Camp);
  Role().JoinCamp(1);
  info.set_camp_id(1);
  CampMgr::Inst().CampInfoChangeNotify(info);
  ASSERT_TRUE(player.Window<CampWinUI>(WinID::Camp)->campTips->IsActiveSelf());
  EXPECT_EQ(window->campTips->icon->loadPath, "UI/Texture/zhenying_guangmhz");
  EXPECT_THAT(window->campTips->txt->GetText(), testing::HasSubstr("The camp of the dawn"));

  const auto dots = [&] {
    std::vector<bool> shown;
    for (const Ref<CampRedControl>& dot : window->GetNode()->GetComponentsInChildren<CampRedControl>()) {
      shown.push_back(dot->redObject->IsActiveSelf());
    }
    return shown;
  };
  player.Tap("HonorTab");
  CampMgr::Inst().SetHasShowBonus(true);
  EXPECT_EQ(dots(), std::vector<bool>({true, true}));
  CampMgr::Inst().SetHasShowBonus(false);
  EXPECT_EQ(dots(), std::vector<bool>({false, false}));
  // Shown anew, the dots read the reminder as it stands.
  player.Close(WinID::Camp);
  CampMgr::Inst().SetBonusFlag(false);
  const auto honorPage = New<WinCampParam>();
  honorPage->page = 1;
  player.Open(WinID::Camp, honorPage);
  EXPECT_EQ(dots(), std::vector<bool>({true, true}));
}

}  // namespace
}  // namespace kelm
