#include <gmock/gmock.h>

#include "config/tables/Equip.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Item.h"
#include "config/tables/Link.h"
#include "config/tables/Mall.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagItem.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/WelfareMallLimitLevel.h"
#include "features/trade/mall/MallMainUI.h"
#include "features/trade/windows/WinMallParam.h"
#include "protocol/Attributes.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using Kind = UIMallMgr::MallRetnType;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSocietyPage = 7698001;  // sells to the player, and shows only what the server lists
constexpr int kListed = 7698101;
constexpr int kUnlisted = 7698102;
constexpr int kWelfarePage = 200219001;
constexpr int kWelfareOffer = 7600901;
constexpr int kHornOffer = 7600001;
constexpr int kSalesPage = 200210001;
constexpr int kWolfPelt = 180103001;  // sold by no page of the main mall
constexpr int kCompass = 180116041;
constexpr int kCompassFunction = 29;

// Hears the mall's news as the windows do.
class Listener : public Object {
 public:
  Listener() { GameEvent::Inst().AddEventListener(enumGameEvent::UI_Mall_Event, {this, &Listener::Heard}); }
  ~Listener() override { GameEvent::Inst().RemoveListenersOf(this); }
  void Heard(const Any& news) { kinds.push_back(Cast<UIMallMgr::MallRetnObj>(news)->m_Type); }
  std::vector<Kind> kinds;
};

class MallManager : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    ConfigMgr::Inst().MallMalltype.Put({.id = kSocietyPage, .priority = 40, .groupType = 5});
    for (const int offer : {kListed, kUnlisted}) {
      ConfigMgr::Inst().MallMall.Put(
          {.id = offer, .itemID = kWolfPelt, .mallType = kSocietyPage, .moneyType = 1, .price = 7});
    }
    mall.ReadMallTypeConfig();
  }
  static MallProtoInfo Entry(int mallId, uint32_t amount, uint32_t closed = 0) {
    MallProtoInfo entry;
    entry.set_mall_id(static_cast<uint32_t>(mallId));
    entry.set_amount(amount);
    entry.set_is_close(closed);
    return entry;
  }
  Ptr<MallInfoItem> Offer(int mallId) { return mall.GetMallInfoByID(mallId); }

  UIMallMgr& mall = UIMallMgr::Inst();
};

TEST_F(MallManager, PageDataShutsWhatAPageOfChangingOffersDoesNotList) {
  Listener heard;
  Mall_AskDataRsp data;
  data.set_mall_type(kSocietyPage);
  data.data().Add(Entry(kListed, 4));
  mall.ReceiveMallData(data);
  EXPECT_EQ(Offer(kListed)->isClose, 0);
  EXPECT_EQ(Offer(kListed)->amount, 4u);
  EXPECT_TRUE(Offer(kListed)->hasRefresh);
  EXPECT_EQ(Offer(kUnlisted)->isClose, 1);
  // A refresh of the same page shuts nothing.
  Offer(kUnlisted)->isClose = 0;
  C2C_Mall_Fresh refresh;
  refresh.set_mall_type(kSocietyPage);
  refresh.data().Add(Entry(kListed, 2));
  mall.MallRefreshByMallType(refresh);
  EXPECT_EQ(Offer(kUnlisted)->isClose, 0);
  EXPECT_EQ(Offer(kListed)->amount, 2u);
  // An entry of no offer, and a page of another kind, are passed over.
  Mall_AskDataRsp other;
  other.set_mall_type(kSalesPage);
  other.data().Add(Entry(9999999, 3));
  other.data().Add(Entry(kUnlisted, 6));
  mall.ReceiveMallData(other);
  EXPECT_EQ(Offer(kUnlisted)->amount, 6u);  // one reply may fill several pages
  EXPECT_EQ(Offer(kUnlisted)->isClose, 0);
  // Offers listed against the tables' order, and twice, are all found; the last word on one holds.
  Mall_AskDataRsp reversed;
  reversed.set_mall_type(kSalesPage);
  for (const auto& [offer, amount] : {std::pair{kUnlisted, 8u}, {kListed, 9u}, {kUnlisted, 5u}, {kListed, 3u}}) {
    reversed.data().Add(Entry(offer, amount));
  }
  mall.ReceiveMallData(reversed);
  EXPECT_EQ(Offer(kUnlisted)->amount, 5u);
  EXPECT_EQ(Offer(kListed)->amount, 3u);
  EXPECT_THAT(heard.kinds, ElementsAre(Kind::refreshByMallType, Kind::refreshByMallType, Kind::refreshByMallType,
                                       Kind::refreshByMallType));
}

