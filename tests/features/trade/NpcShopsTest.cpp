// The NPC shops, the society malls, the trade road's checks and the welfare mall, each against the sandbox.
#include <gmock/gmock.h>

#include <set>

#include "config/tables/Constant.h"
#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "core/events/GameEvent.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "features/trade/CurrencyWinParam.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/NpcShopWinParam.h"
#include "features/trade/SocietyMallWinParam.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/MallItem.h"
#include "features/trade/shops/CampShopUI.h"
#include "features/trade/shops/CurrencyShopUI.h"
#include "features/trade/shops/NpcMallUI.h"
#include "features/trade/shops/NpcShopInfoDescriptionUI.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "features/trade/shops/NpcShopUI.h"
#include "features/trade/society/AllSocietyMallInfoUI.h"
#include "features/trade/society/SocietMallInfoDescriptionUI.h"
#include "features/trade/society/SocietyMallUI.h"
#include "features/trade/welfare/WelfareMallUI.h"
#include "features/trade/windows/NpcTradeRoadDlgUI.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxTradeRoad.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/TitleCurrencyUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;

constexpr int kPotionSeller = 240160011;
constexpr int kSaltworks = 7900201;
constexpr int kWeavers = 7900202;
constexpr int kSaltLedger = 7900101;
constexpr int kSeaSalt = 7900111;
constexpr int kSaltworksBuys = 7900301;   // the page where the player buys from the society
constexpr int kSaltworksSells = 7900302;  // and where it sells to it
constexpr int kCampRation = 180196001;
constexpr int kGuildToken = 180101003;  // stands in for the guild's tokens

SWEEP_WINDOW(NPCShop) {
  auto param = New<NpcShopWinParam>();
  param->m_npcId = kPotionSeller;
  param->m_Type = 1;
  return param;
}

SWEEP_WINDOW(SocietyShop) {
  auto param = New<SocietyMallWinParam>();
  param->m_npcId = kSaltworks;
  return param;
}

SWEEP_WINDOW(AllSocietyMallInfo) { return nullptr; }

SWEEP_WINDOW(WelfareMall) { return nullptr; }

List<int> Ids(const NpcShopMgr::PageRows& rows) {
  List<int> ids;
  for (const auto& row : rows) ids.Add(row->id);
  return ids;
}

class Shops : public InWorld {
 protected:
  void Settle() {
    server.Settle();
    player.Settle();
  }
  // Perrin's potion mall, on its first page.
  void OpenPotionMall() {
    auto param = New<NpcShopWinParam>();
    param->m_npcId = kPotionSeller;
    param->m_Type = 1;
    player.Open(WinID::NPCShop, param);
    Settle();
  }
  // The bag gains that many of an item.
  void Gain(int item, int count) {
    ItemProtoInfo gained;
    gained.set_item_id(item);
    gained.set_item_num(count);
    SandboxBag::Of(server).Gain(server, gained);
  }
  // The Saltworks Society's window, opened on its buy page.
  Ref<SocietyMallUI> OpenSaltworks() {
    auto param = New<SocietyMallWinParam>();
    param->m_npcId = kSaltworks;
    player.Open(WinID::SocietyShop, param);
    Settle();
    return player.Window<SocietyMallUI>(WinID::SocietyShop);
  }
  // Trade goods with that fund, whose maximum is the ledger's 5000.
  void Carry(int64_t fund) {
    ItemProtoInfo goods;
    goods.set_item_id(kSaltLedger);
    goods.set_item_num(1);
    goods.set_fund(static_cast<int32_t>(fund));
    SandboxBag::Of(server).Gain(server, goods);
    Settle();
  }
};

TEST_F(Shops, EachNpcHasThePagesThatNameItOncePerMentionInTableOrder) {
  ConfigMgr::Inst().MallMalltype.Put({.id = 7990001, .groupType = 3, .groupParam = "7990100; 7990100"});
  ConfigMgr::Inst().MallMalltype.Put({.id = 7990002, .groupType = 5, .groupParam = ";;x;7990100"});
  ConfigMgr::Inst().MallMalltype.Put({.id = 7990003, .groupType = 4, .groupParam = ""});
  NpcShopMgr& shops = NpcShopMgr::Inst();
  EXPECT_THAT(Ids(shops.PagesOf(7990100)), ElementsAre(7990001, 7990001, 7990002));
  EXPECT_THAT(Ids(shops.PagesOf(kSaltworks)), ElementsAre(7900301, 7900302));
  EXPECT_TRUE(shops.PagesOf(0).IsEmpty());
  EXPECT_FALSE(shops.PageAt(kSaltworks, 2));
  // One list for every caller: the second call's rows replace the first's.
  const auto& buyPages = shops.GetMallListByType(4);
  EXPECT_THAT(Ids(buyPages), ElementsAre(7900301, 7900303, 7990003));
  shops.GetMallListByType(5);
  EXPECT_THAT(Ids(buyPages), ElementsAre(7900302, 7900304, 7990002));
  // Only a buy page makes an NPC a trade shop.
  EXPECT_TRUE(TradeRoadMgr::Inst().VerifyNPCIsTrade(kSaltworks));
  EXPECT_FALSE(TradeRoadMgr::Inst().VerifyNPCIsTrade(7990100));
  EXPECT_FALSE(TradeRoadMgr::Inst().VerifyNPCIsTrade(kPotionSeller));
}

TEST_F(Shops, TheTradeGoodsChecksFollowTheBag) {
  TradeRoadMgr& road = TradeRoadMgr::Inst();
  EXPECT_TRUE(road.VerifyGet());
  EXPECT_FALSE(road.VerifySubmit());
  EXPECT_EQ(road.GetTradeGold(), 0);
  EXPECT_FALSE(road.MissingFundIn(130100130));
  struct Case {
    int64_t fund;
    bool full;
    int64_t gold;     // at 10 a unit
    int64_t diamond;  // at 50 a diamond
  };
  for (const Case& c :
       {Case{0, false, 500, 100}, Case{4999, false, 0, 0}, Case{5000, true, 0, 0}, Case{95, false, 490, 98}}) {
    const auto place = SandboxTradeRoad::GoodsPlace(SandboxBag::Of(server));
    if (place) {
      SandboxTradeRoad::SetFund(server, *place, c.fund);
      Settle();
    } else {
      Carry(c.fund);
    }
    SCOPED_TRACE(c.fund);
    EXPECT_FALSE(road.VerifyGet());
    EXPECT_EQ(road.VerifySubmit(), c.full);
    EXPECT_EQ(road.GetTradeGold(), c.fund);
    EXPECT_EQ(road.MissingFundIn(130100130), c.gold);
    EXPECT_EQ(road.MissingFundIn(130100131), c.diamond);
  }
  // A rate of 0 costs nothing; no rate row leaves the whole missing fund.
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 130100130, .constantdata = 0});
  EXPECT_EQ(road.MissingFundIn(130100130), 0);
  EXPECT_EQ(road.MissingFundIn(7999999), 4905);
}

