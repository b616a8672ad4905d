// The welfare and event pages as the client keeps them: which pages run and in what order, their times and red
// points, the answers that the pages read, the legend sale's icon, the pushed table changes, and the welfare window
// against the sandbox. The tests' clock starts on 2024-05-15 at noon.
#include <gmock/gmock.h>

#include <tuple>

#include "config/ConfigMgr.h"
#include "config/tables/Box.h"
#include "config/tables/Login.h"
#include "config/tables/Operate.h"
#include "config/tables/Recharge.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/offers/UITodayLimit.h"
#include "features/welfare/windows/CommonRewardLine.h"
#include "features/welfare/windows/UIOperate.h"
#include "features/welfare/windows/UIWelfare.h"
#include "hud/tracker/PathMove.h"
#include "login/payment/ChargeMgr.h"
#include "login/wwwLoad.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/GmVerbs.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// These ids serve three ends below: the act id in pushed messages, the key of a page's red point,
// and the number in its tab's node name, as in "item690102004". The leading digits do not tell
// which window holds a page: 690101018 is listed among the welfare pages, while 690101001 and
// 690101008 are listed among the events.
constexpr int kSevenDay = 690102004;
constexpr int kOnline = 690102003;
constexpr int kLevelGift = 690102002;
constexpr int kDaily = 690102005;
constexpr int kSpending = 690102001;
constexpr int kGiftCode = 690101018;
constexpr int kVow = 690104024;
constexpr int kWheel = 690101001;
constexpr int kMonthCard = 690101010;
constexpr int kTopUps = 690101008;

// The two flags together give the states that the pages tell apart: neither set is a reward not
// yet earned, finished but not received is one that waits to be taken, and both set is one already
// taken.
ProtoBuf::WelfareItemInfo Item(uint32_t id, bool finish, bool received) {
  ProtoBuf::WelfareItemInfo item;
  item.set_item_id(id);
  item.set_is_finish(finish);
  item.set_is_receive_reward(received);
  return item;
}

// The ids go in as given, unsorted and unfiltered, so a test can send unknown ids and a shuffled
// order and leave both to the code that reads the reply.
ProtoBuf::PlayerGetOperateActIdsRep Pages(std::initializer_list<uint32_t> ids) {
  ProtoBuf::PlayerGetOperateActIdsRep reply;
  for (const uint32_t id : ids) reply.act_ids().Add(id);
  return reply;
}

// Counts the news events of each kind.
struct News : Object {
  // Kinds are kept in the order they arrive and repeats stay, so an ElementsAre over the list
  // checks how many times the news was told as well as what it was.
  List<NotifyType> kinds;
  void On(const Any& payload) {
    // The listener gets an untyped payload; one that is no UINewNotifyEvent gives nothing here and
    // is passed over.
    if (const auto news = As<UINewNotifyEvent>(payload)) kinds.Add(news->type);
  }
};

// The tests share one world with the sandbox as its server. They push answers straight to the
// client or let the sandbox reply, then read the state that WelfareData keeps and the windows on
// screen.
class Welfare : public InWorld {
 protected:
  Welfare() {
    // The news member is declared further down, yet it exists here: default member initialisers
    // run before the constructor's body. The listener is tied to that object, which lives as long
    // as the test does.
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_NewNotify, {news.Get(), &News::On});
    // The gifts open from the second level; the role is a beginner.
    OpenFunction(640134001);
    // Entering the world and opening the function may send requests of their own. They are dropped
    // here, so a later count starts from what the test itself does.
    server.ForgetRequests();
    // The sandbox lights the pages that have a reward at entry; these tests light their own.
    for (const int page : welfare.WelfarePointDict.Keys()) welfare.WelfarePointDict.Set(page, false);
  }

  // This is the shared instance that the client's windows use too. A callback hung on it by a test
  // stays there until it is replaced or set to null, hence the resets at the end of several tests.
  WelfareData& welfare = WelfareData::Instance();
  Ptr<News> news = New<News>();
};

// A beginner whose events are still locked.
class WelfareLocked : public InWorld {};

TEST_F(WelfareLocked, TheEventsAskNothingUntilTheirFunctionOpens) {
  server.ForgetRequests();
  WelfareData::Instance().OpenOperate();
  server.Settle();
  player.Settle();
  // The request and the window are checked apart, because a window that stays shut would not show
  // that the ranking had been asked for behind it.
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerRankingListIndexReq>(), 0);
  EXPECT_FALSE(player.Shows(WinID::Operate));
}

TEST_F(Welfare, PagesComeInRedPointThenSerialOrderAndUnknownOrForeignIdsAreLeftOut) {
  welfare.WelfareReqType = 0;  // only the lists, no window
  // Two lit points show both sort keys at work. Spending is sent ahead of daily, yet daily comes
  // out first, so the lit pages are ordered among themselves too; the unlit seven-day and online
  // pages follow in their own order.
  welfare.WelfarePointDict[kDaily] = true;
  welfare.WelfarePointDict[kSpending] = true;
  // 12345 has no row, the first top-up is not a page; both are passed over and the rest still listed.
  welfare.GetOperateActIdsRsp(Pages({kSpending, 12345, kSevenDay, 690101014, kDaily, kOnline, kWheel, kTopUps}));
  EXPECT_THAT(welfare.Welfareli, ElementsAre(kDaily, kSpending, kSevenDay, kOnline));
  // One reply fills both lists: the wheel and the top-up totals go to the events' list although
  // they came mixed in with the welfare pages.
  EXPECT_THAT(welfare.Operateli, ElementsAre(kWheel, kTopUps));
  // With an id that has no row the comparison calls the two equal, so sorting can meet an unknown
  // page without reading a missing row.
  EXPECT_EQ(welfare.SortWelfare(kDaily, 12345), 0);
  EXPECT_FALSE(player.Shows(WinID::Welfare));

  // The login texts can switch the gift-code page off: "0" before the first comma hides it.
  ASSERT_TRUE(wwwLoad::msInst && wwwLoad::msInst->loginErrorTable);
  // The text before the comma has to be exactly "0". The setting "01" also starts with a zero, and
  // would be taken for off if the code looked at the first character alone; "1" has no comma at
  // all and must be read whole.
  for (const auto& [setting, listed] : {std::pair{"0,closed for now", false}, {"01,open", true}, {"1", true}}) {
    SCOPED_TRACE(setting);
    wwwLoad::msInst->loginErrorTable->Put({.id = 3, .content = setting});
    welfare.GetOperateActIdsRsp(Pages({kGiftCode, kOnline}));
    EXPECT_EQ(welfare.Welfareli.Contains(kGiftCode), listed);
    // The online page is sent along in each pass to show that the switch takes out the gift-code
    // page and leaves its neighbours listed.
    EXPECT_TRUE(welfare.Welfareli.Contains(kOnline));
  }
}

TEST_F(Welfare, TimeWindowsIncludeTheirBoundsAndAPageWithoutOneIsNotInTime) {
  // The windows are laid around one reading of the game's time, in seconds, so that the bounds can
  // fall exactly on the present moment.
  const uint32_t now = GameData::Inst().CurTime();
  ProtoBuf::PushOperateActTimeLists times;
  times.set_all(true);
  const auto add = [&](uint32_t id, uint64_t open, uint64_t end) {
    auto& entry = times.time_list().Emplace();
    entry.set_act_id(id);
    entry.set_open_time(open);
    entry.set_end_time(end);
  };
  // The first two entries test the bounds: the wheel opens at this very second and the month card
  // ends at it, and both count as in time. Spending opens one second from now and does not.
  add(kWheel, now, now + 100);
  add(kMonthCard, now - 100, now);
  add(kTopUps, 0, now - 10);
  add(kSpending, now + 1, now + 100);
  server.Push(times);
  EXPECT_TRUE(welfare.operateInTime(kWheel));
  EXPECT_TRUE(welfare.operateInTime(kMonthCard));
  // This entry ended ten seconds ago and still counts, because an open time of 0 means that the
  // page has no limit and its end is not looked at. The text for it below says the same.
  EXPECT_TRUE(welfare.operateInTime(kTopUps));
  EXPECT_FALSE(welfare.operateInTime(kSpending));
  // The online page was not in the pushed list. A missing entry means not in time, which differs
  // from an entry whose times are 0.
  EXPECT_FALSE(welfare.operateInTime(kOnline));
  EXPECT_TRUE(welfare.OperateIconShow());

  EXPECT_EQ(welfare.GetOperateTimeDes(kTopUps), "No time limit");
  EXPECT_EQ(welfare.GetOperateTimeDes(kOnline), "");  // no entry: no text, and no fault
  EXPECT_THAT(welfare.GetOperateTimeDes(kWheel), HasSubstr("15 May 2024, "));
  // The fourth part is an hour, so "08" becomes "08:00", and the date part is passed through as
  // written.
  EXPECT_EQ(welfare.ParseTime("2019/03/05/08"), "2019/03/05 08:00");
  // A period written year/month/day/hour reads as dates; an end that is no such date is left as written.
  for (const auto& [start, end, read] :
       {std::tuple{"2024/05/15/13", "2031/01/01/00", "15 May 2024, 13:00 to 1 January 2031, 00:00"},
        std::tuple{"2024/12/31/23", "2024/2/29/0", "31 December 2024, 23:00 to 29 February 2024, 00:00"},
        std::tuple{"2024/13/01/00", "2023/02/29/00", "2024/13/01/00 to 2023/02/29/00"},
        std::tuple{"2024/05/15/24", "2024/05/x/10", "2024/05/15/24 to 2024/05/x/10"},
        std::tuple{"", "2024/05/15", " to 2024/05/15"}}) {
    // The rows show which dates are accepted: 29 February reads in 2024 but not in 2023, and month
    // 13 and hour 24 are refused, as are a letter or a missing hour. The two ends are read apart
    // and not compared, so an end before its start is still printed; an empty start leaves the
    // text beginning with " to ".
    EXPECT_EQ(WelfareData::PeriodText(start, end), read) << start << " " << end;
  }

  // A push that is not the whole list adds to it; a whole one starts again.
  ProtoBuf::PushOperateActTimeLists more;
  // The entry carries no times, so its open time is 0 and the page counts as running without
  // limit. The wheel from the earlier push must still be there after this one.
  more.time_list().Emplace().set_act_id(kOnline);
  server.Push(more);
  EXPECT_TRUE(welfare.operateInTime(kOnline));
  EXPECT_TRUE(welfare.operateInTime(kWheel));
  // The same message is sent again with one flag changed. As a whole list it holds the online gift
  // alone, so the wheel, absent from it, has to go.
  more.set_all(true);
  server.Push(more);
  EXPECT_FALSE(welfare.operateInTime(kWheel));
  EXPECT_FALSE(welfare.OperateIconShow());  // the online gift is a welfare page
}