TEST_F(MallManager, BuyAnswersTellTheWindowsAndAskAgainAfterTheLimit) {
  Listener heard;
  mall.RequsetMallBuy(kHornOffer, 9);
  server.Mute<Mall_BuyReq>();
  Mall_BuyRsp refused;
  refused.set_retcode(static_cast<int>(ERetCode::RET_MALL_BUY_COUNT_LIMIT));
  const int asked = server.Unexpected<Mall_AskData>();
  mall.ReceiveMallBuy(refused);
  EXPECT_THAT(player.Alert(), HasSubstr("as many as you may today"));
  ASSERT_EQ(server.Unexpected<Mall_AskData>(), asked + 1);
  EXPECT_TRUE(heard.kinds.empty());

  // A welfare offer asks for its page again, and tells of the welfare purchase before the purchase itself.
  Mall_BuyRsp bought;
  bought.set_retcode(0);
  bought.set_mall_id(kWelfareOffer);
  bought.set_count(2);
  mall.ReceiveMallBuy(bought);
  EXPECT_THAT(heard.kinds, ElementsAre(Kind::welfareMallSuccess, Kind::success));
  EXPECT_THAT(player.Alert(), HasSubstr("You bought Healing Draught × 2."));

  // Buying from a society page says so in its own words.
  bought.set_mall_id(kListed);
  mall.ReceiveMallBuy(bought);
  EXPECT_THAT(player.Alert(), HasSubstr("Sold Wolf Pelt × 2"));
  bought.set_mall_id(0);
  heard.kinds.clear();
  mall.ReceiveMallBuy(bought);
  EXPECT_TRUE(heard.kinds.empty());
}

TEST_F(MallManager, ChangeNotificationsAndTimesUpdateTheirOffer) {
  Listener heard;
  Mall_Chang_Notify change;
  change.set_mall_id(kHornOffer);
  change.set_count(2);
  change.set_time(500);
  change.set_operate_type(2);
  mall.ReceiveMallUpdateData(change);
  // The server's word on an offer is news of it: its count may now be shown, and a count of none as sold out.
  EXPECT_TRUE(Offer(kHornOffer)->hasRefresh);
  change.set_operate_type(1);
  mall.ReceiveMallUpdateData(change);
  EXPECT_EQ(Offer(kHornOffer)->isClose, 1);
  EXPECT_EQ(Offer(kHornOffer)->time, 500u);
  Mall_GetTimeRsp time;
  time.set_mall_id(kHornOffer);
  time.set_open_time(77);
  time.set_count(3);
  mall.ReceiveMallInfoTime(time);
  EXPECT_EQ(Offer(kHornOffer)->openTime, 77u);
  EXPECT_EQ(Offer(kHornOffer)->amount, 3u);
  change.set_mall_id(9999999);
  mall.ReceiveMallUpdateData(change);
  EXPECT_THAT(heard.kinds, ElementsAre(Kind::updateNotify, Kind::updateActive, Kind::updateTime));
}

TEST_F(MallManager, TheWelfareMallFallsIntoLevelBands) {
  EXPECT_EQ(mall.WelfareMallTypeId(), kWelfarePage);
  const auto& bands = mall.WelfareMallLevelList();
  ASSERT_EQ(bands.Count(), 2);
  EXPECT_EQ(bands[0]->minLevel, 1);
  EXPECT_EQ(bands[0]->maxLevel, 10);
  // Written high first, the second band still runs from 10 to 29.
  EXPECT_EQ(bands[1]->minLevel, 10);
  EXPECT_EQ(bands[1]->maxLevel, 30);
  EXPECT_EQ(mall.GetNextLevel(), 9);  // a new role is of level 1
  ASSERT_EQ(mall.GetCurWelfaremallList().Count(), 1);
  EXPECT_EQ(mall.GetCurWelfaremallList()[0]->id, kWelfareOffer);
  mall.CurLevelWelfareMallDate();
  EXPECT_TRUE(mall.isHadCurWelfareMall);

  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 29);
  EXPECT_EQ(mall.GetNextLevel(), -1);  // the last band
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 30);
  EXPECT_TRUE(mall.GetCurWelfaremallList().IsEmpty());
  EXPECT_FALSE(mall.IsAllSoldOut());

  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 1);
  Offer(kWelfareOffer)->hasRefresh = false;
  EXPECT_FALSE(mall.IsAllSoldOut());  // nothing is known before the server speaks
  Mall_GetTimeRsp told;
  told.set_mall_id(kWelfareOffer);
  told.set_count(2);
  mall.ReceiveMallInfoTime(told);
  EXPECT_TRUE(mall.IsAllSoldOut()) << "the offer's time tells its stock too";
  Offer(kWelfareOffer)->hasRefresh = false;
  Mall_AskDataRsp data;
  data.set_mall_type(kWelfarePage);
  data.data().Add(Entry(kWelfareOffer, 2));
  mall.ReceiveMallData(data);
  EXPECT_TRUE(mall.IsAllSoldOut());
  data.data().Clear();
  data.data().Add(Entry(kWelfareOffer, 0));
  mall.ReceiveMallData(data);
  EXPECT_FALSE(mall.IsAllSoldOut());
  // An offer whose band starts where another's does joins that band, whatever its end.
  ConfigMgr::Inst().MallMall.Put({.id = 7600903, .itemID = 180101003, .mallType = kWelfarePage});
  ConfigMgr::GetMallMallCfg(7600903)->levelLimit = "20;1";
  ConfigMgr::GetMallMallCfg(7600903)->priority = 9;
  mall.ReadMallTypeConfig();
  ASSERT_EQ(mall.WelfareMallLevelList().Count(), 2);
  EXPECT_EQ(mall.WelfareMallLevelList()[0]->maxLevel, 10);
  EXPECT_EQ(mall.GetCurWelfaremallList().Count(), 2);
}