TEST_F(Shops, TheListOfTradeGoodsIsReadOnlyAfterTheBagChanges) {
  TradeRoadMgr& road = TradeRoadMgr::Inst();
  EXPECT_TRUE(road.VerifyGet());
  Carry(10);
  EXPECT_FALSE(road.VerifyGet());
  SandboxBag::Of(server).Empty(server, *SandboxTradeRoad::GoodsPlace(SandboxBag::Of(server)));
  Settle();
  EXPECT_TRUE(road.VerifyGet());
}

TEST_F(Shops, SocietyMaximumAffordsNothingAtNoPriceAndNeverWraps) {
  Carry(1000);
  auto param = New<SocietyMallWinParam>();
  param->m_npcId = kSaltworks;
  player.Open(WinID::SocietyShop, param);
  Settle();
  const auto panel = player.Window<SocietyMallUI>(WinID::SocietyShop)->m_mallInfo;
  struct Case {
    int price;
    int goodsAmount;
    int moneyType;
    uint32_t gold;
    int expected;
  };
  int id = 7990101;
  for (const Case& c : {Case{0, 0, 1, 100, 0}, Case{0, 50, 1, 100, 1}, Case{40, 0, 7, 0, 25}, Case{40, 50, 1, 0, 1},
                        Case{1, 0, 1, 4'000'000'000u, 99}, Case{3, 10, 1, 4'000'000'000u, 10}}) {
    ConfigMgr::Inst().MallMall.Put({.id = id,
                                    .itemID = 180101001,
                                    .mallType = 7900301,
                                    .moneyType = c.moneyType,
                                    .price = c.price,
                                    .goodsAmount = c.goodsAmount});
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, c.gold);
    Settle();
    auto offer = New<MallInfoItem>();
    offer->InitConfigData(ConfigMgr::GetMallMallCfg(id++));
    offer->amount = static_cast<uint32_t>(c.goodsAmount);
    panel->SetDescription(offer);
    SCOPED_TRACE(c.price);
    EXPECT_EQ(panel->MaxSocietyCount(), c.expected);
  }
}

// "+" is held to what the bag holds only where the society buys from the player, and a sale of goods that the bag
// does not hold is refused before anything is sent.
TEST_F(Shops, TheSocietyCountAndSaleFollowWhatTheBagHolds) {
  Carry(1000);
  auto param = New<SocietyMallWinParam>();
  param->m_npcId = kSaltworks;
  player.Open(WinID::SocietyShop, param);
  Settle();
  const auto panel = player.Window<SocietyMallUI>(WinID::SocietyShop)->m_mallInfo;
  const auto salt = [](int id, int page) {
    ConfigMgr::Inst().MallMall.Put({.id = id, .itemID = kSeaSalt, .mallType = page, .moneyType = 7, .price = 40});
    auto offer = New<MallInfoItem>();
    offer->InitConfigData(ConfigMgr::GetMallMallCfg(id));
    offer->amount = 50;
    return offer;
  };
  panel->SetDescription(salt(7990201, kSaltworksBuys));
  panel->OnclickAdd();
  EXPECT_EQ(panel->m_clickCount(), 2) << "buying is held by the stack, not by the bag";
  NpcShopMgr::Inst().set_CurSocietyMallType(1);
  panel->SetDescription(salt(7990202, kSaltworksSells));
  EXPECT_TRUE(panel->m_BagItemDescription->IsActiveSelf()) << "selling shows the held goods";
  EXPECT_FALSE(panel->main->IsActiveSelf());
  ASSERT_TRUE(panel->m_itemIcon->mItem);
  EXPECT_EQ(panel->m_itemIcon->mItem->id(), kSeaSalt);
  panel->OnclickAdd();
  EXPECT_EQ(panel->m_clickCount(), 1) << "the bag holds no salt";
  RunSeconds(0.6f);
  panel->OnClickSel();
  EXPECT_THAT(player.Alert(), HasSubstr("You may not give that many"));
  EXPECT_EQ(server.Unexpected<Mall_SellReq>(), 0);
}

// The society's window opens on its buy page whichever page it was left on, and its sale page lists the bag's goods
// in place of the society's offers.
TEST_F(Shops, TheSocietyWindowOpensOnItsBuyPageAndItsSalePageListsTheBag) {
  Carry(1000);
  auto param = New<SocietyMallWinParam>();
  param->m_npcId = kSaltworks;
  const auto shows = [&](std::string_view page) {
    const auto window = player.Window<SocietyMallUI>(WinID::SocietyShop);
    const bool sale = page == "sale";
    EXPECT_EQ(window->m_buttonGroup->SelectedIndex(), sale ? 1 : 0) << page;
    EXPECT_EQ(window->m_bagContainer->GetNode()->IsActiveSelf(), sale) << page;
    EXPECT_EQ(window->m_mallContainer->GetNode()->IsActiveSelf(), !sale) << page;
    // The bag holds none of what the society buys: the sale page says so, and the buy page does not.
    EXPECT_EQ(window->bagEmpty->GetNode()->IsActiveSelf(), sale) << page;
  };
  player.Open(WinID::SocietyShop, param);
  Settle();
  shows("buy");
  player.Tap("Sell goods");
  Settle();
  shows("sale");
  player.Close(WinID::SocietyShop);
  player.Open(WinID::SocietyShop, param);
  Settle();
  shows("buy");
}

// A price that the player pays turns red when the fund falls short of it; one that the society pays never does.
TEST_F(Shops, OnlyAPriceThePlayerPaysShowsAsShort) {
  constexpr int kHillWool = 7900112;
  Carry(30);  // short of the 40 a sack of salt costs, and of the 150 the society pays for a bale of wool
  Gain(kHillWool, 1);
  const auto window = OpenSaltworks();
  const auto price = [](const Ref<ItemContainer>& list) {
    const auto cells = list->GetNode()->GetComponentsInChildren<SocietyMallItem>();
    EXPECT_EQ(cells.Count(), 1);
    return cells.IsEmpty() ? std::string() : cells[0]->moneyItem->otherTxt->GetText();
  };
  EXPECT_EQ(price(window->m_mallContainer), UIUtility::setTextColor("40", TextType::NoCondition));
  player.Tap("Sell goods");
  Settle();
  EXPECT_EQ(price(window->m_bagContainer), "150");
}