TEST_F(Welfare, AFinishedPageLightsItsPointAndTellsItsKindAndAnUnknownOneNothing) {
  ProtoBuf::NotifyPlayerOperateActFinish done;
  // One message is reused with four ids, and just two news events may come of it. The unknown 4242
  // sits in the middle, so the pushes after it also show that it did no harm.
  done.set_act_id(kOnline);
  server.Push(done);
  done.set_act_id(kWheel);
  server.Push(done);
  done.set_act_id(4242);
  server.Push(done);
  done.set_act_id(690101014);  // the first top-up: its flag, and no news of pages
  server.Push(done);
  EXPECT_THAT(news->kinds, ElementsAre(NotifyType::Welfare, NotifyType::Operate));
  EXPECT_TRUE(welfare.WelfarePointDict[kOnline]);
  EXPECT_TRUE(welfare.OperateNotify());
  EXPECT_TRUE(welfare.FirstRechargeNotify);
  // The first top-up and the day's offer have flags of their own; finishing one must leave the
  // other as it was, which is why this is checked before the second is pushed.
  EXPECT_FALSE(welfare.TodayLimitNotify);
  done.set_act_id(690101015);  // the day's offer
  server.Push(done);
  EXPECT_TRUE(welfare.TodayLimitNotify);

  // The card data is given a value first. Without it, the check that ResetPoint clears it would
  // pass even if nothing had been cleared.
  welfare.YueKaData = New<ProtoBuf::YueKaRsp>();
  welfare.ResetPoint();
  EXPECT_FALSE(welfare.WelfareNotify());
  EXPECT_FALSE(welfare.OperateNotify());
  EXPECT_FALSE(welfare.YueKaData) << "the month card is asked again after a new login";
}

TEST_F(Welfare, RewardItemsSortUntakenFinishedFirstAndTakenLast) {
  ProtoBuf::PlayerGetLevelGiftInfoRep reply;
  auto& items = reply.mutable_act_info().item_info();
  // The six rows hold two of each state, and the ids within a state are mixed: 5 comes before 2,
  // and 4 before 1. The result 3, 6, then 2, 5, then 1, 4 shows the state as the first key and the
  // rising id as the second.
  for (const auto& item : {Item(5, false, false), Item(4, true, true), Item(3, true, false), Item(2, false, false),
                           Item(1, true, true), Item(6, true, false)}) {
    items.Add(item);
  }
  server.Push(reply);
  List<uint32_t> order;
  // The order is read from what WelfareData stored, not from the message, which the test still
  // holds in the order it was built.
  for (const auto& item : *welfare.GetLevelGiftData()) order.Add(item.item_id());
  EXPECT_THAT(order, ElementsAre(3, 6, 2, 5, 1, 4));
}

TEST_F(Welfare, AnOnlineGiftAnswerPutsThePointOutOnlyWhenNothingCanBeTakenAndLightsItWhenAGiftWaits) {
  // The point is lit beforehand and the first answer has a finished gift waiting. Nothing changes,
  // so no news may be told: the badges hear of a change of the point, not of each answer.
  welfare.WelfarePointDict[kOnline] = true;
  ProtoBuf::PlayerGetOnlineGiftInfoRep reply;
  reply.mutable_act_info().item_info().Add(Item(690202001, true, false));
  reply.mutable_act_info().set_remaining_time(90);
  server.Push(reply);
  EXPECT_TRUE(welfare.WelfarePointDict[kOnline]);
  EXPECT_THAT(news->kinds, IsEmpty());
  // The remaining seconds are kept as sent, next to the client's time when the answer came. A
  // count-down needs both, since the 90 is true at that moment alone.
  EXPECT_EQ(welfare.OnlineGiftLeftTime(), 90u);
  EXPECT_EQ(welfare.OnlineGiftInitTime(), GameData::Inst().CurTime());
  EXPECT_TRUE(player.Find("OnlineGiftEntry"));

  // Each answer brings the page's whole state. Marking the one gift as received leaves nothing to
  // take, so the point goes out and a single news event is told.
  reply.mutable_act_info().item_info()[0].set_is_receive_reward(true);
  server.Push(reply);
  EXPECT_FALSE(welfare.WelfarePointDict[kOnline]);
  // With the day's last gift taken, the chat bar's entry goes too.
  EXPECT_FALSE(player.Find("OnlineGiftEntry"));
  EXPECT_THAT(news->kinds, ElementsAre(NotifyType::Welfare));

  // The next gift earned, its answer lights the point, whether or not the server also says so.
  reply.mutable_act_info().item_info().Add(Item(690202002, true, false));
  server.Push(reply);
  EXPECT_TRUE(welfare.WelfarePointDict[kOnline]);
  EXPECT_THAT(news->kinds, ElementsAre(NotifyType::Welfare, NotifyType::Welfare));
}

TEST_F(Welfare, SignInAnswersFindTheirDays) {
  ProtoBuf::PlayerGetEveryDaySignInfoRep daily;
  // A list without a finished day must leave the index alone. The 2 expected below is not derived
  // from this answer: it was there already when the message came.
  daily.mutable_act_info().item_info().Add(Item(1, false, false));
  server.Push(daily);
  EXPECT_EQ(welfare.CurrentEverySignInIndex, 2);  // none finished: as before
  // The finished day stands second in the list, and the index counts from zero, so 1 is expected
  // although the day's id is 2.
  daily.mutable_act_info().item_info().Add(Item(2, true, false));
  server.Push(daily);
  EXPECT_EQ(welfare.CurrentEverySignInIndex, 1);

  ProtoBuf::PlayerGetSevenDaySignInfoRep seven;
  // Four days in a row with today already signed puts the player on the fourth day, which is index
  // 3 counted from zero.
  seven.mutable_act_info().set_continue_sign_days(4);
  seven.mutable_act_info().set_today_sign(true);
  server.Push(seven);
  EXPECT_EQ(welfare.CurrentSevenSignInIndex, 3);

  ASSERT_TRUE(welfare.GetEverySignInLastData());
  EXPECT_EQ(welfare.GetEverySignInLastData()->tiaoJianId, 690210031) << "the month's extra reward is the last row";
}

// A reward of a page that keeps no rules of its own is given once, and one the tables lack not at all; the developers'
// verbs refuse what they cannot name.
TEST_F(Welfare, TheServerGivesARewardRowOnceAndRefusesOneItLacks) {
  const auto claim = [&](int item) {
    // The message of the previous claim is closed first. If it stayed open, Alert could read the
    // old text and a claim that said nothing would look answered.
    player.Close(WinID::Msg);
    welfare.GetOperateWelfareGiftReq(4242, item);
    server.Settle();
    player.Settle();
    return player.Alert();
  };
  // The activity id 4242 stays the same in the three claims, so the differing answers come from
  // the reward row: one that the tables lack, one given for the first time, and the same one
  // again.
  EXPECT_EQ(claim(4242), "That is not ready yet.");
  EXPECT_EQ(claim(690206001), "Done.");
  EXPECT_EQ(claim(690206001), "That box is already open.");

  // The verbs return 0 when they have done their work. The refusals cover an unknown page, a
  // missing argument and a word where a number belongs.
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "welfare", {"4242"}), 0u);
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "welfare", {}), 0u);
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "legend", {"soon"}), 0u);
  EXPECT_EQ(GmVerbs::Run(server, *server.Peer(), "welfare", {std::to_string(kOnline)}), 0u);
  // The verb acts on the server's side, so the messages have to be carried over before the
  // client's point can be read.
  server.Settle();
  EXPECT_TRUE(welfare.WelfarePointDict[kOnline]);
}