// The welfare mall's entry on the main screen keeps following the mall through the player's level-ups, and hides
// once the level is past every band.
TEST_F(MallManager, TheWelfareMallEntryFollowsTheBandsThroughLevelUps) {
  const auto gainLevel = [&](const char* level) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "level", {level}), 0u);
    server.Settle();
    player.Settle();
  };
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Sees("Sale"));
  gainLevel("10");
  ASSERT_EQ(mall.GetCurWelfaremallList().Count(), 1);
  EXPECT_TRUE(player.Sees("Sale")) << "the second band has stock";
  EXPECT_FALSE(mall.GetCurWelfaremallList()[0]->levelLimit()) << "and its offer may be bought in the band";
  for (const auto& offer : mall.GetCurWelfaremallList()) offer->amount = 0;
  const auto news = New<UIMallMgr::MallRetnObj>();
  news->m_Type = Kind::refreshByMallType;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event, news);
  player.Settle();
  EXPECT_FALSE(player.Sees("Sale")) << "sold out";
  gainLevel("30");
  EXPECT_FALSE(player.Sees("Sale")) << "past every band";
}

TEST_F(MallManager, OffersReadTheirRowsLimitsAndOrder) {
  ConfigMgr::Inst().MallMall.Put({.id = 7698201, .itemID = 180102001, .mallType = kSalesPage, .levelLimit = "10;30"});
  const auto allowed = [&](int level) {
    GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, static_cast<uint64_t>(level));
    auto offer = New<MallInfoItem>();
    offer->InitConfigData(ConfigMgr::GetMallMallCfg(7698201));
    return !offer->levelLimit();
  };
  EXPECT_FALSE(allowed(9));
  EXPECT_TRUE(allowed(10));
  EXPECT_TRUE(allowed(29));
  EXPECT_FALSE(allowed(30));
  ConfigMgr::GetMallMallCfg(7698201)->levelLimit = "30;10";
  EXPECT_FALSE(allowed(20));
  ConfigMgr::GetMallMallCfg(7698201)->levelLimit = "20";
  EXPECT_FALSE(allowed(19));
  EXPECT_TRUE(allowed(20));
  EXPECT_TRUE(allowed(99));
  ConfigMgr::GetMallMallCfg(7698201)->levelLimit = "ten;30";
  EXPECT_TRUE(allowed(1));

  // The table marks the offers that come bound, and their item is shown so.
  ConfigMgr::Inst().MallMall.Put({.id = 7698202, .itemID = 180102001, .mallType = kSalesPage});
  for (const auto& [mark, bound] : {std::pair{1, true}, {0, false}, {2, false}}) {
    ConfigMgr::GetMallMallCfg(7698202)->isMarkBind = mark;
    auto offer = New<MallInfoItem>();
    offer->InitConfigData(ConfigMgr::GetMallMallCfg(7698202));
    ASSERT_TRUE(offer->bagItem());
    EXPECT_EQ(offer->bagItem()->bind, bound) << mark;
  }

  // A timed sale starts shut, until the server opens it.
  ConfigMgr::GetMallMallCfg(7698201)->openTime = 1;
  auto timed = New<MallInfoItem>();
  timed->InitConfigData(ConfigMgr::GetMallMallCfg(7698201));
  EXPECT_EQ(timed->isClose, 1);

  // Fashions of the player's own profession first, then by profession.
  GameData::playerProperty()->SetAttr(PlayerAttr::P_PROF, 2);
  List<Ptr<MallInfoItem>> fashions;
  for (const int profession : {3, 2, 1}) {
    const int fashion = 7698300 + profession;
    const int item = 7698310 + profession;
    const int offer = 7698320 + profession;
    ConfigMgr::Inst().EquipFashion.Put({.id = fashion, .profession = profession, .position = 1});
    ConfigMgr::Inst().ItemItem.Put({.id = item, .functionValue = std::to_string(fashion)});
    ConfigMgr::Inst().MallMall.Put({.id = offer, .itemID = item, .mallType = kSalesPage});
    fashions.Add(New<MallInfoItem>());
    fashions[fashions.Count() - 1]->InitConfigData(ConfigMgr::GetMallMallCfg(offer));
  }
  fashions.Sort(&MallItemCmp::Compare);
  std::vector<int> order;
  for (const auto& offer : fashions) order.push_back(offer->id);
  EXPECT_THAT(order, ElementsAre(7698322, 7698321, 7698323));

  // A copy of a page shares its offers, so later server data shows in it too.
  const auto copy = mall.MallMallPageLib()->GetItemByID(kSalesPage);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->mallLib, mall.AllMallPageLib()->GetItemByID(kSalesPage)->mallLib);
  EXPECT_EQ(copy->mallLib->GetMallItemIndexByItemID(190101001), -1);
  EXPECT_FALSE(mall.ChangeToMallByItemID(kWolfPelt));  // sold, but only by a society
  mall.ChangeToMallByFuncType(12345, true);
  EXPECT_THAT(player.Alert(), HasSubstr("This is not the map"));  // 100748, whose text another feature wrote
}