// The sale page shows and offers as many of a good as the bag holds, however many the society's record says.
TEST_F(Shops, TheSalePageOffersWhatTheBagHolds) {
  constexpr int kHillWool = 7900112;
  Carry(1000);
  Gain(kHillWool, 3);
  const auto window = OpenSaltworks();
  player.Tap("Sell goods");
  Settle();
  ASSERT_EQ(window->m_datalist.Count(), 1);
  const auto panel = window->m_mallInfo;
  const auto cell = window->m_bagContainer->CellAt<SocietyMallItem>(0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->remainNum->GetText(), "3");
  for (int i = 0; i < 5; ++i) panel->OnclickAdd();
  EXPECT_EQ(panel->m_clickCount(), 3);
}

// When the good chosen last on the sale page leaves the bag, the choice goes back to the first good.
TEST_F(Shops, TheSalePageChoosesTheFirstGoodWhenTheChosenOneIsGone) {
  constexpr int kHillWool = 7900112;
  ConfigMgr::Inst().MallMall.Put(
      {.id = 7990403, .itemID = kSeaSalt, .mallType = kSaltworksSells, .moneyType = 7, .price = 30, .sellPrice = 30});
  UIMallMgr::Inst().ReadMallTypeConfig();
  Carry(1000);
  for (const int good : {kHillWool, kSeaSalt}) Gain(good, 2);
  Settle();
  const auto window = OpenSaltworks();
  player.Tap("Sell goods");
  Settle();
  ASSERT_EQ(window->m_datalist.Count(), 2);
  const auto second = window->m_bagContainer->CellAt<SocietyMallItem>(1);
  ASSERT_TRUE(second);
  const int chosen = second->m_Malldata->itemID();
  player.Tap(second->GetNode());
  Settle();
  ASSERT_EQ(window->m_curSel, 1);
  SandboxBag::Of(server).Take(server, static_cast<uint32_t>(chosen), 2);
  Settle();
  ASSERT_EQ(window->m_datalist.Count(), 1);
  const auto first = window->m_bagContainer->CellAt<SocietyMallItem>(0);
  ASSERT_TRUE(first);
  EXPECT_NE(first->m_Malldata->itemID(), chosen);
  EXPECT_TRUE(first->check->IsActiveSelf()) << "the good left is the one chosen";
}

// The mall's news also comes bare (an instance entered) and of kinds that no shop reads (an exploit update): every
// shop window takes both and goes on showing what it showed.
TEST_F(Shops, EveryShopTakesTheMallsNewsBareOrOfAnotherKind) {
  Carry(1000);
  auto potions = New<NpcShopWinParam>();
  potions->m_npcId = kPotionSeller;
  potions->m_Type = 1;
  auto pages = New<NpcShopWinParam1>();
  pages->npcID = kPotionSeller;
  auto society = New<SocietyMallWinParam>();
  society->m_npcId = kSaltworks;
  const std::pair<WinID, Ptr<IWinParam>> windows[] = {
      {WinID::NPCShop, potions},     {WinID::NPCShop, pages},
      {WinID::SocietyShop, society}, {WinID::AllSocietyMallInfo, nullptr},
      {WinID::WelfareMall, nullptr}, {WinID::Mall, nullptr}};
  for (const auto& [id, param] : windows) {
    player.Open(id, param);
    Settle();
    const auto before = player.Texts(id);
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event);
    auto exploit = New<UIMallMgr::MallRetnObj>();
    exploit->m_Type = UIMallMgr::MallRetnType::upExploit;
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event, exploit);
    Settle();
    EXPECT_TRUE(player.Shows(id)) << static_cast<int>(id);
    EXPECT_EQ(player.Texts(id), before) << static_cast<int>(id);
    player.Close(id);
  }
}

// An offer that the server closes leaves the welfare mall's list when the list is built again.
TEST_F(Shops, TheWelfareMallDropsAnOfferTheServerCloses) {
  player.Open(WinID::WelfareMall);
  Settle();
  const auto window = player.Window<WelfareMallUI>(WinID::WelfareMall);
  ASSERT_TRUE(player.Sees("Healing Draught"));
  constexpr int kHealingDraught = 180101001;
  const auto offer = window->m_showDataList->GetMallItemByItemID(kHealingDraught);
  ASSERT_TRUE(offer);
  Mall_Chang_Notify closed;
  closed.set_mall_id(static_cast<uint32_t>(offer->id));
  closed.set_operate_type(1);
  UIMallMgr::Inst().ReceiveMallUpdateData(closed);
  // The list is built again at the page's next news, as when its data comes.
  auto news = New<UIMallMgr::MallRetnObj>();
  news->m_Type = UIMallMgr::MallRetnType::refreshByMallType;
  news->obj = offer->mallType();
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event, news);
  Settle();
  EXPECT_FALSE(window->m_showDataList->GetMallItemByItemID(kHealingDraught));
}

// On an NPC's page where the player sells, the maximum is what the bag holds, and the sale sends it from its place.
TEST_F(Shops, AnNpcPageWhereThePlayerSellsTakesWhatTheBagHolds) {
  constexpr int kHealingDraught = 180101001;  // the sandbox's bag starts with 20
  OpenPotionMall();
  const auto panel = player.Window<NpcMallUI>(WinID::NPCShop)->m_BindMallData->npcShopinfoDescription;
  ConfigMgr::Inst().MallMalltype.Put({.id = 7990030,
                                      .tab = "Sell",
                                      .NumberShow = 1,
                                      .priority = 3,
                                      .groupType = TradeRules::kSocietySell,
                                      .groupParam = "240160011"});
  ConfigMgr::Inst().MallMall.Put(
      {.id = 7990031, .itemID = kHealingDraught, .mallType = 7990030, .moneyType = 1, .price = 5});
  auto offer = New<MallInfoItem>();
  offer->InitConfigData(ConfigMgr::GetMallMallCfg(7990031));
  panel->SetDescription(offer);
  EXPECT_EQ(panel->MaxShopCount(), 20);
  panel->OnclickMax();
  EXPECT_EQ(panel->m_clickCount(), 20);
  panel->OnClickSel();
  const auto sale = server.Expect<Mall_SellReq>();
  EXPECT_EQ(sale.mall_id(), 7990031u);
  EXPECT_EQ(sale.count(), 20u);
  EXPECT_EQ(sale.item_idx(),
            static_cast<int32_t>(BagMgr::Inst().GetBagItemFromID(kHealingDraught, ItemBindType::All)->gid));
}