// What the pages' requests name, as the server receives it.
TEST_F(Welfare, EachRequestNamesWhatItAsksFor) {
  welfare.KeyGiftReq("KELM5");
  // Expect hands back the request of that type as the server got it, so the fields are checked
  // after their trip through the protocol and not at the call.
  const auto code = server.Expect<ProtoBuf::CdkeyReq>();
  EXPECT_EQ(code.cid(), GameData::playerProperty()->id);
  EXPECT_EQ(code.channId(), static_cast<uint32_t>(GlobalSettings::platformType));
  EXPECT_EQ(code.cdkey(), "KELM5");
  welfare.ExpBackGetReq(2);
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetExpBackReq>().cost_type(), 2u);
  welfare.OrderActivityItemReq(530100001);
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerActOrderReq>().act_id(), 530100001u);
  welfare.RecvActivityItemReq(530100002);
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerFetchActOrderReq>().act_id(), 530100002u);
  welfare.GetOperateWelfareGiftReq(kOnline, 690202001);
  const auto gift = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  // Page and reward row are both plain integers, so swapping them would still compile. Two
  // different ids, each checked in its own field, would show it.
  EXPECT_EQ(gift.huodong_id(), static_cast<uint32_t>(kOnline));
  EXPECT_EQ(gift.item_id(), 690202001u);
  welfare.OperateTurntableReq(true);
  EXPECT_TRUE(server.Expect<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>().is_five());
  welfare.SpecialExchangeInfoReq(690101006);
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetSpecialExchangeInfoReq>().huodong_id(), 690101006u);
  welfare.SpecialExchangeRewardReq(690101006, 3);
  const auto exchange = server.Expect<ProtoBuf::PlayerOperateExchangeRewardReq>();
  EXPECT_EQ(exchange.huodong_id(), 690101006u);
  EXPECT_EQ(exchange.index_id(), 3u);
}

// A refused reservation or collection says why and asks for the page again; a done one says so and shows the page.
TEST_F(Welfare, AReservationAnswerSaysWhatHappenedAndARefusalAsksForThePageAgain) {
  List<int> shown;
  const auto window = New<Object>();
  welfare.OpenWelfareAction = {window.Get(), [&shown](int page) { shown.Add(page); }};
  // The id is read from WelfareData, so the test follows whatever page the reservations live on.
  // The same id must reach the callback when an answer is accepted.
  const int reservations = welfare.OrderActivityId;
  // Reserving and collecting are answered by two different messages but follow the same rules, so
  // the same steps run for both; just the text of the success differs.
  for (const bool collect : {false, true}) {
    SCOPED_TRACE(collect);
    shown.Clear();
    // The request is muted but still counted, as the expected 1 below shows. The refused answer's
    // repeated request therefore stays visible without a reply of the sandbox mixing into the
    // pushed ones.
    server.Mute<ProtoBuf::PlayerActOrderInfoReq>();
    server.ForgetRequests();
    const auto answer = [&](int32_t code) {
      ProtoBuf::PlayerActOrderRsp ordered;
      ordered.set_retcode(code);
      // Calling mutable_order puts the order into the message even when it is refused, so the
      // return code decides what happens and not a missing part.
      ordered.mutable_order();
      ProtoBuf::PlayerFetchActOrderRsp fetched;
      fetched.set_retcode(code);
      fetched.mutable_order();
      collect ? server.Push(fetched) : server.Push(ordered);
      player.Settle();
    };
    answer(static_cast<int32_t>(ERetCode::RET_ACTIVITY_NOT_EXISTS));
    EXPECT_EQ(player.Alert(), "That is not ready yet.");
    EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerActOrderInfoReq>(), 1);
    EXPECT_THAT(shown, IsEmpty());
    player.Close(WinID::Msg);
    // The request sent by the refusal is forgotten here, so the 0 expected after the accepted
    // answer speaks for that answer alone.
    server.ForgetRequests();
    answer(0);
    EXPECT_EQ(player.Alert(), collect ? "You opened the gift box." : "Reserved.");
    EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerActOrderInfoReq>(), 0);
    EXPECT_THAT(shown, ElementsAre(reservations));
    EXPECT_TRUE(welfare.OrderActivityData);
    player.Close(WinID::Msg);
  }
  // The callback refers to a list on this function's stack, while welfare outlives the function,
  // so it is taken off before the list goes.
  welfare.OpenWelfareAction = nullptr;
}

// A refused answer says why and leaves the page as it was; an accepted one redraws it.
TEST_F(Welfare, ARefusedAnswerSaysWhyAndLeavesItsPageAsItWas) {
  // The three pages write into one list. A single comparison then tells which of them were
  // redrawn, in what order, and that a refused answer redrew none.
  List<std::string> calls;
  const auto page = New<Object>();
  welfare.ExpBackRefresh = {page.Get(), [&calls] { calls.Add("exp back"); }};
  welfare.OpenPSpecialExchange = {page.Get(), [&calls] { calls.Add("exchange"); }};
  welfare.PurchaseReFresh = {page.Get(), [&calls](int kind) { calls.Add("card " + std::to_string(kind)); }};
  const uint32_t refused = static_cast<uint32_t>(ERetCode::RET_HUOYUEDU_HAVE_REWARD);
  // Reading the message also closes it, so the next answer has to bring its own.
  const auto said = [&] {
    std::string text = player.Alert();
    player.Close(WinID::Msg);
    return text;
  };

  ProtoBuf::PlayerGetExpBackRsp back;
  back.set_ret(static_cast<int32_t>(refused));
  server.Push(back);
  EXPECT_EQ(said(), "That box is already open.");
  back.set_ret(0);
  server.Push(back);
  EXPECT_EQ(said(), "Done.");

  // The stored info is emptied first. The refused answer carries an exchange_info part, so finding
  // nothing stored afterwards shows that the code was looked at before the data was taken over.
  welfare.SpecialExchangeInfoData = nullptr;
  ProtoBuf::PlayerOperateExchangeRewardRep exchange;
  exchange.set_retCode(refused);
  exchange.mutable_exchange_info();
  server.Push(exchange);
  EXPECT_EQ(said(), "That box is already open.");
  EXPECT_FALSE(welfare.SpecialExchangeInfoData);
  exchange.set_retCode(0);
  server.Push(exchange);
  EXPECT_TRUE(welfare.SpecialExchangeInfoData);

  welfare.OperatePointDict[kMonthCard] = true;
  ProtoBuf::YueKaRsp card;
  card.set_open(true);
  card.set_count(20);
  card.set_btake(true);
  card.set_lqRet(refused);
  // The month card uses one message type under several commands, so the push has to name the
  // command; the type alone would not tell which handler is meant.
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_TAKE_YK_RSP, card);
  EXPECT_EQ(said(), "That box is already open.");
  EXPECT_TRUE(welfare.OperatePointDict[kMonthCard]);
  // The accepted answers have each redrawn their page once, in the order they came, and the
  // refused card has added no entry.
  EXPECT_THAT(calls, ElementsAre("exp back", "exchange"));

  // The card no longer on offer closes the events window.
  OpenFunction(640134002);
  // The window is opened through its entry on the main screen, since the next answer has to close
  // a window that is really there. The assertion after it keeps the closing check from passing
  // with no window.
  player.Tap("Events");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Operate));
  // The claim itself succeeds this time, with code 0, but the card is off sale. That alone closes
  // the window and tells the player, and the page's redraw is left out, as the unchanged list of
  // calls shows.
  card.set_open(false);
  card.set_lqRet(0);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_TAKE_YK_RSP, card);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Operate));
  EXPECT_THAT(said(), HasSubstr("not on offer"));
  EXPECT_THAT(calls, ElementsAre("exp back", "exchange"));
  welfare.ExpBackRefresh = nullptr;
  welfare.OpenPSpecialExchange = nullptr;
  welfare.PurchaseReFresh = nullptr;
}

// The server's prompt opens the first top-up's window, unless a plot or the guide has the screen.
TEST_F(Welfare, TheServersPromptOpensTheFirstTopUpUnlessAPlotOrTheGuideRuns) {
  // Each call pushes a new prompt and reports whether the window stands open. Nothing closes it in
  // between, so the case that opens it has to come last.
  const auto prompt = [&] {
    server.Push(ProtoBuf::CGOperateClientNotify());
    server.Settle();
    player.Settle();
    return player.Shows(WinID::FirstRecharge);
  };
  PlotTimeLine::IsRun = true;
  EXPECT_FALSE(prompt());
  // The plot flag is static, so it must be put back before the guide's turn; otherwise the plot
  // could be what holds the window back in the next check.
  PlotTimeLine::IsRun = false;
  NewGuideManager::Instance().IsRun = true;
  EXPECT_FALSE(prompt());
  NewGuideManager::Instance().IsRun = false;
  EXPECT_TRUE(prompt());
}

// A tab on screen follows its page's point as the welfare news tells it, and not the events' news.
TEST_F(Welfare, AnOpenGiftsTabLightsWhenItsPageHasARewardOnWelfareNewsOnly) {
  player.Tap("Welfare");
  server.Settle();
  player.Settle();
  const std::string point = "item" + std::to_string(kOnline) + "/Point";
  ASSERT_FALSE(player.Find(point));
  // Writing the dictionary tells nobody. The tab stays dark until news comes, and the news of the
  // events, sent next, must not make it look.
  welfare.WelfarePointDict[kOnline] = true;
  welfare.ReFreshNotify(NotifyType::Operate);
  EXPECT_FALSE(player.Find(point));
  ProtoBuf::NotifyPlayerOperateActFinish done;
  done.set_act_id(kOnline);
  // The finish message lights the point, which is lit already, and also tells the welfare news; it
  // is the news that makes the open tab follow.
  server.Push(done);
  EXPECT_TRUE(player.Find(point));
  EXPECT_EQ(player.Find("item" + std::to_string(kOnline))->GetComponentInChildren<sp2dUILabel>()->GetText(),
            "Online gifts");
}