// Every way into the mall ends in OpenMall: on the tab and offer it was given, or with a word of why not.
// Pages go by their priority, lowest first; pages of one priority keep the table's order.
TEST_F(MallManager, PagesGoByPriorityAndKeepTheTablesOrderWithin) {
  for (const auto& [id, priority] : {std::pair{7698401, 5}, {7698402, 5}, {7698403, 4}, {7698404, 5}}) {
    ConfigMgr::Inst().MallMalltype.Put({.id = id, .priority = priority});
  }
  mall.ReadMallTypeConfig();
  std::vector<int> order;
  for (const auto& page : mall.AllMallPageLib()->mList) {
    if (page->id >= 7698401 && page->id <= 7698404) order.push_back(page->id);
  }
  EXPECT_THAT(order, ElementsAre(7698403, 7698401, 7698402, 7698404));
}

TEST_F(MallManager, TheMallOpensOnItsTabAndOfferOnlyWhereItMay) {
  const auto opened = [&]() -> Ptr<WinMallParam> {
    if (!player.Shows(WinID::Mall)) return nullptr;
    auto param = player.Window<MallMainUI>(WinID::Mall)->param;
    player.Close(WinID::Mall);
    return param;
  };
  EXPECT_TRUE(mall.OpenMall(2, kCompass));
  auto param = opened();
  ASSERT_TRUE(param);
  EXPECT_EQ(param->m_Type, 2);
  EXPECT_EQ(param->m_ItemId, kCompass);

  // Asked first, the compass's page opens only on OK: its tab is the page's place less one.
  mall.ChangeToMallByFuncType(kCompassFunction, true);
  EXPECT_EQ(player.Alert(), "You have no Brass Compass. Look for one in the shop?");
  EXPECT_FALSE(player.Shows(WinID::Mall));
  player.Tap("OK");
  param = opened();
  ASSERT_TRUE(param);
  EXPECT_EQ(param->m_Type, 2);
  EXPECT_EQ(param->m_ItemId, kCompass);
  EXPECT_TRUE(mall.ChangeToMallByItemID(kCompass));
  player.Tap("Cancel");
  EXPECT_FALSE(player.Shows(WinID::Mall));

  // Not inside an instance, and not before the shopping is open.
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  EXPECT_TRUE(mall.OpenMall(0));
  EXPECT_EQ(player.Alert(), "That cannot be opened here.");
  EXPECT_FALSE(opened());
  SceneMgr::Inst().mapConfig->mapInitScript = "";
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_SHOPPING), .taskid = "910004"});
  EXPECT_TRUE(mall.OpenMall(0));
  EXPECT_THAT(player.Alert(), HasSubstr("This is not open yet"));
  EXPECT_FALSE(opened());
}