TEST_F(Shops, TheWelfareConfirmationBuysOnlyTheOfferItAskedAbout) {
  player.Open(WinID::WelfareMall);
  Settle();
  const auto window = player.Window<WelfareMallUI>(WinID::WelfareMall);
  const auto panel = As<WelfareMallInfoUI>(Ref<Component>(window->infoDescription));
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->m_mallData);
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("Pay"));
  // The page shows another offer by the time the player pays.
  panel->SetDescription(UIMallMgr::Inst().GetMallInfoByID(7600902));
  player.Tap("Pay");
  Settle();
  EXPECT_EQ(server.Unexpected<Mall_BuyReq>(), 0);
  EXPECT_EQ(player.Alert(), "This is not the map you are following.");  // 100748, whose text another feature wrote
}

TEST_F(Shops, TheShopPagesOfAnNpcListTheirOffersAtTheirKindOfPrice) {
  Carry(1000);
  auto param = New<NpcShopWinParam1>();
  param->npcID = kWeavers;
  player.Open(WinID::NPCShop, param);
  Settle();
  const auto window = player.Window<NpcMallUI>(WinID::NPCShop);
  ASSERT_TRUE(window->m_shopUI->GetNode()->IsActiveSelf());
  EXPECT_FALSE(window->mallPart->IsActiveSelf());
  ASSERT_EQ(window->m_shopUI->datalist.Count(), 1);
  EXPECT_EQ(window->m_shopUI->datalist[0]->price(), 60);
  const auto panel = window->m_shopUI->GetNode()->GetComponentInChildren<NpcShopInfoDescriptionUI>(Inactive::Include);
  ASSERT_TRUE(panel);
  panel->SetDescription(window->m_shopUI->datalist[0]);
  EXPECT_TRUE(panel->mainShow->IsActiveSelf()) << "a page that sells shows the buying panel";
  EXPECT_FALSE(panel->otherShow->IsActiveSelf());
  player.Shot("npc-shop/shop-pages");
  // Choosing the tab shown again sends nothing.
  server.ForgetRequests();
  window->m_shopUI->ButtonClicked();
  EXPECT_EQ(server.Unexpected<Mall_AskData>(), 0);
  EXPECT_TRUE(window->m_shopUI->buttonGroup->GetNode()->IsActiveSelf());

  // The second page buys from the player: at what the society pays, as many as the bag holds.
  ItemProtoInfo salt;
  salt.set_item_id(kSeaSalt);
  salt.set_item_num(3);
  SandboxBag::Of(server).Gain(server, salt);
  Settle();
  player.Tap("Second page");
  EXPECT_EQ(server.Expect<Mall_AskData>().mall_type(), 7900304u);
  Settle();
  ASSERT_EQ(window->m_shopUI->datalist.Count(), 1);
  EXPECT_EQ(window->m_shopUI->datalist[0]->price(), 120);
  EXPECT_EQ(window->m_shopUI->datalist[0]->amount, 3u);
  const auto cells = window->m_shopUI->GetNode()->GetComponentsInChildren<NpcShopItem>();
  ASSERT_EQ(cells.Count(), 1);
  EXPECT_TRUE(cells[0]->remainObj->IsActiveInHierarchy());
  EXPECT_EQ(cells[0]->remainNum->GetText(), "3") << "the cell says how many the bag holds";
  panel->SetDescription(window->m_shopUI->datalist[0]);
  EXPECT_FALSE(panel->mainShow->IsActiveSelf());
  EXPECT_TRUE(panel->otherShow->IsActiveSelf()) << "a page that buys shows the selling panel";
}

TEST_F(Shops, TheTradeRoadRepliesFillTheKindsAndSayWhatWasPaid) {
  const auto open = [&](std::initializer_list<uint32_t> ids) {
    GCOpenRunBusinessRsp reply;
    for (const uint32_t id : ids) reply.businessId().Add(id);
    server.Push(reply);
    Settle();
  };
  open({7900101, 7900102});
  EXPECT_THAT(TradeRoadMgr::Inst().TradeType(), ElementsAre(7900101, 7900102));
  open({});
  EXPECT_TRUE(TradeRoadMgr::Inst().TradeType().IsEmpty());

  // The exchange's reply names the currency of the last exchange sent.
  Carry(100);
  server.Mute<CGExchangeRunBusinessReq>();
  TradeRoadMgr::Inst().ExchangeTradeRoadRequest(490, kSaltLedger, true);
  server.Push(GCExchangeRunBusinessRsp());
  Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("paid in gold"));
  TradeRoadMgr::Inst().ExchangeTradeRoadRequest(98, kSaltLedger, false);
  server.Push(GCExchangeRunBusinessRsp());
  Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("paid in diamonds"));

  // A refused hand-in shows its code's text and leaves the tracker running.
  TrackerMgr::Inst().StartTracker(TrackerType::Runbusiness);
  GCSubmitRunBusinessRsp refused;
  refused.set_ret(3303);
  server.Push(refused);
  Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("The fund is not full yet"));
  EXPECT_EQ(TrackerMgr::Inst().GetCurrentTrackerIndex(TrackerType::Runbusiness), 1);
}

TEST_F(Shops, TheStripShowsOnlyAtWendelAndAtMostItsButtons) {
  TradeRoadMgr::Inst().ReceiveTradeRoadRequest(kSaltLedger);
  Settle();
  const Ref<NPC> wendel = ActorMgr::Inst().GetNPCbyId(TradeRoadMgr::kTaskNpcID);
  ASSERT_TRUE(wendel);
  wendel->Selected(true);
  Await("Wendel's greeting", [&] { return player.Sees("The guild's trade roads are open"); });
  const Ref<NpcTradeRoadDlgUI> strip = NPCdlgUI::inst->m_tradeRoadDlgUI;
  ASSERT_TRUE(strip);
  // The road's page takes the greeting's place.
  player.Tap("Trade road");
  EXPECT_FALSE(strip->layer1->IsActiveSelf());
  EXPECT_TRUE(strip->layer2->IsActiveSelf());
  EXPECT_FALSE(strip->layer3->IsActiveSelf());

  // More kinds than buttons: the first four are shown.
  GCOpenRunBusinessRsp reply;
  for (uint32_t id = 7900101; id < 7900107; ++id) reply.businessId().Add(id);
  server.Push(reply);
  Settle();
  int shown = 0;
  for (const auto& button : strip->Btns) shown += button->GetNode()->IsActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 4);
  // The kinds take the strip's place alone: the greeting and the goods' page are gone.
  EXPECT_TRUE(strip->layer3->IsActiveSelf());
  EXPECT_FALSE(strip->layer1->IsActiveSelf());
  EXPECT_FALSE(strip->layer2->IsActiveSelf());

  // Goods whose fund is above its maximum cost less than nothing: gold says so, diamonds say nothing.
  TradeRoadMgr::Inst().GetTradeItem()->fund = 6000;
  strip->TradeRoadExchangeByDiamond();
  EXPECT_EQ(player.Alert(), "");
  strip->TradeRoadExchangeByGold();
  EXPECT_THAT(player.Alert(), HasSubstr("There is no fund to fill"));

  strip->UpdateShow(0);
  EXPECT_FALSE(strip->GetNode()->IsActiveSelf());
  strip->UpdateShow(kSaltworks);
  EXPECT_FALSE(strip->GetNode()->IsActiveSelf());
}