// The own entry leads every ranking the server sends; the rank page takes it off when it shows the list.
TEST_F(Welfare, ARankingOfTheOwnEntryAloneReplacesOrLeadsTheStoredOneAndAnEmptyOneChangesNothing) {
  int shown = 0;
  const auto counter = New<Object>();
  welfare.OpenRechargeRank = {counter.Get(), [&shown] { ++shown; }};
  // The first amount stands for the player's own entry and the rest for the ranking, so a list of
  // one amount is the own entry alone.
  const auto ranking = [](std::initializer_list<uint32_t> money) {
    ProtoBuf::PlayerGetRankRechargeRsp reply;
    for (const uint32_t amount : money) reply.rank_list().Emplace().set_money(amount);
    return reply;
  };
  const auto stored = [&] {
    List<uint32_t> money;
    for (const auto& entry : welfare.RechargeRankData->rank_list()) money.Add(entry.money());
    return money;
  };
  welfare.RechargeRankData = nullptr;
  server.Push(ranking({10, 500, 400}));
  // A single entry is no new ranking: it takes the place of the stored first one, so 10, 500, 400
  // becomes 20, 500, 400.
  server.Push(ranking({20}));
  EXPECT_THAT(stored(), ElementsAre(20, 500, 400));   // the own entry replaced, not put twice
  welfare.RechargeRankData->rank_list().RemoveAt(0);  // as the rank page does, which clears the flag
  welfare.RechargeRankHoldsOwnEntry = false;
  // With the flag cleared, the stored list is 500, 400 and has no own entry to replace. The 30
  // goes in front of it, where replacing would have lost the 500.
  server.Push(ranking({30}));
  EXPECT_THAT(stored(), ElementsAre(30, 500, 400));
  server.Push(ranking({}));
  EXPECT_THAT(stored(), ElementsAre(30, 500, 400));
  // Four rankings have been pushed by now, but the empty one neither changed the list nor called
  // the page, which leaves three calls.
  EXPECT_EQ(shown, 3);
  // Two or more entries are a ranking of their own and replace the stored list whole, even when it
  // is shorter.
  server.Push(ranking({1, 2}));
  EXPECT_THAT(stored(), ElementsAre(1, 2));
  welfare.OpenRechargeRank = nullptr;
}

TEST_F(Welfare, TheFirstTopUpAndTheDaysOfferFindTheirStep) {
  int opened = 0;
  int ended = 0;
  const auto owner = New<Object>();
  welfare.OpenFirstRecharge = {owner.Get(), [&opened] { ++opened; }};
  welfare.FirstRechargeEnd = {owner.Get(), [&ended] { ++ended; }};
  ProtoBuf::PlayerGetFirstRechargeGiftInfoRep first;
  // The step is the place, counted from zero, of the reward still to be taken. The first is taken
  // and the second waits, so the index is 1.
  first.mutable_act_info().item_info().Add(Item(1, true, true));
  first.mutable_act_info().item_info().Add(Item(2, true, false));
  welfare.FirstRechargeReq(false);
  server.Push(first);
  EXPECT_EQ(welfare.FRIndex, 1);
  EXPECT_EQ(opened, 1);
  welfare.FirstRechargeReq(true);  // asked by the badge: the window is left alone
  server.Push(first);
  EXPECT_EQ(opened, 1);
  // With both rewards taken no step is left: the index becomes -1 and the ending callback runs in
  // place of the opening one.
  first.mutable_act_info().item_info()[1].set_is_receive_reward(true);
  server.Push(first);
  EXPECT_EQ(welfare.FRIndex, -1);
  EXPECT_EQ(ended, 1);

  int offered = 0;
  welfare.OpenTodayLimit = {owner.Get(), [&offered] { ++offered; }};
  ProtoBuf::PlayerGetTodayLimitGiftInfoRep today;
  today.mutable_act_info().item_info().Add(Item(7, false, false));
  today.mutable_act_info().item_info().Add(Item(8, false, false));
  // Here the server names the current offer by its id. Id 8 stands second in the list, so the
  // index is 1; the later 9 is not in the list and gives -1 without opening the window.
  today.mutable_act_info().set_cur_item_id(8);
  server.Push(today);
  EXPECT_EQ(welfare.TLIndex, 1);
  EXPECT_EQ(offered, 1);
  today.mutable_act_info().set_cur_item_id(9);
  server.Push(today);
  EXPECT_EQ(welfare.TLIndex, -1);
  EXPECT_EQ(offered, 1);
}

TEST_F(Welfare, MonthCardAnswersRefreshThePageThatAskedAndLightItsPoint) {
  List<int> refreshed;
  const auto owner = New<Object>();
  welfare.PurchaseReFresh = {owner.Get(), [&refreshed](int kind) { refreshed.Add(kind); }};
  // The kind given with the request is remembered and handed to the refresh when an answer comes.
  // Two answers follow this one request, and both bring back the 2.
  welfare.PurchaseReq(2);
  server.Expect(ClientToServerCmd::CLIENT_TO_LOGIC_PAY_YK);
  ProtoBuf::YueKaRsp card;
  card.set_open(true);
  card.set_count(30);
  card.set_btake(true);
  // An answer with a product id that matches no row has to be taken like the others and still
  // refresh the page.
  card.set_payedProductId("no such product");
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, card);
  card.set_payedProductId("kelm.monthcard");
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, card);
  EXPECT_THAT(refreshed, ElementsAre(2, 2));
  EXPECT_TRUE(welfare.OperatePointDict[kMonthCard]);
  EXPECT_EQ(welfare.YueKaData->count(), 30u);

  card.set_btake(false);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_TAKE_YK_RSP, card);
  EXPECT_FALSE(welfare.OperatePointDict[kMonthCard]);
  card.set_open(false);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, card);
  EXPECT_THAT(player.Alert(), HasSubstr("not on offer"));
  welfare.PurchaseReFresh = nullptr;
  EXPECT_EQ(welfare.MonthConfig()->id, 690301003);
  EXPECT_EQ(welfare.GetPurchasePrice(690301002), "30.00");
  // Prices are held in hundredths and written with two decimals, so 5 must come out as "0.05",
  // with its leading zeros.
  EXPECT_EQ(welfare.ConvertPrice(5), "0.05");
}

TEST_F(Welfare, PushedTableChangesApplyAndAnEntryTheTablesLackIsPassedOver) {
  ProtoBuf::OperateUpdateNotify update;
  // The entry without a row comes first in this list, as in the others below. A handler that
  // stopped at it would leave the real entries after it unapplied, and the checks would show that.
  update.jiangli_list().Emplace().set_tiaoJianId(999);  // no such row
  auto& reward = update.jiangli_list().Emplace();
  reward.set_tiaoJianId(690205001);
  reward.set_downNu(10);
  reward.set_upNu(20);
  // The xxx marks are stored as they come. They are filled in when a row is shown, so the table
  // has to keep the pattern and not a finished text.
  reward.set_tiaoJian("Top up xxx-xxx");
  reward.set_jiangLi(650203001);
  update.huodong_list().Emplace().set_huoDongId(4242);
  auto& page = update.huodong_list().Emplace();
  page.set_huoDongId(kSpending);
  page.set_miaoSu("Spend and be thanked.");
  page.set_timeA("2024/5/1/0");
  page.set_timeB("2024/6/1/0");
  server.Push(update);
  // The rows are fetched again after the push, so the checks see what a page would read from the
  // tables from now on.
  const auto pageRow = ConfigMgr::GetOperateHuodongCfg(kSpending);
  EXPECT_EQ(pageRow->miaoSu, "Spend and be thanked.");
  EXPECT_EQ(pageRow->timeA, "2024/5/1/0");
  EXPECT_EQ(pageRow->timeB, "2024/6/1/0");

  const auto rewardRow = ConfigMgr::GetOperateJiangliCfg(690205001);
  EXPECT_EQ(rewardRow->tiaoJian, "Top up xxx-xxx");
  EXPECT_EQ(rewardRow->jiangLi, 650203001);
  EXPECT_EQ(rewardRow->downNu, 10);
  EXPECT_EQ(rewardRow->upNu, 20);

  ProtoBuf::BoxCfgUpdateNotify boxes;
  boxes.son_list().Emplace().set_son_id(4242);
  auto& son = boxes.son_list().Emplace();
  son.set_son_id(650204001);
  son.mutable_gold().set_goldminNum(50000);
  son.mutable_gold().set_goldmaxNum(60000);
  son.mutable_gold().set_goldrand(3);
  auto& past = son.son_list().Emplace();
  // Index 48 is sent ahead of index 0. Slots count from zero, and the entry that does fit must
  // still reach item[0] after the one that is passed over.
  past.set_index(48);
  past.set_id("1");
  auto& first = son.son_list().Emplace();
  first.set_index(0);
  first.set_id("180101002");
  first.set_minNum("7");
  first.set_maxNum("9");
  first.set_rand("50");
  first.set_isbind("1");
  // This second row carries both kinds of diamonds but neither gold nor items, while the first
  // carries gold and items. Between them they show that a part of the message touches its own
  // columns and no others.
  auto& diamonds = boxes.son_list().Emplace();
  diamonds.set_son_id(650204002);
  diamonds.mutable_jewel().set_jewelminNum(10);
  diamonds.mutable_jewel().set_jewelmaxNum(11);
  diamonds.mutable_jewel().set_jewelrand(4);
  diamonds.mutable_b_jewel().set_bindjewelminNum(20);
  diamonds.mutable_b_jewel().set_bindjewelmaxNum(21);
  diamonds.mutable_b_jewel().set_bindjewelrand(5);
  server.Push(boxes);
  const auto box = ConfigMgr::GetBoxSonCfg(650204001);
  EXPECT_EQ(box->goldminNum, 50000);
  EXPECT_EQ(box->goldmaxNum, 60000);
  EXPECT_EQ(box->goldrand, 3);
  EXPECT_EQ(box->jewelminNum, 0);
  EXPECT_EQ(box->item[0].id, "180101002");
  EXPECT_EQ(box->item[0].minNum, "7");
  EXPECT_EQ(box->item[0].maxNum, "9");
  EXPECT_EQ(box->item[0].rand, "50");
  EXPECT_EQ(box->item[0].isbind, "1");
  const auto other = ConfigMgr::GetBoxSonCfg(650204002);
  EXPECT_EQ(other->jewelminNum, 10);
  EXPECT_EQ(other->jewelmaxNum, 11);
  EXPECT_EQ(other->jewelrand, 4);
  EXPECT_EQ(other->bindjewelminNum, 20);
  EXPECT_EQ(other->bindjewelmaxNum, 21);
  EXPECT_EQ(other->bindjewelrand, 5);
  EXPECT_EQ(other->goldminNum, 0) << "a part the push leaves out stays";
  EXPECT_EQ(other->item[0].id, "180101002");
}