// The answers to a sale and to a gift: a sale to a society names what went, a failed gift tells why and fires nothing.
TEST_F(MallManager, SaleAndGiftAnswersSayWhatHappened) {
  Listener heard;
  Mall_SellRsp sold;
  sold.set_mall_id(kListed);
  sold.set_count(4);
  mall.ResponseMallSell(sold);
  EXPECT_EQ(player.Alert(), "Sold Wolf Pelt × 4.");
  sold.set_retcode(static_cast<int>(ERetCode::RET_MALL_BUY_COUNT_LIMIT));
  mall.ResponseMallSell(sold);
  EXPECT_THAT(heard.kinds, ElementsAre(Kind::updateSell));

  Mall_HandselRsp gift;
  gift.set_retcode(static_cast<int>(ERetCode::RET_MALL_BUY_COUNT_LIMIT));
  mall.ReceiveMallGift(gift);
  EXPECT_THAT(player.Alert(), HasSubstr("as many as you may today"));
  EXPECT_THAT(heard.kinds, ElementsAre(Kind::updateSell));
  gift.set_retcode(0);
  mall.ReceiveMallGift(gift);
  EXPECT_EQ(player.Alert(), "Your gift is on its way.");
  EXPECT_THAT(heard.kinds, ElementsAre(Kind::updateSell, Kind::giftSuccess));
}

// A buy without the purchase panel: refused when the diamonds fall short of the whole price, else confirmed at it.
TEST_F(MallManager, AnImmediateBuyIsCheckedAgainstTheDiamondsAndConfirmed) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 16);
  server.Settle();
  mall.ImmediatelyBuyMall(kHornOffer, 1);  // 20 at 85 is 17
  EXPECT_THAT(player.Alert(), HasSubstr("not have enough"));
  player.Tap("Cancel");
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 17);
  server.Settle();
  mall.ImmediatelyBuyMall(kHornOffer, 1);
  EXPECT_THAT(player.Alert(), HasSubstr("Town Crier's Horn"));
  player.Tap("Pay");
  const auto bought = server.Expect<Mall_BuyReq>();
  EXPECT_EQ(bought.mall_id(), static_cast<uint32_t>(kHornOffer));
  EXPECT_EQ(bought.count(), 1u);
  mall.ImmediatelyBuyMall(9999999, 1);
  EXPECT_EQ(player.Alert(), "");
}

// The game master's refill gives every limit back at once, as the refresh hour does, and tells the client of each
// main page's offers.
TEST_F(MallManager, TheRefillVerbGivesEveryLimitBackToTheClient) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
  server.Settle();
  mall.RequsetMallBuy(kHornOffer, 5);
  server.Settle();
  ASSERT_EQ(Offer(kHornOffer)->amount, 0u) << "the day's five are bought";
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "mallrefresh", {}), 0u);
  server.Settle();
  EXPECT_EQ(Offer(kHornOffer)->amount, 5u);
}

// An item's "Get it" that sends the player to the mall opens a page that sells it: the whole content, through the
// window links as a tap on them runs.
TEST_F(MallManager, EveryItemThatALinkSendsToTheMallIsSoldOnThePageItOpens) {
  constexpr int kOpenWindow = 1;
  int checked = 0;
  std::vector<std::string> unsold;
  for (const auto& item : ConfigMgr::Inst().ItemItem.configs()) {
    for (const auto& source : item->source) {
      const auto link = ConfigMgr::GetLinkLinkCfg(source.link);
      if (!link || link->functionType != kOpenWindow) continue;
      UIMgr::Inst().Close(WinID::Mall);
      player.Settle();
      NpcMultiFunction::openUI(link->functionParameter);
      player.Settle();
      const auto window = player.Window<MallMainUI>(WinID::Mall);
      if (!window || !player.Shows(WinID::Mall)) continue;
      ++checked;
      const int linked = window->param->m_Type;
      UIMgr::Inst().Close(WinID::Mall);
      const bool sold = mall.ChangeToMallByItemIDWithoutMsg(item->id);
      const auto selling = player.Window<MallMainUI>(WinID::Mall);
      if (!sold || !selling || !player.Shows(WinID::Mall) || selling->param->m_Type != linked)
        unsold.push_back(item->name + " (" + link->desc + ")");
    }
  }
  EXPECT_THAT(unsold, testing::IsEmpty());
  EXPECT_GE(checked, 5);
}

}  // namespace
}  // namespace kelm