// Wendel's "Guild shop" leaves the talk for the guild's shop.
// Marta the grocer sells bread and draughts: her list opens her shop, and its bread is bought for coins.
TEST_F(Shops, MartasListOpensHerShopOfBreadAndDraughts) {
  constexpr int kMarta = 140100002, kBread = 180160018;
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 1'000);
  const Ref<NPC> marta = ActorMgr::Inst().GetNPCbyId(kMarta);
  ASSERT_TRUE(marta);
  marta->Selected(true);
  Await("Marta's list", [&] { return player.Shows(WinID::NPC) && player.Sees("Go to Boarwood Vale"); });
  // Her shop comes last, after the auction house: the list scrolls down to it.
  player.Window<IWin>(WinID::NPC)->GetNode()->GetComponentInChildren<ScrollArea>()->SetValue(1);
  Await("her shop", [&] { return player.CanTap("Buy bread and draughts"); });
  player.Tap("Buy bread and draughts");
  Settle();
  ASSERT_TRUE(player.Shows(WinID::NPCShop));
  EXPECT_THAT(player.Texts(WinID::NPCShop), testing::IsSupersetOf({"Sunroot Bread", "Healing Draught"}));
  const int held = SandboxBag::Of(server).Held(kBread);
  player.Tap("Sunroot Bread");
  player.Tap("Buy");
  Settle();
  EXPECT_EQ(SandboxBag::Of(server).Held(kBread), held + 1);
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), 1'000u - 12);
}

TEST_F(Shops, WendelsGuildShopButtonLeavesTheTalkForTheShop) {
  const Ref<NPC> wendel = ActorMgr::Inst().GetNPCbyId(TradeRoadMgr::kTaskNpcID);
  ASSERT_TRUE(wendel);
  wendel->Selected(true);
  Await("Wendel's greeting", [&] { return player.Sees("The guild's trade roads are open"); });
  player.Tap("Guild shop");
  Settle();
  EXPECT_TRUE(player.Shows(WinID::CampShop));
  player.Close(WinID::CampShop);
  Settle();
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "the talk does not come back from under the shop";
}

TEST_F(Shops, AnNpcMallOfOnePageShowsNoTabsAndAsksForNothing) {
  constexpr int kHermit = 7990200;
  ConfigMgr::Inst().MallMalltype.Put(
      {.id = 7990010, .res = "main_sale", .tab = "Herbs", .priority = 1, .groupType = 3, .groupParam = "7990200"});
  ConfigMgr::Inst().MallMall.Put({.id = 7990011, .itemID = 180101001, .mallType = 7990010, .moneyType = 1, .price = 7});
  ConfigMgr::Inst().MallMall.Put(
      {.id = 7990012, .itemID = 180101002, .mallType = 7990010, .moneyType = 1, .price = 7, .isClose = 1});
  UIMallMgr::Inst().ReadMallTypeConfig();
  auto param = New<NpcShopWinParam>();
  param->m_npcId = kHermit;
  param->m_Type = 1;
  server.ForgetRequests();
  player.Open(WinID::NPCShop, param);
  RunFrames(2);
  const auto window = player.Window<NpcMallUI>(WinID::NPCShop);
  EXPECT_FALSE(window->m_pageContainer->GetNode()->IsActiveSelf());
  EXPECT_EQ(server.Unexpected<Mall_AskData>(), 0);
  ASSERT_TRUE(window->m_BindMallData->showDataList);
  ASSERT_EQ(window->m_BindMallData->showDataList->GetItemCount(), 1);  // the closed offer is not listed
  EXPECT_EQ(window->mallTitleSpr->SpriteName(), "main_sale") << "the title is the page's own";

  // Perrin's second page opens on its tab.
  param->m_npcId = kPotionSeller;
  param->shopIndex = 1;
  player.Open(WinID::NPCShop, param);
  Settle();
  EXPECT_EQ(window->m_BindMallData->m_MallData->id, 7900306);
  EXPECT_EQ(window->mallTitleSpr->SpriteName(), "main_mall");
  EXPECT_TRUE(player.Sees("Mana Draught"));
  // A mall's cells show no amount left.
  EXPECT_FALSE(player.Sees("Left:"));
}

// The shop's panel takes its empty layout each time it shows: once another window has covered the shop, it
// describes no offer until one is chosen again.
TEST_F(Shops, AShopUncoveredDescribesNoOfferUntilOneIsChosen) {
  OpenPotionMall();
  const auto panel = player.Window<NpcMallUI>(WinID::NPCShop)->m_BindMallData->npcShopinfoDescription;
  const auto describes = [&] {
    EXPECT_EQ(panel->descriptionTextUI->IsActiveSelf(), panel->main->IsActiveSelf());
    EXPECT_NE(panel->descriptionSpriteUI->IsActiveSelf(), panel->main->IsActiveSelf());
    return panel->main->IsActiveSelf();
  };
  EXPECT_FALSE(describes());
  player.Tap("Healing Draught");
  Settle();
  EXPECT_TRUE(describes());
  player.Open(WinID::Task);
  Settle();
  player.Close(WinID::Task);
  Settle();
  EXPECT_FALSE(describes());
  player.Tap("Healing Draught");
  Settle();
  EXPECT_TRUE(describes());
}