// A reward row binds what the tables say when it binds: a pushed text, and a box's coins, bound diamonds and
// diamonds before its items, with the slots left over hidden.
TEST_F(Welfare, ARankRowShowsThePushedTextAndItsBoxsCurrenciesBeforeItsItems) {
  OpenFunction(640134002);
  ProtoBuf::OperateUpdateNotify update;
  auto& reward = update.jiangli_list().Emplace();
  reward.set_tiaoJianId(690206011);
  // Both bounds are 1, so the pattern's xxx becomes the single rank "1" and not a range; the page
  // is expected to read "Champion 1".
  reward.set_downNu(1);
  reward.set_upNu(1);
  reward.set_tiaoJian("Champion xxx");
  reward.set_jiangLi(650203004);
  server.Push(update);
  ProtoBuf::BoxCfgUpdateNotify boxes;
  auto& son = boxes.son_list().Emplace();
  son.set_son_id(650204004);
  son.mutable_gold().set_goldminNum(50000);
  son.mutable_b_jewel().set_bindjewelminNum(20);
  son.mutable_jewel().set_jewelminNum(10);
  // Both pushes come before the window is opened, because a row takes its text and rewards from
  // the tables at the time it binds.
  server.Push(boxes);

  player.Tap("Events");
  server.Settle();
  player.Settle();
  player.Tap("item690101003");
  player.Settle();
  ASSERT_TRUE(player.Find("PowerRank"));
  EXPECT_THAT(player.Texts(WinID::Operate), testing::Contains("Champion 1"));
  const auto lines = player.Find("PowerRank")->GetComponentsInChildren<CommonRewardLine>(Inactive::Include);
  ASSERT_FALSE(lines.IsEmpty());
  const List<Ref<BaseItemUi>>& slots = lines[0]->Items;
  // Three currencies and one item fill four of the five slots, which leaves the last one hidden.
  // The count is asserted because the checks below index up to slot 4.
  ASSERT_EQ(slots.Count(), 5);
  // The 50000 coins are shown as "5", so coins are written in tens of thousands, while the 20
  // bound diamonds and the 10 diamonds are shown as they are.
  const std::pair<const char*, const char*> coins[] = {
      {"5", "icon_bag_money_coin"}, {"20", "icon_bag_money_diamond_bind"}, {"10", "icon_bag_money_diamond"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(slots[i]->IsActiveSelf());
    EXPECT_EQ(slots[i]->numObj->GetText(), coins[i].first);
    EXPECT_TRUE(slots[i]->numObj->IsActiveSelf());
    EXPECT_EQ(slots[i]->iconObj->SpriteName(), coins[i].second);
    EXPECT_EQ(slots[i]->qualityObj->SpriteName(), "icon_purpleBG");
  }
  EXPECT_TRUE(slots[3]->IsActiveSelf());
  ASSERT_TRUE(slots[3]->mItem);
  EXPECT_EQ(slots[3]->mItem->id(), 180101002);
  EXPECT_FALSE(slots[4]->IsActiveSelf());
}

TEST_F(Welfare, TheLegendSaleCountsDownAndGoesAtTheEnd) {
  // The icon is read anew at each call, since the sale makes it and takes it away during the test.
  const auto legendIcon = [&] { return welfare.LegendIcon; };
  EXPECT_FALSE(legendIcon()) << "a beginner is in no band";
  // Levelling into the first band begins its sale, and its window opens by itself.
  server.State<Accounts>().legendSalesStart = true;
  GmVerbs::Run(server, *server.Peer(), "level", {"10"});
  server.Settle();
  player.Settle();
  ASSERT_TRUE(legendIcon());
  EXPECT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3));
  player.Close(WinID::LegendEquip);
  // A sale runs for 24 hours. Setting it 23 hours back leaves one hour, and the second that runs
  // next brings the label to 00:59:59.
  GmVerbs::Run(server, *server.Peer(), "legend", {"23"});
  server.Settle();
  RunSeconds(1);
  ASSERT_TRUE(welfare.LegendTimeLabel);
  EXPECT_EQ(welfare.LegendTimeLabel->GetText(), "00:59:59");
  EXPECT_TRUE(welfare.LegendTimeLabel->IsActiveSelf());
  // Sixty minutes carry the clock past the sale's end. The two seconds after it let the count-down
  // tick and find that out.
  Clock::Simulate(Clock::UtcNow().AddMinutes(60));
  RunSeconds(2);
  EXPECT_FALSE(legendIcon());

  // A level that begins a band asks again; one inside it does not.
  server.ForgetRequests();
  // The level is written on the client alone, so the check for a new band can be called by hand.
  // Level 31 lies inside a band and asks nothing; level 30 begins one and sends a single request.
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 31);
  welfare.LevUpCheckLegend();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerTopEquipSellInfoReq>(), 0);
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 30);
  welfare.LevUpCheckLegend();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerTopEquipSellInfoReq>(), 1);
  EXPECT_FALSE(welfare.LegendInfoLoginRequest);
}

// The sale announces itself over the whole screen, so it waits while the hero walks or fights, with its icon
// glowing, and opens once she stands free. Tapped meanwhile, the icon opens it, and it does not come again.
TEST_F(Welfare, TheLegendSaleWaitsForAWalkOrAFightToEnd) {
  server.State<Accounts>().legendSalesStart = true;
  const Ref<Player> hero = GameData::player();
  const auto glows = [&] {
    // The icon is tested first, so the lookup does not run without one, and inactive nodes are
    // included because the effect is there but switched off while the icon does not glow.
    return welfare.LegendIcon &&
           welfare.LegendIcon->GetComponentInChildren<PathMove>(Inactive::Include)->IsActiveSelf();
  };
  const Vec3 road{66, 0, 60};
  hero->SetPosition(road);
  // The walk of 12 units gives the server time to begin the sale while the hero is under way. The
  // assertions make sure that she really moves, or the closed window would prove nothing.
  ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, road + Vec3(12, 0, 0), enumCallModule::None));
  RunFrames(2);
  ASSERT_TRUE(hero->IsMove());
  GmVerbs::Run(server, *server.Peer(), "level", {"10"});
  server.Settle();
  player.Settle();
  ASSERT_TRUE(welfare.LegendIcon);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "over the walk";
  EXPECT_TRUE(glows());
  // Standing still is not enough to be free: the player's action must have returned to 0 as well.
  // The window is given its own three seconds after that.
  ASSERT_TRUE(RunUntil([&] { return !hero->IsMove() && PlayerAction::getState() == 0; }, 10));
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3)) << "once she stands";
  EXPECT_FALSE(glows());
  player.Close(WinID::LegendEquip);

  // A level that comes with a hand-in finds her standing for the instant before the tracker walks her on: the sale
  // waits through that walk too, and comes once she has stood free for a moment.
  Clock::Simulate(Clock::UtcNow().Date().AddDays(1).AddMinutes(1));
  RunSeconds(2);
  GmVerbs::Run(server, *server.Peer(), "legend", {"1"});
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "in the instant between a hand-in and the next walk";
  // Half a second of standing is shorter than the pause the sale waits for, so the walk back
  // starts before the window could open.
  RunSeconds(0.5f);
  ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, road, enumCallModule::None));
  RunFrames(2);
  ASSERT_TRUE(hero->IsMove());
  ASSERT_TRUE(RunUntil([&] { return !hero->IsMove() && PlayerAction::getState() == 0; }, 10));
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "over the walk after the hand-in";
  // A full second after the stop is still too soon, and the window has to come within the three
  // seconds that follow. These two bounds are what the test fixes about the pause.
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "not the moment she stops";
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3)) << "once she has stood a moment";
  player.Close(WinID::LegendEquip);

  // The next day, in a fight; the icon opens it at once, and the fight's end brings it no second time.
  Clock::Simulate(Clock::UtcNow().Date().AddDays(1).AddMinutes(1));
  RunSeconds(2);
  hero->IsFightState = true;
  GmVerbs::Run(server, *server.Peer(), "legend", {"1"});
  server.Settle();
  player.Settle();
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "over the fight";
  EXPECT_TRUE(glows());
  // Opening the sale from the icon uses up the waiting announcement. The fight is ended afterwards
  // and two seconds run, in which the window must not return.
  welfare.ShowLegendView();
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::LegendEquip));
  player.Close(WinID::LegendEquip);
  hero->IsFightState = false;
  RunSeconds(2);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "a second time";
}