TEST_F(Shops, TheNpcShopMaximumKeepsToTheStackAndTheHolding) {
  OpenPotionMall();
  const auto panel = player.Window<NpcMallUI>(WinID::NPCShop)->m_BindMallData->npcShopinfoDescription;
  ConfigMgr::Inst().ItemItem.Put({.id = 7990020, .name = "Pinch of Salt", .stackLimit = 5});
  ConfigMgr::Inst().MallMall.Put({.id = 7990021, .itemID = 7990020, .mallType = 7900305, .moneyType = 1, .price = 10});
  struct Case {
    uint32_t gold;
    int expected;
  };
  for (const Case& c : {Case{80, 5}, Case{30, 3}, Case{0, 0}, Case{4'000'000'000u, 5}}) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, c.gold);
    Settle();
    auto offer = New<MallInfoItem>();
    offer->InitConfigData(ConfigMgr::GetMallMallCfg(7990021));
    panel->SetDescription(offer);
    SCOPED_TRACE(c.gold);
    EXPECT_EQ(panel->MaxShopCount(), c.expected);
  }
}

// The society's sell list is built once with the player's holdings, and kept, for whatever NPC, until its holder
// empties it.
TEST_F(Shops, TheSellListHoldsWhatThePlayerCarriedUntilItIsEmptied) {
  ItemProtoInfo salt;
  salt.set_item_id(7900111);
  salt.set_item_num(7);
  salt.set_ave_price(40);
  SandboxBag::Of(server).Gain(server, salt);
  UIMallMgr::Inst().RequsetMallData(7900302);
  UIMallMgr::Inst().RequsetMallData(7900304);
  Settle();
  NpcShopMgr& shops = NpcShopMgr::Inst();
  List<Ptr<SocietyMallPriceItem>>& weavers = shops.GetItemSocietyMallList(kWeavers);
  ASSERT_EQ(weavers.Count(), 1);
  EXPECT_EQ(weavers[0]->mallItemId, 7900404);
  EXPECT_EQ(weavers[0]->mallInfo->id, 7900404);
  EXPECT_EQ(weavers[0]->hadAmount, 7);
  EXPECT_EQ(weavers[0]->buyPrice, 40);  // what the player paid, not the offer's price
  EXPECT_EQ(weavers[0]->sellPrice, 120);
  // Another society is answered with the list as it stands.
  EXPECT_EQ(shops.GetItemSocietyMallList(kSaltworks)[0]->mallItemId, 7900404);
  weavers.Clear();
  const List<Ptr<SocietyMallPriceItem>>& saltworks = shops.GetItemSocietyMallList(kSaltworks);
  ASSERT_EQ(saltworks.Count(), 1);
  EXPECT_EQ(saltworks[0]->mallItemId, 7900402);
  EXPECT_EQ(saltworks[0]->hadAmount, 0);
  EXPECT_EQ(saltworks[0]->buyPrice, 150);  // held nowhere: the offer's own
}

// A caption of the shops' purchase panels ends before the money beside it begins, on every layout.
TEST_F(Shops, ThePanelsCaptionsEndBeforeTheirMoney) {
  const std::set<std::string> captions = {"Total", "You have", "You paid", "Each brings", "You get"};
  const auto checkPanel = [&](const Ref<Node>& panel, std::string_view name) {
    ExpectCaptionsEndBeforeWhatFollows(panel, captions, name);
  };
  Carry(1000);
  auto society = New<SocietyMallWinParam>();
  society->m_npcId = kSaltworks;
  player.Open(WinID::SocietyShop, society);
  Settle();
  player.Tap("Sea Salt");
  Settle();
  checkPanel(player.Window<SocietyMallUI>(WinID::SocietyShop)->m_mallInfo->GetNode(), "the society's buy page");
  player.Close(WinID::SocietyShop);

  OpenPotionMall();
  player.Tap("Healing Draught");
  Settle();
  checkPanel(player.Window<NpcMallUI>(WinID::NPCShop)->m_BindMallData->npcShopinfoDescription->GetNode(),
             "the NPC mall");
  player.Close(WinID::NPCShop);

  player.Open(WinID::WelfareMall);
  Settle();
  checkPanel(player.Window<WelfareMallUI>(WinID::WelfareMall)->infoDescription->GetNode(), "the welfare mall");
}

TEST_F(Shops, TheNpcMallFitsASmallScreen) {
  const OffScreen small(854, 480);
  OpenPotionMall();
  Photograph("npc-mall-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

// The overview of the societies: the fund against its target and what would fill the rest at the table's rates, the
// buy pages' goods, the sell tab over the same list of societies, and the fill that hands the goods in.
TEST_F(Shops, TheOverviewComparesTheSocietiesAndFillsTheFundAtItsRate) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 500);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 397);
  Carry(1030);  // 3970 short: 397 at ten a copper, 79 at fifty a diamond, the remainders dropped
  player.Open(WinID::AllSocietyMallInfo);
  Settle();
  const auto overview = player.Window<AllSocietyMallInfoUI>(WinID::AllSocietyMallInfo);
  EXPECT_EQ(overview->targetValue->GetText(), "1030/5000");
  EXPECT_TRUE(overview->needDiamond->GetNode()->IsActiveSelf());
  EXPECT_EQ(overview->needDiamond->diamondTxt->GetText(), "79");
  EXPECT_TRUE(overview->needGold->GetNode()->IsActiveSelf());
  EXPECT_EQ(overview->needGold->silverTxt->GetText(), "3");
  EXPECT_EQ(overview->needGold->copperTxt->GetText(), "97");
  EXPECT_TRUE(overview->buyLab->IsActiveSelf());
  EXPECT_FALSE(overview->sellLab->IsActiveSelf());
  const auto society = [&](int row) { return overview->m_allMallContainer->CellAt<SocietyNameItem>(row); };
  ASSERT_TRUE(society(1));
  EXPECT_EQ(society(0)->m_mallNameLab->GetText(), "Saltworks Society");
  EXPECT_EQ(society(1)->m_mallNameLab->GetText(), "Weavers' Society");
  EXPECT_TRUE(society(0)->sel->IsActiveSelf());
  EXPECT_FALSE(society(1)->sel->IsActiveSelf());
  EXPECT_EQ(NpcShopMgr::Inst().CurNpcId(), kSaltworks);
  const auto good = [&] { return overview->m_itemContainer->CellAt<SocietyMallInfoItem>(0); };
  ASSERT_TRUE(good());
  EXPECT_TRUE(good()->buyObj->IsActiveSelf());
  EXPECT_FALSE(good()->sellsellObj->IsActiveSelf());
  EXPECT_EQ(good()->moneyItem->otherTxt->GetText(), "40");
  EXPECT_EQ(good()->remainNum->GetText(), "200");
  EXPECT_TRUE(good()->overflowSpr->IsActiveSelf()) << "40 is below the row's 5000";
  player.Tap(good()->GetNode());
  EXPECT_FALSE(good()->check->IsActiveSelf()) << "a row of goods is never shown as chosen";

  // Another society asks for its buy page; the one chosen already asks nothing.
  server.ForgetRequests();
  player.Tap(society(1)->GetNode());
  Settle();
  EXPECT_EQ(server.Expect<Mall_AskData>().mall_type(), 7900303u);
  EXPECT_EQ(NpcShopMgr::Inst().CurNpcId(), kWeavers);
  player.Tap(society(1)->GetNode());
  Settle();
  EXPECT_EQ(server.Unexpected<Mall_AskData>(), 0);

  // Selling: the same society's second page, over the same list; the goods show what it pays and what is held.
  player.Tap("Selling");
  Settle();
  EXPECT_EQ(server.Expect<Mall_AskData>().mall_type(), 7900304u);
  EXPECT_TRUE(overview->sellLab->IsActiveSelf());
  EXPECT_FALSE(overview->buyLab->IsActiveSelf());
  EXPECT_EQ(society(0)->m_mallNameLab->GetText(), "Saltworks Society");
  ASSERT_TRUE(good());
  EXPECT_FALSE(good()->buyObj->IsActiveSelf());
  EXPECT_TRUE(good()->sellsellObj->IsActiveSelf());
  EXPECT_EQ(good()->moneyItemSell->otherTxt->GetText(), "120");
  EXPECT_EQ(good()->remainNum->GetText(), "0");
  EXPECT_FALSE(good()->overflowSpr->IsActiveSelf());

  // Opened again, it starts on buying at the first society.
  player.Close(WinID::AllSocietyMallInfo);
  player.Open(WinID::AllSocietyMallInfo);
  Settle();
  EXPECT_TRUE(overview->buyLab->IsActiveSelf());
  EXPECT_EQ(NpcShopMgr::Inst().CurSocietyMallType(), 0);
  EXPECT_EQ(NpcShopMgr::Inst().CurNpcId(), kSaltworks);

  // Gold fills it at the rate: asked for 397 copper, paid, the goods handed in and the overview closed.
  server.ForgetRequests();
  player.Tap("With gold");
  EXPECT_THAT(player.Alert(), HasSubstr("Fill the fund"));
  player.Tap("OK");
  const auto exchange = server.Expect<CGExchangeRunBusinessReq>();
  EXPECT_EQ(exchange.num(), 397u);
  EXPECT_EQ(exchange.type(), CGExchangeRunBusinessReq::EXCHANGETYPE::EXCHANGETYPE_COIN);
  EXPECT_EQ(exchange.businessId(), static_cast<uint32_t>(kSaltLedger));
  server.Expect<CGSubmitRunBusinessReq>();
  Settle();
  EXPECT_FALSE(player.Shows(WinID::AllSocietyMallInfo));
  EXPECT_FALSE(TradeRoadMgr::Inst().GetTradeItem());
}

// Opened on buying, the overview asks for the first society's buying page and for no other.
TEST_F(Shops, TheOverviewOpenedOnBuyingAsksForTheBuyingPageAlone) {
  server.ForgetRequests();
  player.Open(WinID::AllSocietyMallInfo);
  Settle();
  EXPECT_EQ(server.Expect<Mall_AskData>().mall_type(), static_cast<uint32_t>(kSaltworksBuys));
  EXPECT_EQ(server.Unexpected<Mall_AskData>(), 0);
}

// Without enough money the fill says so and sends nothing; without goods only the diamonds say why.
// With no society of the buy kind there is no society to choose, and the overview lists no goods.
TEST_F(Shops, TheOverviewWithNoSocietyOfItsKindListsNoGoods) {
  for (const int page : {kSaltworksBuys, 7900303}) {
    MallMalltypeConfig row = *ConfigMgr::GetMallMalltypeCfg(page);
    row.groupType = TradeRules::kSocietySell;
    ConfigMgr::Inst().MallMalltype.Put(row);
  }
  player.Open(WinID::AllSocietyMallInfo);
  Settle();
  ASSERT_TRUE(player.Shows(WinID::AllSocietyMallInfo));
  EXPECT_EQ(NpcShopMgr::Inst().CurNpcId(), 0);
  EXPECT_TRUE(player.Window<AllSocietyMallInfoUI>(WinID::AllSocietyMallInfo)->m_itemContainer->m_ItemDatas.IsEmpty());
}

TEST_F(Shops, TheOverviewsFillRefusesWhatThePlayerCannotPay) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 78);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 396);
  player.Open(WinID::AllSocietyMallInfo);
  Settle();
  const auto overview = player.Window<AllSocietyMallInfoUI>(WinID::AllSocietyMallInfo);
  EXPECT_EQ(overview->targetValue->GetText(), "");
  EXPECT_FALSE(overview->needGold->GetNode()->IsActiveSelf());
  EXPECT_FALSE(overview->needDiamond->GetNode()->IsActiveSelf());
  player.Tap("With gold");
  EXPECT_EQ(player.Alert(), "");
  player.Tap("With diamonds");
  EXPECT_THAT(player.Alert(), Eq("There is no fund to fill."));
  player.Close(WinID::AllSocietyMallInfo);

  Carry(1030);
  player.Open(WinID::AllSocietyMallInfo);
  Settle();
  server.ForgetRequests();
  for (const auto& [button, refusal] : {std::pair{"With gold", "You do not have enough gold."},
                                        {"With diamonds", "You do not have enough diamonds."}}) {
    player.Tap(button);
    player.Tap("OK");
    EXPECT_EQ(player.Alert(), refusal);
    Settle();
  }
  EXPECT_EQ(server.Unexpected<CGExchangeRunBusinessReq>(), 0);
  EXPECT_EQ(server.Unexpected<CGSubmitRunBusinessReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::AllSocietyMallInfo));
}

// Each tab of the currency shop is a page of its own with its own money; opened on an item, the shop chooses that
// item's offer into the purchase panel, which asks for the offer's times.
TEST_F(Shops, EachCurrencyShopAsksForItsOwnPageAndShowsItsOwnMoney) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_ARENA_SCORE, 345);
  Settle();
  server.ForgetRequests();
  auto param = New<CurrencyWinParam>();
  param->shopType = 1;
  player.Open(WinID::CampShop, param);
  EXPECT_EQ(server.Expect<Mall_AskData>().mall_type(), 200200007u);
  Settle();
  const auto shop = player.Window<CurrencyShopUI>(WinID::CampShop);
  const Ref<CampShopUI> panel = shop->campShopUI;
  EXPECT_EQ(shop->group->SelectedIndex(), 0);
  EXPECT_EQ(panel->coinNum->GetText(), "345");
  ASSERT_EQ(panel->titleCurrencyList.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->titleCurrencyList[i]->IsActiveSelf(), i == 0) << i;
  ASSERT_FALSE(panel->showDataList.IsEmpty());
  EXPECT_EQ(panel->showDataList[0]->id, 7800021);
  for (const auto& offer : panel->showDataList) EXPECT_EQ(offer->mallType(), 200200007) << offer->id;
  EXPECT_EQ(panel->currentSel, -1);
  EXPECT_EQ(server.Unexpected<Mall_GetTimeReq>(), 0) << "nothing is chosen";
  EXPECT_FALSE(panel->helpContent->IsActiveSelf());
  panel->HelpBtn();
  EXPECT_TRUE(panel->helpContent->IsActiveSelf());
  panel->HelpBtn();
  EXPECT_FALSE(panel->helpContent->IsActiveSelf());

  // The camp's tab, without a camp, is refused and asks for nothing.
  player.Tap("Camp");
  EXPECT_EQ(player.Alert(), "Join a camp first.");
  EXPECT_EQ(shop->group->SelectedIndex(), 0);
  EXPECT_EQ(server.Unexpected<Mall_AskData>(), 0);
  player.Close(WinID::CampShop);

  param->shopType = 3;
  param->itemID = kCampRation;
  player.Open(WinID::CampShop, param);
  EXPECT_EQ(server.Expect<Mall_AskData>().mall_type(), 200200005u);
  Settle();
  EXPECT_EQ(shop->group->SelectedIndex(), 2);
  EXPECT_EQ(panel->currentSel, 2);
  EXPECT_EQ(server.Expect<Mall_GetTimeReq>().mall_id(), 7800003u);
  ASSERT_TRUE(shop->mallInfo->m_mallData);
  EXPECT_EQ(shop->mallInfo->m_mallData->id, 7800003);
  EXPECT_EQ(shop->mallInfo->sName->GetText(), "Camp Ration");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->titleCurrencyList[i]->IsActiveSelf(), i == 2) << i;
}