// A talk holds the sale back as a walk does: it comes once the talk is over and the hero stands.
TEST_F(Welfare, TheLegendSaleWaitsForATalkToEnd) {
  server.State<Accounts>().legendSalesStart = true;
  TalkTo(140100004);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  GmVerbs::Run(server, *server.Peer(), "level", {"10"});
  server.Settle();
  player.Settle();
  // In the other tests the window comes within three seconds when nothing holds it, so its absence
  // after the same time means that the talk holds it back.
  RunSeconds(3);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "over the talk";
  player.Tap("Close");
  player.Settle();
  ASSERT_FALSE(player.Shows(WinID::NPC));
  EXPECT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3)) << "once the talk is over";
}

// A scene or a forced guide step holds the sale back as a walk does, a guide step that may be passed by does not, and
// an announcement still waiting when the sale ends brings nothing.
TEST_F(Welfare, TheLegendSaleWaitsForASceneOrAForcedStepAndNotForASaleThatEnded) {
  server.State<Accounts>().legendSalesStart = true;
  NewGuideManager& guide = NewGuideManager::Instance();
  // The window is closed and the clock moved to the next day, so each case starts with a fresh
  // announcement and not with what the last one left open.
  const auto nextDay = [&] {
    player.Close(WinID::LegendEquip);
    Clock::Simulate(Clock::UtcNow().Date().AddDays(1).AddMinutes(1));
    RunSeconds(2);
  };
  const auto announce = [&] {
    GmVerbs::Run(server, *server.Peer(), "legend", {"1"});
    server.Settle();
    player.Settle();
    RunSeconds(1);
  };
  PlotTimeLine::IsRun = true;
  GmVerbs::Run(server, *server.Peer(), "level", {"10"});
  server.Settle();
  player.Settle();
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "over the scene";
  PlotTimeLine::IsRun = false;
  EXPECT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3)) << "once the scene is over";

  nextDay();
  guide.IsRun = true;
  announce();
  EXPECT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3))
      << "a step that may be passed by holds nothing back";

  nextDay();
  // The guide is still running from the case before. Running alone held nothing back; with the
  // forced flag added, the same announcement must wait.
  guide.IsForcible = true;
  announce();
  RunSeconds(3);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "under the forced step";
  // The sale is ended while its announcement still waits, and just then is the guide released. In
  // the other order the window could open before the sale had gone.
  welfare.RemoveLegendOperate();
  guide.IsRun = guide.IsForcible = false;
  RunSeconds(2);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "the sale is over";
}

// The sale's icon by what the server says of the player's band: counting down while unpaid, glowing at a login while
// paid and untaken, gone once taken or over; its window opens by itself unless ticked away today.
TEST_F(Welfare, TheLegendIconFollowsTheSaleOfThePlayersBand) {
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 10);
  // The start times sent below count back from this one reading. The few seconds that the test
  // itself runs are therefore added to a sale's age.
  const uint64_t now = GameData::Inst().CurTime();
  const auto tell = [&](uint32_t item, uint64_t startedAgo, bool paid, bool taken) {
    ProtoBuf::PlayerTopEquipSellInfoRsp legend;
    legend.mutable_act_info().set_start_time(now - startedAgo);
    legend.mutable_act_info().item_info().Add(Item(690201002, false, false));  // of another band
    legend.mutable_act_info().item_info().Add(Item(item, paid, taken));
    server.Push(legend);
    player.Settle();
  };
  const auto glows = [&] {
    return welfare.LegendIcon->GetComponentInChildren<PathMove>(Inactive::Include)->IsActiveSelf();
  };
  // Neither row in this answer belongs to the band of level 10, so there is no sale to show,
  // although its start time is fresh.
  tell(690201099, 0, false, false);  // no package of the band
  EXPECT_FALSE(welfare.LegendIcon);

  // This is the tick that keeps the window from opening by itself for today. The icon must come
  // all the same, since the tick concerns the announcement alone.
  welfare.SaveLegendTip();
  tell(690201001, 3600, false, false);
  ASSERT_TRUE(welfare.LegendIcon);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "ticked away today";
  EXPECT_FALSE(glows());
  const auto picture = welfare.LegendIcon->GetComponentInChildren<Sprite>(Inactive::Include);
  EXPECT_EQ(picture->SpriteName(), "main_xsjz");
  EXPECT_FALSE(picture->IsGrey());
  RunSeconds(1);
  // Of 24 hours, one was gone when the sale was told and one second has run since, which leaves
  // 22:59:59.
  EXPECT_EQ(welfare.LegendTimeLabel->GetText(), "22:59:59");
  // The entry is named like its neighbours, and its time is a text of its own.
  EXPECT_TRUE(player.Sees("Legend"));
  EXPECT_TRUE(player.Sees("22:59:59"));
  player.Shot("welfare/legend-entry");

  // The login flag is consumed by the next answer. As the icon stands already, it is not made
  // again and does not begin to glow; it has to be removed before the same answer can build a
  // glowing one.
  welfare.LegendInfoLoginRequest = true;
  tell(690201001, 3600, true, false);
  EXPECT_FALSE(glows()) << "the icon is made once";
  EXPECT_FALSE(welfare.LegendInfoLoginRequest);
  welfare.RemoveLegendOperate();
  welfare.LegendInfoLoginRequest = true;
  tell(690201001, 3600, true, false);
  ASSERT_TRUE(welfare.LegendIcon);
  EXPECT_TRUE(glows()) << "paid and untaken at a login";
  player.Settle();
  // A paid sale has nothing to count down to, so the time is hidden and the window does not open
  // by itself; the glow alone reminds the player.
  EXPECT_FALSE(welfare.LegendTimeLabel->IsActiveSelf());
  EXPECT_FALSE(player.Shows(WinID::LegendEquip));
  player.Tap(welfare.LegendIcon);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::LegendEquip)) << "a tap on the icon opens the sale";
  EXPECT_FALSE(glows());
  player.Close(WinID::LegendEquip);

  tell(690201001, 3600, true, true);
  EXPECT_FALSE(welfare.LegendIcon) << "taken";
  welfare.RemoveLegendTip();
  tell(690201001, 3600, false, false);
  EXPECT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3)) << "not ticked today";
  player.Close(WinID::LegendEquip);
  // At 25 hours the sale is past its 24, so the icon goes even though the package is unpaid and
  // untaken.
  tell(690201001, 25 * 3600, false, false);
  EXPECT_FALSE(welfare.LegendIcon) << "over";

  const int channel = GlobalSettings::platformType;
  // The platform type is a static value that other tests read too, so it is kept and put back. On
  // this channel the request is not sent, and an answer that comes regardless makes no icon.
  GlobalSettings::platformType = 25;  // a channel without the sale
  server.ForgetRequests();
  welfare.RequestLegendInfo(true);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerTopEquipSellInfoReq>(), 0);
  tell(690201001, 0, false, false);
  EXPECT_FALSE(welfare.LegendIcon);
  GlobalSettings::platformType = channel;
}

TEST_F(Welfare, GiftsOpensOnTheTabsInOrderAndATabAsksForItsPageOnlyOnce) {
  welfare.WelfarePointDict[kDaily] = true;
  // The sandbox must not answer the level gift here. The test sends that answer itself later, once
  // another tab has been chosen.
  server.Mute<ProtoBuf::PlayerGetLevelGiftInfoReq>();
  player.Tap("Welfare");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Welfare));
  const auto window = player.Window<UIWelfare>(WinID::Welfare);
  EXPECT_EQ(window->CurrentId(), kDaily);  // the red-pointed page first
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetEveryDaySignInfoReq>(), 1);
  EXPECT_THAT(player.Texts(WinID::Welfare),
              testing::IsSupersetOf({"Daily sign-in", "Seven-day sign-in", "Online gifts", "Daily vow"}));
  player.Shot("welfare");
  EXPECT_THAT(player.Texts(WinID::Welfare), testing::Contains("Day 1"));  // its page came with its answer

  // The chosen tab again sends nothing; the daily vow shows at once; a late answer of another page is not shown.
  player.Tap(std::string("item") + std::to_string(kDaily));
  player.Tap(std::string("item") + std::to_string(kLevelGift));
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetLevelGiftInfoReq>(), 1);
  player.Tap(std::string("item") + std::to_string(kVow));
  EXPECT_EQ(window->CurrentId(), kVow);
  // The answer to the level gift comes after the player has moved on to the vow, and must not pull
  // the window back to its page.
  server.Push(ProtoBuf::PlayerGetLevelGiftInfoRep());
  EXPECT_EQ(window->CurrentId(), kVow);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetEveryDaySignInfoReq>(), 1);

  // Closing puts out the shown page's point and tells the badges.
  welfare.WelfarePointDict[kVow] = true;
  news->kinds.Clear();
  player.Close(WinID::Welfare);
  EXPECT_FALSE(welfare.WelfarePointDict[kVow]);
  EXPECT_THAT(news->kinds, ElementsAre(NotifyType::Welfare));
  EXPECT_FALSE(UIMgr::Inst().GetWin<UIWelfare>(WinID::Welfare));
}