// The welfare mall lists the band of the player's level and counts the levels to the next band; a level-up while it
// shows asks for the page again, and the last band names no next one.
TEST_F(Shops, TheWelfareMallFollowsTheBandOfTheLevel) {
  player.Open(WinID::WelfareMall);
  Settle();
  const auto window = player.Window<WelfareMallUI>(WinID::WelfareMall);
  EXPECT_TRUE(window->m_tipObj->IsActiveSelf());
  EXPECT_FALSE(window->m_nextNone->IsActiveSelf());
  EXPECT_EQ(window->m_nextLv->GetText(), "9");
  EXPECT_TRUE(player.Sees("Healing Draught"));
  server.ForgetRequests();
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "level", {"10"}), 0u);
  Settle();
  EXPECT_EQ(server.Expect<Mall_AskData>().mall_type(), 200219001u);
  Settle();
  EXPECT_FALSE(window->m_tipObj->IsActiveSelf());
  EXPECT_TRUE(window->m_nextNone->IsActiveSelf());
  EXPECT_TRUE(player.Sees("Mana Draught"));
  EXPECT_FALSE(player.Sees("Healing Draught"));
}

// The manager's own hand-in, exchange and business buttons: a hand-in that takes the guild's tokens along asks first,
// the exchange asks for the whole missing fund at no rate, and a second business is refused while goods are carried.
TEST_F(Shops, TheRoadManagersOwnButtonsAskFirstAndSendWhatTheyName) {
  TradeRoadMgr& road = TradeRoadMgr::Inst();
  road.SubmitTradeRoadTask();
  EXPECT_EQ(player.Alert(), "You carry no trade goods.");
  road.TradeRoadExchangeByDiamond();
  EXPECT_EQ(player.Alert(), "There is no fund to fill.");
  GCOpenRunBusinessRsp kinds;
  kinds.businessId().Add(7900101);
  kinds.businessId().Add(7900102);
  server.Push(kinds);
  Settle();
  server.ForgetRequests();
  road.BtnClicked(2);
  road.TradeRoadExchangeByGold();
  Settle();
  EXPECT_EQ(server.Unexpected<CGReceiveRunBusinessReq>(), 0);
  EXPECT_EQ(player.Alert(), "There is no fund to fill.") << "the gold form says nothing without goods";
  road.BtnClicked(1);
  EXPECT_EQ(server.Expect<CGReceiveRunBusinessReq>().businessId(), 7900102u);
  Settle();

  ASSERT_TRUE(road.GetTradeItem());
  road.BtnClicked(0);
  EXPECT_EQ(player.Alert(), "You carry a business already.");
  road.SubmitTradeRoadTask();
  EXPECT_EQ(player.Alert(), "The fund of your trade goods is not full yet.");
  server.Mute<CGExchangeRunBusinessReq>();
  road.TradeRoadExchangeByDiamond();
  EXPECT_THAT(player.Alert(), HasSubstr("Fill the fund"));
  player.Tap("Cancel");
  road.TradeRoadExchangeByGold();
  player.Tap("OK");
  const auto exchange = server.Expect<CGExchangeRunBusinessReq>();
  EXPECT_EQ(exchange.num(), 4000u);
  EXPECT_EQ(exchange.type(), CGExchangeRunBusinessReq::EXCHANGETYPE::EXCHANGETYPE_COIN);
  EXPECT_EQ(exchange.businessId(), 7900102u);
  Settle();
  EXPECT_EQ(server.Unexpected<CGExchangeRunBusinessReq>(), 0) << "the cancelled diamonds sent nothing";
  EXPECT_EQ(server.Unexpected<CGSubmitRunBusinessReq>(), 0) << "no hand-in follows";

  // Full, with a guild token in the bag: asked first, handed in only on OK.
  ConfigMgr::GetItemItemCfg(kGuildToken)->subType = 621;
  ItemProtoInfo token;
  token.set_item_id(kGuildToken);
  token.set_item_num(1);
  SandboxBag::Of(server).Gain(server, token);
  Settle();
  road.GetTradeItem()->fund = 5000;
  server.Mute<CGSubmitRunBusinessReq>();
  road.SubmitTradeRoadTask();
  EXPECT_EQ(player.Alert(), "Handing in also takes the guild's tokens from your bag. Hand in?");
  player.Tap("Cancel");
  Settle();
  EXPECT_EQ(server.Unexpected<CGSubmitRunBusinessReq>(), 0);
  road.SubmitTradeRoadTask();
  player.Tap("OK");
  EXPECT_EQ(server.Expect<CGSubmitRunBusinessReq>().businessId(), 7900102u);
}

// After the role enters the world again, the overview's selling tab lists its goods afresh.
TEST_F(Shops, TheOverviewsSellingTabListsAgainAfterTheRoleEntersAgain) {
  const auto sellingShown = [&] {
    player.Open(WinID::AllSocietyMallInfo);
    Settle();
    player.Tap("Selling");
    Settle();
    const auto overview = player.Window<AllSocietyMallInfoUI>(WinID::AllSocietyMallInfo);
    const auto good = overview->m_itemContainer->CellAt<SocietyMallInfoItem>(0);
    const bool shown = good && good->sellsellObj->IsActiveSelf() && good->moneyItemSell->otherTxt->GetText() == "150";
    player.Close(WinID::AllSocietyMallInfo);
    return shown;
  };
  EXPECT_TRUE(sellingShown());
  EnterAgainAs(Role());
  EXPECT_TRUE(sellingShown());
}

}  // namespace
}  // namespace kelm