TEST_F(Welfare, AJumpOpensTheAskedTabOrRefusesAPageOutOfTime) {
  ProtoBuf::PushOperateActTimeLists times;  // every page but the spending rewards runs
  times.set_all(true);
  for (const int page : {kSevenDay, kOnline, kLevelGift, kDaily, kGiftCode}) {
    // The entries carry no times and so run without limit. Spending is left out of a whole list,
    // which puts it out of time.
    times.time_list().Emplace().set_act_id(static_cast<uint32_t>(page));
  }
  server.Push(times);
  welfare.JumpOpenWelfare(WelfareData::WelfareType::CUMCOST);
  EXPECT_THAT(player.Alert(), HasSubstr("closed at this hour"));
  EXPECT_FALSE(player.Shows(WinID::Welfare));
  welfare.JumpOpenWelfare(WelfareData::WelfareType::EVERYDAYSIGNIN);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Welfare));
  EXPECT_EQ(player.Window<UIWelfare>(WinID::Welfare)->CurrentId(), kDaily);
  // The jump passes its tab through a static index. It must be back at 0 once used, or the next
  // plain opening would start on the jump's tab.
  EXPECT_EQ(UIWelfare::DefaultOpenIndex, 0);
  player.Close(WinID::Welfare);

  // The events' wheel and top-up totals out of time are refused with their own words.
  OpenFunction(640134002);
  times.time_list().Emplace().set_act_id(kWheel);
  auto& later = times.time_list().Emplace();
  later.set_act_id(kTopUps);
  later.set_open_time(GameData::Inst().CurTime() + 60);
  later.set_end_time(GameData::Inst().CurTime() + 120);
  // The wheel's entry was added before the top-ups' one, so it is the last but one. Both now open
  // a minute from now, which puts both out of time.
  times.time_list()[times.time_list().Count() - 2].set_open_time(GameData::Inst().CurTime() + 60);
  times.time_list()[times.time_list().Count() - 2].set_end_time(GameData::Inst().CurTime() + 120);
  server.Push(times);
  server.ForgetRequests();
  welfare.JumpOperate(WelfareData::OperateType::CUMRECHARGE);
  EXPECT_THAT(player.Alert(), HasSubstr("closed at this hour"));
  welfare.JumpOperate(WelfareData::OperateType::TURNTABLE);
  // The wheel is refused too, as the closed window below shows, but with a text of its own and not
  // the common one.
  EXPECT_THAT(player.Alert(), Not(HasSubstr("closed at this hour")));
  server.Settle();
  EXPECT_FALSE(player.Shows(WinID::Operate));
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerRankingListIndexReq>(), 0);
}

// A jump finds its page's tab wherever the red points put it; a jump to no page in particular starts at the first.
TEST_F(Welfare, AJumpFindsItsTabInEitherWindowWhereverThePagesPointsPutIt) {
  OpenFunction(640134002);
  // The test class clears the welfare points alone, so those of the events are put out here;
  // otherwise the order expected further down would depend on what entry had lit.
  for (const int page : welfare.OperatePointDict.Keys()) welfare.OperatePointDict.Set(page, false);
  // Three lit pages move to the front and shift the rest, so a page's place no longer matches its
  // number in the enum. Online leads the lit ones, which makes it the answer to a jump to no page.
  welfare.WelfarePointDict[kVow] = true;
  welfare.WelfarePointDict[kOnline] = true;
  welfare.WelfarePointDict[kLevelGift] = true;
  using W = WelfareData::WelfareType;
  for (const auto& [type, tab] : {std::pair{W::EVERYDAYSIGNIN, kDaily},
                                  {W::SEVENDAYSIGNIN, kSevenDay},
                                  {W::CUMCOST, kSpending},
                                  {W::NONE, kOnline}}) {
    SCOPED_TRACE(tab);
    welfare.JumpOpenWelfare(type);
    server.Settle();
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Welfare));
    // This guards the test itself: if the enum's number were also the tab's place, a jump that
    // used the number as an index would pass unnoticed.
    if (type != W::NONE) EXPECT_NE(welfare.Welfareli.IndexOf(tab), static_cast<int>(type)) << "found, not kept";
    EXPECT_EQ(player.Window<UIWelfare>(WinID::Welfare)->CurrentId(), tab);
    player.Close(WinID::Welfare);
  }

  welfare.OperatePointDict[kMonthCard] = true;
  welfare.OperatePointDict[690101002] = true;
  using O = WelfareData::OperateType;
  for (const auto& [type, tab] :
       {std::pair{O::TURNTABLE, kWheel}, {O::CUMRECHARGE, kTopUps}, {O::MONTHCARD, kMonthCard}, {O::NONE, 690101002}}) {
    SCOPED_TRACE(tab);
    welfare.JumpOperate(type);
    server.Settle();
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Operate));
    if (type != O::NONE) EXPECT_NE(welfare.Operateli.IndexOf(tab), static_cast<int>(type)) << "found, not kept";
    EXPECT_EQ(player.Window<UIOperate>(WinID::Operate)->CurrentId(), tab);
    player.Close(WinID::Operate);
  }
}

TEST_F(Welfare, TheStoreStandInPaysAnOrderAndTheFirstPurchaseBonusOnlyOnce) {
  const auto diamonds = [] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND); };
  // The balance is read before the first order, and both sums are measured from it: 60 and 60 make
  // 120, then 60 and 6 more make 186.
  const uint64_t before = diamonds();
  ChargeMgr::Inst().ReqCharge(690301001);
  server.Settle();
  EXPECT_EQ(diamonds(), before + 120) << "60 and the first purchase's 60";
  ASSERT_TRUE(welfare.YueKaData);
  EXPECT_THAT(welfare.YueKaData->productId(), testing::Contains("kelm.diamonds.60"));
  EXPECT_TRUE(welfare.FirstRechargeNotify) << "the first top-up's page has its reward";
  // The flag is put out by hand so that the second order can show whether it lights it again.
  welfare.FirstRechargeNotify = false;
  ChargeMgr::Inst().ReqCharge(690301001);
  server.Settle();
  EXPECT_EQ(diamonds(), before + 186) << "60 and the later purchases' 6";
  EXPECT_FALSE(welfare.FirstRechargeNotify) << "only the first top-up ever is the first";

  // This is the month card's row. Buying it grants 30 days and lights the card's own point,
  // because the first day's reward can be taken at once.
  ChargeMgr::Inst().ReqCharge(690301003);
  server.Settle();
  EXPECT_EQ(welfare.YueKaData->count(), 30u);
  EXPECT_TRUE(welfare.OperatePointDict[kMonthCard]) << "today's card reward waits";
}

// Whatever the pages and offers are told, in whatever order, only a press buys.
TEST_F(Welfare, NoPaymentStartsWithoutAPress) {
  player.Tap("Welfare");
  server.Settle();
  player.Settle();
  for (const int page : {kSevenDay, kOnline, kLevelGift, kSpending, kVow}) {
    player.Tap(std::string("item") + std::to_string(page));
    server.Settle();
  }
  ProtoBuf::YueKaRsp card;
  card.set_open(true);
  card.set_payedProductId("kelm.monthcard");
  // The same open and unbought card is sent under its three commands, since each has its own way
  // into the pages and none may start an order.
  for (const auto command : {ServerToClientCmd::LOGIC_TO_CLIENT_YK_INFO, ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK,
                             ServerToClientCmd::LOGIC_TO_CLIENT_TAKE_YK_RSP}) {
    server.Push(command, card);
  }
  ProtoBuf::PlayerGetFirstRechargeGiftInfoRep first;
  first.mutable_act_info().item_info().Add(Item(1, false, false));
  server.Push(first);
  ProtoBuf::CGOperateClientNotify prompt;
  server.Push(prompt);
  player.Close(WinID::Welfare);

  // The single offers, opened before and after their answers, with offers paid for, refused or gone.
  ProtoBuf::PlayerGetTodayLimitGiftInfoRep today;
  today.mutable_act_info().set_cur_item_id(690216001);
  today.mutable_act_info().item_info().Add(Item(690216001, false, false));
  ProtoBuf::PlayerTopEquipSellInfoRsp legend;
  legend.mutable_act_info().set_start_time(GameData::Inst().CurTime());
  legend.mutable_act_info().item_info().Add(Item(690201001, false, false));
  // The legend package used here belongs to the band of level 10, so the level is set before the
  // sale is told; otherwise its answer would make no offer.
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 10);
  const auto tellOffers = [&](bool paid) {
    first.mutable_act_info().item_info()[0].set_is_finish(paid);
    today.mutable_act_info().item_info()[0].set_is_finish(paid);
    legend.mutable_act_info().item_info()[0].set_is_finish(paid);
    server.Push(first);
    server.Push(today);
    server.Push(legend);
    server.Push(ProtoBuf::PlayerGetOperateWelfareGiftRep());
  };
  // Each window meets the answers before it opens, while it is open and again after they turn back
  // to unpaid, so an order started by any of these changes would be counted at the end.
  for (const WinID window : {WinID::FirstRecharge, WinID::LegendEquip, WinID::TodayLimit}) {
    SCOPED_TRACE(static_cast<int>(window));
    tellOffers(false);  // early
    player.Open(window);
    // The window is found just in the pass that opens the day's offer; in the others the lookup
    // may give nothing and the step is skipped.
    if (const Ref<UITodayLimit> offer = UIMgr::Inst().GetWin<UITodayLimit>(WinID::TodayLimit)) offer->SetActive(true);
    tellOffers(true);  // late
    server.Settle();
    tellOffers(false);
    player.Close(window);
  }
  server.Push(ProtoBuf::PlayerGetFirstRechargeGiftInfoRep());  // gone
  server.Settle();
  // No requests were forgotten since the test began, so this one count covers the tabs, the card,
  // the prompt and the three offers together.
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);
  EXPECT_EQ(WelfareData::AutoRechargeId, -1);
}

// Each tab asks for its own page, and the choice of an events page turns into the tab of that page.
TEST_F(Welfare, EachTabAsksForItsPageAndAJumpToTheMonthCardFindsItsTab) {
  player.Tap("Welfare");
  server.Settle();
  player.Settle();
  // Each page is paired with the request that fetches it. No page follows itself in the list, for
  // a tab that is chosen already sends nothing.
  const std::pair<int, ClientToServerCmd> tabs[] = {{kOnline, ProtoBuf::PlayerGetOnlineGiftInfoReq::kRequest},
                                                    {kLevelGift, ProtoBuf::PlayerGetLevelGiftInfoReq::kRequest},
                                                    {kSpending, ProtoBuf::PlayerGetAccumulationCostInfoReq::kRequest},
                                                    {690102007, ProtoBuf::PlayerGetGrowthFundReq::kRequest},
                                                    {690101016, ProtoBuf::PlayerGetWorldMasterInfoReq::kRequest},
                                                    {kSevenDay, ProtoBuf::PlayerGetSevenDaySignInfoReq::kRequest},
                                                    {690101017, ProtoBuf::PlayerPointTurnChouJiangListReq::kRequest},
                                                    {690101019, ProtoBuf::PlayerGetExpBackInfoReq::kRequest},
                                                    {690103023, ProtoBuf::PlayerActOrderInfoReq::kRequest},
                                                    {kDaily, ProtoBuf::PlayerGetEveryDaySignInfoReq::kRequest}};
  const auto window = player.Window<UIWelfare>(WinID::Welfare);
  const auto shownPages = [&] {
    int shown = 0;
    // The panels of the pages stand side by side under one node and are switched on and off, so
    // counting the active ones shows whether an old page was left on under the new one.
    for (const Ref<Node>& panel : player.Find("UIWelfare/Pages")->Children()) shown += panel->IsActiveSelf() ? 1 : 0;
    return shown;
  };
  int before = window->CurrentId();
  for (const auto& [page, request] : tabs) {
    SCOPED_TRACE(page);
    server.ForgetRequests();
    const std::string tab = "item" + std::to_string(page);
    player.Tap(tab);
    // The count is taken before the server has settled: the request has to go out with the tap
    // itself.
    EXPECT_EQ(server.Unexpected(request), 1);
    EXPECT_EQ(window->CurrentId(), page);
    server.Settle();
    player.Settle();
    EXPECT_EQ(shownPages(), 1) << "the chosen page alone";
    EXPECT_TRUE(player.Find(tab + "/Chosen"));
    EXPECT_FALSE(player.Find(tab + "/Normal"));
    EXPECT_FALSE(player.Find("item" + std::to_string(before) + "/Chosen"));
    EXPECT_TRUE(player.Find("item" + std::to_string(before) + "/Normal"));
    before = page;
  }

  // Coming back to the window asks again for the world master's week, and a reconnection for the growth fund.
  for (const int page : {690101016, 690102007, kOnline}) {
    SCOPED_TRACE(page);
    player.Tap(std::string("item") + std::to_string(page));
    server.Settle();
    server.ForgetRequests();
    // Both signals are sent for each page. A count of exactly 1 shows that each page answers to
    // its own signal and not to the other, and the online page answers to neither.
    window->ReShow();
    GameEvent::Inst().DispatchEvent(enumGameEvent::ReConnect, nullptr);
    EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetWorldMasterInfoReq>(), page == 690101016 ? 1 : 0);
    EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetGrowthFundReq>(), page == 690102007 ? 1 : 0);
    EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOnlineGiftInfoReq>(), 0);
  }
  player.Close(WinID::Welfare);

  OpenFunction(640134002);
  welfare.JumpOperate(WelfareData::OperateType::MONTHCARD);
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Operate));
  // The month card must not stand first, or a window that merely opened on its first tab would
  // look like a jump that worked.
  EXPECT_GT(welfare.Operateli.IndexOf(kMonthCard), 0);
  EXPECT_EQ(player.Window<UIOperate>(WinID::Operate)->CurrentId(), kMonthCard);
  EXPECT_EQ(UIOperate::DefaultOpenIndex, 0) << "the next opening starts at the first tab";
}

// The answer to a claim comes before the second tap of a double tap on it, and turns the claim back into the next
// gift's count-down: that tap neither claims again nor slides out the tray of rewards, whose veil would take the
// player's next tap anywhere on the screen.
TEST_F(Welfare, TheSecondTapOfADoubleTapOnTheOnlineGiftsClaimLeavesItsTrayIn) {
  // Five minutes are enough for the first online gift to be earned, which is what makes the claim
  // appear.
  Clock::Simulate(Clock::UtcNow().AddMinutes(5));
  RunSeconds(2);
  const Ref<Node> claim = player.Find("OnlineGiftClaim");
  ASSERT_TRUE(claim);
  // The place is worked out while the claim is there. The second tap has to land on the same spot
  // after the claim has gone, when there is no node left to ask.
  const Vec2 point = ScreenPointOf(*claim);
  server.ForgetRequests();
  TapAt(point);
  server.Settle();
  player.Settle();
  ASSERT_FALSE(player.Find("OnlineGiftClaim"));
  TapAt(point);
  RunSeconds(1);
  EXPECT_FALSE(player.Find("OnlineGiftBlock"));
  // One request for the two taps: the first claimed the gift and the second claimed nothing.
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 1);
}

TEST_F(Welfare, TheChatBarsOnlineGiftHidesWithoutAGiftToWaitFor) {
  List<bool> shown;
  const auto bar = New<Object>();
  welfare.OpenMainUIOnlineGift = {bar.Get(), [&shown] { shown.Add(true); }};
  welfare.CloseMainUIOnlineGift = {bar.Get(), [&shown] { shown.Add(false); }};
  // The four cases are no answer yet, an answer without gifts, a gift still to be earned, and that
  // gift taken. The bar's entry opens for the third alone, which gives false, false, true, false.
  welfare.OnlineGiftData = nullptr;
  welfare.CheckMainUIOnlineGift();
  ProtoBuf::PlayerGetOnlineGiftInfoRep reply;
  server.Push(reply);  // no gift at all
  reply.mutable_act_info().item_info().Add(Item(690202001, false, false));
  server.Push(reply);
  // The gift is marked as taken while its finished flag stays unset, so it is the taking that
  // hides the entry.
  reply.mutable_act_info().item_info()[0].set_is_receive_reward(true);
  server.Push(reply);
  EXPECT_THAT(shown, ElementsAre(false, false, true, false));
  welfare.OpenMainUIOnlineGift = nullptr;
  welfare.CloseMainUIOnlineGift = nullptr;
}

TEST_F(Welfare, ALotteryAnswerThatRefusesChangesNothingButItsOwnResult) {
  int played = 0;
  int refreshed = 0;
  const auto page = New<Object>();
  welfare.LotteryPlay = {page.Get(), [&played] { ++played; }};
  welfare.FreshLotteryInfo = {page.Get(), [&refreshed] { ++refreshed; }};
  ProtoBuf::PlayerGetPointTurnInfoRep info;
  info.mutable_act_info().set_bind_diamond(5);
  server.Push(info);
  ProtoBuf::PlayerPointTurnChouJiangRep draw;
  // Any code but 0 refuses. The 9 sent along must not reach the page's own info, which keeps the 5
  // from before, although the result itself is stored.
  draw.set_retCode(4);
  draw.set_bind_diamond(9);
  server.Push(draw);
  ProtoBuf::PlayerPointTurnGetBindDiamondRep take;
  take.set_retCode(4);
  server.Push(take);
  EXPECT_EQ(welfare.LotteryInfoData->act_info().bind_diamond(), 5u);
  EXPECT_EQ(welfare.LotteryResultData->bind_diamond(), 9u) << "a draw's answer is kept whatever its code";
  // Both counters start at 0 and can just grow, so a sum of 0 means that neither callback ran.
  EXPECT_EQ(played + refreshed, 0);
  // Accepted, the draw copies its 9 into the page's info, and the accepted collection that follows
  // sets it to 0. The draw plays the wheel and the collection refreshes the page, once each.
  draw.set_retCode(0);
  server.Push(draw);
  EXPECT_EQ(welfare.LotteryInfoData->act_info().bind_diamond(), 9u);
  take.set_retCode(0);
  server.Push(take);
  EXPECT_EQ(welfare.LotteryInfoData->act_info().bind_diamond(), 0u);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(refreshed, 1);
  // Answers that come before the page's info leave it absent, and still tell the page.
  welfare.LotteryInfoData = nullptr;
  server.Push(draw);
  server.Push(take);
  EXPECT_FALSE(welfare.LotteryInfoData);
  EXPECT_EQ(played, 2);
  EXPECT_EQ(refreshed, 2);
  welfare.LotteryPlay = nullptr;
  welfare.FreshLotteryInfo = nullptr;
}

}  // namespace

// The gifts open as the main screen's entry opens them, which asks for their pages.
SWEEP_WINDOW(Welfare) {
  player.Tap("Welfare");
  // The window asks for its pages when it opens, so the sandbox's answers are let in before the
  // sweep looks at it.
  server.Settle();
  return nullptr;
}

}  // namespace kelm
