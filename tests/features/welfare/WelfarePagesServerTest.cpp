// The welfare pages against the sandbox's own answers: what each claim costs and when it is refused, what the
// server keeps of it, and how the page shows it when it comes back. The tests' clock starts on Wednesday 2024-05-15
// at noon.
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/windows/UIWelfare.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxWelfarePages.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/welfare/WelfarePageIds.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace WelfarePageIds;

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::EndsWith;
using testing::Eq;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

constexpr int kLevelGifts = 690102002;
constexpr int kSpending = 690102001;
constexpr auto kNotReady = static_cast<uint32_t>(ERetCode::RET_ACTIVITY_NOT_EXISTS);
constexpr auto kTaken = static_cast<uint32_t>(ERetCode::RET_HUOYUEDU_HAVE_REWARD);
constexpr auto kTooFewDiamonds = static_cast<uint32_t>(ERetCode::RET_DIAMOND_LACK);
constexpr uint32_t kNotJudged = 1'000'000;

class WelfarePagesServer : public InWorld {
 protected:
  WelfarePagesServer() {
    OpenFunction(640134001);
    player.Settle();
  }

  SandboxWelfarePages& Kept() { return Role().State<SandboxWelfarePages>(); }

  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    Settle();
  }

  void Settle() {
    server.Settle();
    player.Settle();
  }

  void OpenTab(int page) {
    if (!player.Shows(WinID::Welfare)) player.Tap("Welfare");
    Settle();
    player.Tap("item" + std::to_string(page));
    Settle();
  }

  // Shown again: another tab first, so that the page is asked for anew.
  void Reopen(int page) {
    OpenTab(page == kGiftCode ? kVow : kGiftCode);
    OpenTab(page);
  }

  // As a press would send it, whether or not the page offers one; the page comes back after it.
  void Claim(int page, uint32_t item) {
    welfare.GetOperateWelfareGiftReq(static_cast<uint32_t>(page), static_cast<int>(item));
    Settle();
  }

  // The server's answer to such a claim, which also takes what it costs.
  uint32_t Judge(int page, uint32_t item) {
    ProtoBuf::PlayerGetOperateWelfareGiftReq claim;
    claim.set_huodong_id(static_cast<uint32_t>(page));
    claim.set_item_id(item);
    return SandboxWelfarePagesClaims::Claim(server, claim).value_or(kNotJudged);
  }

  void Set(PlayerAttr attribute, uint32_t value) {
    SandboxWorld::Of(server).SetPlayerAttribute(attribute, value);
    Settle();
  }
  uint32_t Held(PlayerAttr attribute) { return SandboxWorld::Of(server).PlayerAttribute(attribute); }

  void Level(uint32_t level) {
    Set(PlayerAttr::P_LEVEL, level);
    GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, level);
    player.Settle();
  }

  // The day after, a minute past midnight or at that hour and minute.
  void NextDay(int hour = 0, int minute = 1) {
    Clock::Simulate(Clock::UtcNow().Date().AddDays(1).AddHours(hour).AddMinutes(minute));
    RunSeconds(2);
    Settle();
  }

  bool Shown(std::string_view what) { return static_cast<bool>(player.Find(what)); }

  bool Takes(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    const auto collider = node ? node->GetComponent<BoxCollider>() : nullptr;
    return collider && collider->IsEnabled();
  }

  std::string Text(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    if (!node) return {};
    if (const auto label = node->GetComponent<sp2dUILabel>()) return label->GetText();
    const auto mesh = node->GetComponent<TextMesh>();
    return mesh ? mesh->GetText() : std::string();
  }

  std::string Picture() { return player.Find("WorldMaster/Picture")->GetComponent<PicLoadUI>()->loadPath; }

  // The days whose rows the daily list shows, from 1.
  List<int> DaysInView() {
    List<int> days;
    const Ref<Node> page = player.Find("Pages/EveryDaySignIn");
    if (!page) return days;
    for (const auto& row : page->GetComponentInChildren<ListItemContainer>()->GetAllShow()) days.Add(row->m_Index + 1);
    return days;
  }

  WelfareData& welfare = WelfareData::Instance();
};

// Today's row is signed free, a missed one for diamonds, a later one not yet; the month's reward waits for all thirty.
TEST_F(WelfarePagesServer, TheDailySignInTakesTodayAndRepairsButNotTheFutureAndTheMonthOnlyWhenWhole) {
  Gm("signday", {"1"});
  Set(PlayerAttr::P_DIAMOND, 9);
  OpenTab(kDaily);
  EXPECT_EQ(Judge(kDaily, 690210003), kNotReady) << "tomorrow's row";
  EXPECT_EQ(Judge(kDaily, 690210031), kNotReady) << "the month's reward";
  EXPECT_EQ(Judge(kDaily, 690210001), kTooFewDiamonds) << "a repair with one diamond too few";
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 9u);
  EXPECT_TRUE(Kept().signedDays.empty());

  Claim(kDaily, 690210002);
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 9u) << "today costs nothing";
  EXPECT_TRUE(Shown("item1/Signed"));
  EXPECT_EQ(Judge(kDaily, 690210002), kTaken);
  Set(PlayerAttr::P_DIAMOND, 10);
  Claim(kDaily, 690210001);
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 0u);
  EXPECT_EQ(Kept().diamondsSpent, 10u);
  EXPECT_TRUE(Shown("item0/Signed"));

  // The last day of the month with all thirty signed: the month's reward is earned and taken once.
  Gm("signday", {"29"});
  for (uint32_t day = 690210001; day <= 690210029; ++day) Kept().signedDays.insert(day);
  EXPECT_EQ(Judge(kDaily, 690210031), kNotReady) << "twenty-nine days";
  Claim(kDaily, 690210030);
  EXPECT_TRUE(Shown("MonthClaim"));
  player.Tap("MonthClaim");
  Settle();
  EXPECT_TRUE(Kept().signedDays.contains(690210031));
  EXPECT_TRUE(Shown("MonthTaken"));

  // The next month begins with none signed.
  Gm("signday", {"30"});
  player.Close(WinID::Welfare);
  OpenTab(kDaily);
  EXPECT_EQ(welfare.CurrentEverySignInIndex, 0);
  EXPECT_FALSE(welfare.EveryDaySignInData->act_info().item_info()[0].is_receive_reward());
  EXPECT_FALSE(Shown("Signed"));
  EXPECT_FALSE(Shown("MonthTaken"));
}

// The window is kept for its next opening, and its daily list opens as on a first opening: at its end from the
// twenty-second day, at the first day in a new month.
TEST_F(WelfarePagesServer, TheDailyListShowsTodayAtEveryOpening) {
  Gm("signday", {"29"});
  OpenTab(kDaily);
  RunSeconds(1);
  EXPECT_THAT(DaysInView(), AllOf(Contains(30), Not(Contains(1)))) << "the thirtieth day";
  player.Close(WinID::Welfare);
  Gm("signday", {"30"});
  OpenTab(kDaily);
  RunSeconds(1);
  ASSERT_EQ(welfare.CurrentEverySignInIndex, 0);
  EXPECT_THAT(DaysInView(), AllOf(Contains(1), Not(Contains(30)))) << "a new month";
  player.Close(WinID::Welfare);
  Gm("signday", {"52"});
  OpenTab(kDaily);
  RunSeconds(1);
  EXPECT_THAT(DaysInView(), AllOf(Contains(23), Not(Contains(1)))) << "the twenty-third day of that month";
}

// At midnight the Gifts light comes on for the new day's sign-ins, and each sign-in takes its next day.
TEST_F(WelfarePagesServer, MidnightBringsTheNextDayOfBothSignInsAndLightsTheGifts) {
  OpenTab(kSevenDay);
  player.Tap("Sign in");
  Settle();
  OpenTab(kDaily);
  player.Tap("item0/Day");
  Settle();
  EXPECT_EQ(Kept().sevenDays, 1u);
  EXPECT_EQ(Judge(kSevenDay, 650203002), kTaken) << "a second sign-in on one day";
  player.Close(WinID::Welfare);
  Settle();
  const auto light = player.Find("Welfare")->GetComponentInChildren<PathMove>(Inactive::Include);
  for (const int page : welfare.WelfarePointDict.Keys()) welfare.WelfarePointDict.Set(page, false);
  welfare.ReFreshNotify(NotifyType::Welfare);
  ASSERT_FALSE(light->IsActiveSelf());

  const uint32_t points = Kept().points;
  Clock::Simulate(Clock::UtcNow().Date().AddHours(23).AddMinutes(59).AddSeconds(50));
  RunSeconds(2);
  Settle();
  EXPECT_FALSE(light->IsActiveSelf()) << "not before midnight";
  EXPECT_EQ(Kept().points, points);
  NextDay();
  EXPECT_TRUE(light->IsActiveSelf());
  EXPECT_EQ(Kept().points, points + 50) << "the lottery's points for the day";
  EXPECT_TRUE(welfare.WelfarePointDict[kDaily]);
  EXPECT_TRUE(welfare.WelfarePointDict[kSevenDay]);

  OpenTab(kSevenDay);
  EXPECT_EQ(Text("Today"), "2");
  EXPECT_EQ(Judge(kSevenDay, 650203001), kNotReady) << "the first day's box again";
  player.Tap("Sign in");
  Settle();
  EXPECT_EQ(Kept().sevenDays, 2u);
  Kept().sevenDays = 7;
  welfare.WelfarePointDict.Set(kSevenDay, false);
  NextDay();
  EXPECT_FALSE(welfare.WelfarePointDict[kSevenDay]) << "nothing more to sign";
  EXPECT_TRUE(welfare.WelfarePointDict[kDaily]);
  EXPECT_EQ(Judge(kSevenDay, 650203001), kTaken) << "after the seventh day";
  OpenTab(kDaily);
  EXPECT_EQ(welfare.CurrentEverySignInIndex, 2);
  EXPECT_TRUE(Shown("item1/Repair")) << "a day on which only the seven-day page was signed";
}

TEST_F(WelfarePagesServer, OnlineGiftsAreEarnedByTheMinutesOnlineAndTakenOnceADay) {
  Claim(kDaily, 690210001);
  OpenTab(kOnline);
  EXPECT_THAT(Text("CountDown"), AnyOf(StartsWith("00:04:"), Eq("00:05:00")));
  EXPECT_EQ(Judge(kOnline, 690202001), kNotReady);
  Gm("onlinetime", {"15"});
  EXPECT_THAT(Text("CountDown"), AnyOf(StartsWith("00:44:"), Eq("00:45:00"))) << "to the hour's gift";
  EXPECT_TRUE(Takes("item0/Claim"));
  EXPECT_TRUE(Takes("item1/Claim"));
  EXPECT_FALSE(Takes("item2/Claim"));
  EXPECT_EQ(Judge(kOnline, 690202003), kNotReady);
  const int before = BagMgr::Inst().GetBagItemCount(180101002);
  player.Tap("item1/Claim");
  Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101002), before + 2) << "the quarter's box";
  EXPECT_EQ(player.Alert(), "Claimed: Online gifts.") << "the claim is said for what it was";
  EXPECT_EQ(Judge(kOnline, 690202002), kTaken);
  EXPECT_EQ(Judge(kOnline, 690207001), kNotReady) << "a row of another page";
  EXPECT_TRUE(Kept().onlineTaken.contains(690202002));

  // Back in the world, what was taken is kept, and the Gifts light says the five minutes' gift waits.
  player.Close(WinID::Welfare);
  EnterAgainAs(Role());
  Settle();
  EXPECT_TRUE(welfare.WelfarePointDict[kOnline]);
  EXPECT_FALSE(welfare.WelfarePointDict[kDaily]) << "signed before";
  OpenTab(kOnline);
  EXPECT_TRUE(Shown("item2/Taken"));
  EXPECT_TRUE(Takes("item0/Claim"));

  // A new day counts from its first moment, with nothing taken.
  NextDay();
  Reopen(kOnline);
  EXPECT_TRUE(Kept().onlineTaken.empty());
  EXPECT_THAT(Text("CountDown"), AnyOf(StartsWith("00:04:"), Eq("00:05:00")));
  EXPECT_FALSE(Takes("item0/Claim"));

  // A gift is earned in the second in which its minutes are full.
  const auto now = static_cast<uint64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
  Kept().onlineSince = now - 299;
  EXPECT_EQ(Judge(kOnline, 690202001), kNotReady) << "a second short";
  Kept().onlineSince = now - 300;
  Gm("onlinetime", {"0"});
  EXPECT_TRUE(welfare.OnlineGiftData->act_info().item_info().Exists(
      [](const ProtoBuf::WelfareItemInfo& gift) { return gift.item_id() == 690202001 && gift.is_finish(); }));
  Kept().onlineSince = static_cast<uint64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()) - 300;
  EXPECT_EQ(Judge(kOnline, 690202001), 0u);
}

// The page asks again as its count runs out, so that the gift just earned can be claimed without leaving it.
TEST_F(WelfarePagesServer, TheOnlineGiftsClaimLightsWhenTheCountReachesZero) {
  Claim(kDaily, 690210001);
  const auto now = static_cast<uint64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
  OpenTab(kOnline);
  Kept().onlineSince = now - 297;
  Reopen(kOnline);
  EXPECT_THAT(Text("CountDown"), StartsWith("00:00:0"));
  EXPECT_FALSE(Takes("item0/Claim"));
  RunSeconds(5);
  Settle();
  EXPECT_TRUE(Takes("item0/Claim"));
  EXPECT_THAT(Text("CountDown"), StartsWith("00:09:")) << "to the quarter's gift";
  player.Tap("item0/Claim");
  Settle();
  EXPECT_TRUE(Kept().onlineTaken.contains(690202001));
}

// The events window's sign-in: a press signs the next of seven days, one a day, however often the page was built.
TEST_F(WelfarePagesServer, TheEventsSignInSignsTheNextOfSevenDaysOneADay) {
  constexpr int kSignInDays = 690102022;
  OpenFunction(640134002);
  player.Tap("Events");
  Settle();
  player.Tap("item" + std::to_string(kSignInDays));
  Settle();
  EXPECT_EQ(Text("PCumulativeSign/Description"), "Sign in on seven days before 2031/1/1.");
  EXPECT_EQ(Text("PCumulativeSign/Signed"), "0");
  EXPECT_EQ(Text("Day3/DayName"), "Day 3");
  EXPECT_TRUE(Shown("Day1/Next"));
  EXPECT_FALSE(Shown("Day1/Signed"));
  EXPECT_TRUE(Takes("PCumulativeSign/SignIn"));
  for (int build = 0; build < 3; ++build) {
    welfare.CumulativeSignReq();
    Settle();
  }
  server.ForgetRequests();
  player.Tap("PCumulativeSign/SignIn");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 1u);
  Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0) << "one press, one claim";
  EXPECT_EQ(Kept().signInDays, 1u);
  EXPECT_EQ(Text("PCumulativeSign/Signed"), "1");
  EXPECT_TRUE(Shown("Day1/Signed"));
  EXPECT_TRUE(Shown("Day1/Dark"));
  EXPECT_FALSE(Shown("Day2/Next")) << "today is signed";
  EXPECT_TRUE(Takes("PCumulativeSign/SignIn")) << "the server refuses a second sign-in of the day";
  player.Tap("PCumulativeSign/SignIn");
  Settle();
  EXPECT_EQ(Kept().signInDays, 1u);
  EXPECT_EQ(Judge(kSignInDays, 3), kTaken);
  player.Shot("operate-sign-in-days");

  NextDay();
  welfare.CumulativeSignReq();
  Settle();
  EXPECT_TRUE(Shown("Day2/Next"));
  EXPECT_EQ(Judge(kSignInDays, 3), kNotReady) << "a day ahead";
  player.Tap("PCumulativeSign/SignIn");
  Settle();
  EXPECT_EQ(Kept().signInDays, 2u);

  // Seven days signed: nothing more to sign.
  Kept().signInDays = 7;
  NextDay();
  welfare.CumulativeSignReq();
  Settle();
  EXPECT_TRUE(Shown("Day7/Dark"));
  EXPECT_FALSE(Shown("Next"));
  EXPECT_FALSE(Takes("PCumulativeSign/SignIn"));
  EXPECT_EQ(Judge(kSignInDays, 8), kTaken);
}

// The level gifts' rows: the earned first, each part by its level, the taken last, each taken once from its level.
TEST_F(WelfarePagesServer, LevelGiftsAreTakenOnceFromTheirLevel) {
  Level(10);
  OpenTab(kLevelGifts);
  EXPECT_EQ(Text("item0/Level"), "2");
  EXPECT_EQ(Text("item1/Level"), "10");
  EXPECT_EQ(Text("item2/Level"), "20");
  EXPECT_TRUE(Takes("item1/Claim"));
  EXPECT_FALSE(Takes("item2/Claim"));
  EXPECT_FALSE(Shown("item1/Taken"));
  player.Tap("item1/Claim");
  Settle();
  EXPECT_EQ(Text("item0/Level"), "2");
  EXPECT_EQ(Text("item1/Level"), "10") << "taken, where it was";
  EXPECT_TRUE(Shown("item1/Taken"));
  EXPECT_FALSE(Shown("item1/Claim"));
  EXPECT_EQ(Text("item2/Level"), "20");
  Reopen(kLevelGifts);
  EXPECT_EQ(Text("item2/Level"), "10") << "taken, last on the page shown anew";
  EXPECT_TRUE(Shown("item2/Taken"));
  EXPECT_EQ(Judge(kLevelGifts, 690204002), kTaken);
  EXPECT_EQ(Judge(kLevelGifts, 690204003), kNotReady) << "level 20";
  EXPECT_EQ(Judge(kLevelGifts, 690205003), kNotReady) << "a row of another page";
  player.Shot("welfare-level-gifts");

  // Taken for good: the gift counts for no day of the daily sign-in, and a new month does not give it again.
  Gm("signday", {"29"});
  for (uint32_t day = 690210001; day <= 690210029; ++day) Kept().signedDays.insert(day);
  EXPECT_EQ(Judge(kDaily, 690210031), kNotReady) << "the month's reward for twenty-nine days and a gift";
  Gm("signday", {"30"});
  EXPECT_EQ(Judge(kDaily, 690210031), kNotReady) << "a new month";
  EXPECT_EQ(Judge(kLevelGifts, 690204002), kTaken);
}

// The rows stay where they are while the page is up: the second tap of a double tap falls on the gift just taken, and
// taps down the list take each gift that the player aims at.
TEST_F(WelfarePagesServer, ADoubleTapOnALevelGiftTakesThatOneAloneAndTheRowsStayPut) {
  Level(20);
  OpenTab(kLevelGifts);
  const Vec2 claim = ScreenPointOf(*player.Find("item0/Claim"));
  TapAt(claim);
  Settle();
  TapAt(claim);
  Settle();
  EXPECT_EQ(Judge(kLevelGifts, 690204001), kTaken);
  EXPECT_TRUE(Takes("item1/Claim")) << "still there to take";
  EXPECT_EQ(Text("item0/Level"), "2");
  RunSeconds(1);
  TapAt(ScreenPointOf(*player.Find("item1/Claim")));
  Settle();
  EXPECT_EQ(Text("item1/Level"), "10");
  EXPECT_TRUE(Shown("item1/Taken"));
  EXPECT_EQ(Judge(kLevelGifts, 690204002), kTaken);
  EXPECT_EQ(Judge(kLevelGifts, 690204003), 0u);
}

// A page of gifts carries its point while it holds a gift to take: its answer lights it, and looking at it without
// taking the gift leaves it lit.
TEST_F(WelfarePagesServer, APageWithAGiftToTakeKeepsItsPoint) {
  Level(10);
  welfare.WelfarePointDict.Set(kLevelGifts, false);
  OpenTab(kLevelGifts);
  EXPECT_TRUE(welfare.WelfarePointDict[kLevelGifts]);
  player.Close(WinID::Welfare);
  Settle();
  EXPECT_TRUE(welfare.WelfarePointDict[kLevelGifts]) << "looked at, not taken";
  OpenTab(kLevelGifts);
  player.Tap("item0/Claim");
  Settle();
  RunSeconds(1);
  player.Tap("item1/Claim");
  Settle();
  player.Close(WinID::Welfare);
  Settle();
  EXPECT_FALSE(welfare.WelfarePointDict[kLevelGifts]) << "all taken";
}

// A level that earns a gift puts a point on its page, as entering the world with one waiting does.
TEST_F(WelfarePagesServer, AnEarnedLevelGiftPutsAPointOnItsPage) {
  welfare.WelfarePointDict.Set(kLevelGifts, false);
  Level(2);
  RunSeconds(2);
  Settle();
  EXPECT_TRUE(welfare.WelfarePointDict[kLevelGifts]);
  welfare.WelfarePointDict.Set(kLevelGifts, false);
  RunSeconds(2);
  Settle();
  EXPECT_FALSE(welfare.WelfarePointDict[kLevelGifts]) << "told once";
  Level(10);
  RunSeconds(2);
  Settle();
  EXPECT_TRUE(welfare.WelfarePointDict[kLevelGifts]) << "another gift";
}

// The spending rewards count what the pages took in diamonds: a repair and the experience back.
TEST_F(WelfarePagesServer, SpendingRewardsCountTheDiamondsThePagesTook) {
  Gm("signday", {"1"});
  Set(PlayerAttr::P_DIAMOND, 100);
  Claim(kDaily, 690210001);
  welfare.ExpBackGetReq(2);
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 70u);
  OpenTab(kSpending);
  EXPECT_EQ(Text("Spent"), "Diamonds spent: 30");
  EXPECT_EQ(Text("item0/Condition"), "Spend 10 diamonds");
  EXPECT_TRUE(Takes("item0/Claim"));
  EXPECT_FALSE(Takes("item1/Claim")) << "fifty";
  EXPECT_EQ(Judge(kSpending, 690205002), kNotReady);
  player.Tap("item0/Claim");
  Settle();
  EXPECT_TRUE(Shown("item1/Taken"));
  EXPECT_EQ(Judge(kSpending, 690205003), kTaken);
  player.Shot("welfare-spending");
}

// The world master's week is the role's: its targets are this week's rows, met by the level here.
TEST_F(WelfarePagesServer, TheWorldMasterPaysThisWeeksTargetsReachedOnce) {
  Level(4);
  OpenTab(kWorldMaster);
  EXPECT_EQ(Text("Time"), "Week one");
  EXPECT_EQ(Picture(), "UI/Texture/hd_dbj");
  EXPECT_EQ(Text("DaysLeft"), "7 days left");
  EXPECT_EQ(Text("ProgressText"), "4/8");
  EXPECT_TRUE(Takes("Target2/Claim"));
  EXPECT_TRUE(Shown("Target3/Go"));
  player.Tap("Target2/Claim");
  Settle();
  EXPECT_TRUE(Shown("Target2/Claim/ClaimedText"));
  EXPECT_EQ(Judge(kWorldMaster, 690211002), kTaken);
  EXPECT_EQ(Judge(kWorldMaster, 690211003), kNotReady) << "six";
  EXPECT_EQ(Judge(kWorldMaster, 690212001), kNotReady) << "next week's";

  Gm("signday", {"8"});
  Reopen(kWorldMaster);
  EXPECT_EQ(Text("Time"), "Week two");
  EXPECT_EQ(Text("DaysLeft"), "6 days left");
  EXPECT_EQ(Picture(), "UI/Texture/hd_dbj_1");
  EXPECT_TRUE(Takes("Target1/Claim"));
  EXPECT_EQ(Judge(kWorldMaster, 690211001), kNotReady) << "last week's";
  Gm("signday", {"20"});
  Reopen(kWorldMaster);
  EXPECT_EQ(Text("Time"), "Week three");
  EXPECT_EQ(Picture(), "UI/Texture/hd_dbj_2");
  EXPECT_EQ(Text("ProgressText"), "4/8");
  EXPECT_EQ(Text("DaysLeft"), "1 days left");
  EXPECT_TRUE(Takes("Target2/Claim"));
  EXPECT_FALSE(Shown("Target3/Claim"));
}

// Opening the page sells nothing; the press buys the fund at the store, and each payout is taken from its level.
TEST_F(WelfarePagesServer, AGrowthFundIsBoughtOnlyByItsPressAndPaysEachLevelOnce) {
  Level(5);
  server.ForgetRequests();
  OpenTab(kGrowthFund);
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);
  EXPECT_EQ(Judge(kGrowthFund, 690209001), kNotReady) << "not bought";
  player.Tap("Fund1/FundButton");
  Settle();
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.fund.small");
  EXPECT_TRUE(Kept().fundsBought.contains(690209001));
  EXPECT_FALSE(Shown("Fund1/FundButton/Price"));
  EXPECT_TRUE(Shown("Fund2/FundButton/Price"));
  EXPECT_FALSE(Takes("Fund1/FundButton")) << "no payout reached at level 5";

  Level(20);
  Reopen(kGrowthFund);
  const uint32_t bound = Held(PlayerAttr::P_DIAMOND_BIND);
  welfare.WelfarePointDict.Set(kGrowthFund, true);
  player.Tap("Fund1/FundButton");
  Settle();
  EXPECT_FALSE(welfare.WelfarePointDict[kGrowthFund]) << "a payout taken puts out the page's point";
  player.Tap("Fund1/FundButton");
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND_BIND), bound + 200) << "levels 10 and 20";
  EXPECT_FALSE(Takes("Fund1/FundButton"));
  EXPECT_EQ(Judge(kGrowthFund, 690209001), kTaken);
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);
}

// Draws come of the points; the wheel's marked places put bound diamonds in a pool that is collected from level 2.
// The wheel's rewards are read upright, at rest and while it turns; the page says the draws once, and the collect
// level only while the player is below it.
TEST_F(WelfarePagesServer, TheLotterysRewardsStandUprightAndItsWordsSayEachThingOnce) {
  Level(1);
  Gm("lotterypoints", {"100"});
  OpenTab(kLottery);
  const auto texts = player.Texts(WinID::Welfare);
  EXPECT_EQ(std::ranges::count(texts, std::string("Draws: 1")), 1);
  EXPECT_THAT(texts, Contains("Collect from level 2"));
  const auto upright = [&] {
    const auto slots = player.Find("Cells")->GetComponentsInChildren<BaseItemUi>();
    EXPECT_EQ(slots.Count(), 12);
    for (const auto& slot : slots) {
      const Vec3 up = slot->GetNode()->Rotation() * Vec3(0, 1, 0);
      if (up.y < 0.999f) return false;
    }
    return true;
  };
  EXPECT_TRUE(upright()) << "at rest";
  player.Tap("Draw");
  Settle();
  RunSeconds(2);
  EXPECT_TRUE(upright()) << "turning";
  RunSeconds(4);
  EXPECT_TRUE(upright()) << "where it stopped";
  player.Close(WinID::Msg);
  Level(2);
  Reopen(kLottery);
  EXPECT_THAT(player.Texts(WinID::Welfare), Not(Contains("Collect from level 2")));
  EXPECT_TRUE(player.Sees("Bound diamonds won: 0")) << "the reason for a grey Collect";
}

TEST_F(WelfarePagesServer, TheLotterysMarkedPlacesFillAPoolThatIsCollectedFromItsLevel) {
  OpenTab(kLottery);
  EXPECT_THAT(player.Texts(WinID::Welfare), Contains("Draws: 0"));
  // The grey Draw says how draws come, and asks nothing.
  server.ForgetRequests();
  player.Tap("Draw");
  Settle();
  EXPECT_EQ(player.Alert(), "You have no draws left. Points earn draws: see Ways to earn points.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerPointTurnChouJiangReq>(), 0);
  welfare.LotteryDoReq();
  Settle();
  EXPECT_EQ(Kept().drawsTaken, 0u) << "fifty points are half a draw";
  Gm("lotterypoints", {"150"});
  Reopen(kLottery);
  EXPECT_THAT(player.Texts(WinID::Welfare), IsSupersetOf({"Draws: 2", "0/100"}));
  // Today's entry is the way done.
  for (const auto& way : welfare.LotteryInfoData->act_info().data()) {
    EXPECT_EQ(way.cur_param(), way.id() == 1 ? 1u : 0u) << way.id();
  }
  // The first draw stops on place 7, an item; the second on place 0, marked.
  const int pelts = BagMgr::Inst().GetBagItemCount(180103001);
  player.Tap("Draw");
  Settle();
  RunSeconds(6);
  EXPECT_EQ(Kept().lotteryDiamonds, 0u);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180103001), pelts + 2);
  player.Close(WinID::Msg);
  player.Tap("Draw");
  Settle();
  RunSeconds(6);
  EXPECT_EQ(Kept().lotteryDiamonds, 20u);
  EXPECT_EQ(welfare.LotteryResultData->bind_diamond(), 20u);
  EXPECT_THAT(player.Texts(WinID::Welfare), IsSupersetOf({"Draws: 0", "Bound diamonds won: 20"}));

  Level(1);
  const uint32_t bound = Held(PlayerAttr::P_DIAMOND_BIND);
  welfare.LotteryBindDiamondReq();
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND_BIND), bound) << "below the level";
  Level(2);
  Reopen(kLottery);
  player.Tap("Collect");
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND_BIND), bound + 20);
  EXPECT_EQ(Kept().lotteryDiamonds, 0u);
  welfare.LotteryBindDiamondReq();
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND_BIND), bound + 20) << "an empty pool";

  // The recent wins, the newest first, are the last ten.
  Gm("lotterypoints", {"1000"});
  for (int draw = 0; draw < 10; ++draw) welfare.LotteryDoReq();
  Settle();
  welfare.LotteryListReq();
  Settle();
  ASSERT_EQ(welfare.LotteryListData->player_info().Count(), 10);
  EXPECT_EQ(welfare.LotteryListData->player_info()[0].name(), kRoleName);
  EXPECT_EQ(welfare.LotteryListData->player_info()[9].bind_diamond(), 0u) << "the second draw's, marked, is gone";
  for (const auto& win : welfare.LotteryListData->player_info()) {
    EXPECT_TRUE(win.bind_diamond() > 0 || win.item_id() != 0) << "each names what it won";
  }
}

TEST_F(WelfarePagesServer, AGiftCodeAndTheExperienceBackAreGoodOnce) {
  OpenTab(kGiftCode);
  const int before = BagMgr::Inst().GetBagItemCount(180101003);
  for (const auto& [code, gained] : {std::pair{"NOTACODE", 0}, {"KELMGIFT", 3}, {" KELMGIFT ", 3}}) {
    SCOPED_TRACE(code);
    player.Type("Code", code);
    player.Tap("Redeem");
    Settle();
    EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101003), before + gained) << "good once";
    if (gained == 0) EXPECT_EQ(player.Alert(), "No gift has that code.");
  }

  // Every point of experience the role has had, whatever levels it has risen through.
  const auto experience = [&] {
    uint64_t had = Held(PlayerAttr::P_EXP);
    for (uint32_t level = 1; level < Held(PlayerAttr::P_LEVEL); ++level)
      had += SandboxProgress::ExperienceOfLevel(level);
    return had;
  };
  // For coin: too little is refused; enough is taken once a day and gives what the page offers. The next day, for
  // diamonds.
  Set(PlayerAttr::P_GOLD, 23455);
  welfare.ExpBackGetReq(1);
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_GOLD), 23455u);
  EXPECT_EQ(Kept().expBackDay, -1);
  Set(PlayerAttr::P_GOLD, 23456);
  OpenTab(kExpBack);
  EXPECT_EQ(Text("Dungeons/Experience"), "300");
  const uint32_t offered =
      300 * Held(PlayerAttr::P_LEVEL) + 100 * Held(PlayerAttr::P_LEVEL) + 200 * Held(PlayerAttr::P_LEVEL);
  uint64_t had = experience();
  player.Tap("TakeForCoin");
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_GOLD), 0u) << "exactly the price";
  EXPECT_EQ(experience(), had + offered) << "the page's experience is given";
  EXPECT_TRUE(Shown("TakeForCoin/TakenText"));
  Set(PlayerAttr::P_DIAMOND, 50);
  welfare.ExpBackGetReq(2);
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 50u) << "once a day";
  NextDay();
  Reopen(kExpBack);
  EXPECT_TRUE(Takes("TakeForDiamonds"));
  Set(PlayerAttr::P_DIAMOND, 19);
  welfare.ExpBackGetReq(2);
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 19u) << "one too few";
  Set(PlayerAttr::P_DIAMOND, 20);
  had = experience();
  const uint32_t offeredNow = 600 * Held(PlayerAttr::P_LEVEL);
  welfare.ExpBackGetReq(2);
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 0u);
  EXPECT_EQ(experience(), had + offeredNow) << "for diamonds too";
  EXPECT_EQ(Kept().diamondsSpent, 20u);
}

// A day's first vow is free; another on the same day costs the constant's diamonds, on a yes; the gifts wait for the
// next day. Two taps at once make the free vow alone, and a second tap past a double tap's asks before it pays,
// whether it comes after the first one's answer or before it.
TEST_F(WelfarePagesServer, TheVowIsFreeOnceADayAndThenCostsDiamonds) {
  OpenTab(kVow);
  EXPECT_TRUE(Shown("FreeVow"));
  EXPECT_FALSE(Shown("Price"));
  const uint32_t diamonds = Held(PlayerAttr::P_DIAMOND);
  player.DoubleTap("Vow");
  Settle();
  EXPECT_EQ(Kept().vow.wishedTime(), 1);
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), diamonds);
  EXPECT_EQ(Kept().vow.leaveTime(), 0u);
  EXPECT_FALSE(Shown("FreeVow"));
  EXPECT_TRUE(Shown("PriceIcon"));
  EXPECT_EQ(Text("Price"), "5");
  welfare.EveryDayVowRewardReq();
  Settle();
  EXPECT_EQ(Kept().vow.status(), ProtoBuf::WishStatus::WISHED) << "harvested before the next day";
  player.Tap("Vow");
  EXPECT_THAT(player.Alert(), AllOf(StartsWith("Vow again for 5"), EndsWith("?")));
  player.Tap("Cancel");
  Settle();
  EXPECT_EQ(Kept().vow.wishedTime(), 1) << "no paid vow on a no";
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), diamonds);
  Set(PlayerAttr::P_DIAMOND, 4);
  player.Tap("Vow").Tap("Pay");
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 4u);
  EXPECT_EQ(Kept().vow.wishedTime(), 1);
  Set(PlayerAttr::P_DIAMOND, 5);
  player.Tap("Vow").Tap("Pay");
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 0u);
  EXPECT_EQ(Kept().vow.wishedTime(), 2);
  EXPECT_EQ(Kept().diamondsSpent, 5u);
  const auto ids = [](const List<ProtoBuf::ItemProtoInfo>& items) {
    List<uint32_t> all;
    for (const auto& item : items) all.Add(item.item_id());
    return all;
  };
  const List<uint32_t> lastVow = ids(Kept().vow.wishItems());
  NextDay();
  EXPECT_TRUE(Shown("Harvest"));
  EXPECT_FALSE(Shown("Vow"));
  // The day's count starts again beside its free vow.
  EXPECT_EQ(Text("Vows"), "0");
  EXPECT_EQ(Text("Free"), "1");
  welfare.EveryDayVowReq();
  Settle();
  EXPECT_EQ(Kept().vow.status(), ProtoBuf::WishStatus::HARVEST) << "no vow over gifts not harvested";
  EXPECT_EQ(Kept().vow.leaveTime(), 1u);
  // The harvest is the last vow's three gifts.
  ASSERT_EQ(ids(Kept().vow.havest()), lastVow);
  ASSERT_EQ(lastVow.Count(), 3);
  const auto third = static_cast<int>(lastVow[2]);
  const int before = BagMgr::Inst().GetBagItemCount(third);
  player.Tap("Harvest");
  Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(third), before + 3);
  EXPECT_EQ(Kept().vow.status(), ProtoBuf::WishStatus::NOT_WISH);
  EXPECT_TRUE(Shown("Vow"));
  // The free vow's answer has not come when the second tap does.
  Set(PlayerAttr::P_DIAMOND, 50);
  for (const Ptr<SandboxPeer>& line : server.Peers()) line->faults.delay = 2;
  player.Tap("Vow").Tap("Vow");
  EXPECT_THAT(player.Alert(), StartsWith("Vow again for 5"));
  player.Tap("Cancel");
  for (const Ptr<SandboxPeer>& line : server.Peers()) line->faults.delay = 0;
  RunSeconds(3);
  Settle();
  EXPECT_EQ(Kept().vow.wishedTime(), 1);
  EXPECT_EQ(Text("Vows"), "1");
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND), 50u);
}

// A reservation is made once a day for tomorrow, and collected on that day only while its activity runs.
TEST_F(WelfarePagesServer, AReservationIsMadeOnceAndCollectedOnlyWhileItsActivityRuns) {
  const auto reserve = [&](int activity) {
    welfare.OrderActivityItemReq(activity);
    Settle();
  };
  const auto collect = [&](int activity) {
    welfare.RecvActivityItemReq(activity);
    Settle();
  };
  reserve(530200050);
  reserve(530200050);
  reserve(530200012);  // not one to reserve
  ASSERT_EQ(Kept().orders.info().Count(), 1);
  collect(530200050);
  EXPECT_EQ(Kept().orders.info()[0].order_state(), 1) << "not before its day";

  const uint32_t bound = Held(PlayerAttr::P_DIAMOND_BIND);
  NextDay(8, 30);
  collect(530200050);
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND_BIND), bound) << "before the drill begins";
  Clock::Simulate(Clock::UtcNow().Date().AddHours(9).AddMinutes(30));
  OpenTab(kReservations);
  EXPECT_TRUE(Shown("item0/Collect"));
  player.Tap("item0/Collect");
  Settle();
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND_BIND), bound + 2);
  EXPECT_TRUE(Shown("item0/Collected") || Shown("item1/Collected") || Shown("item2/Collected"));
  collect(530200050);
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND_BIND), bound + 2) << "collected once";

  // Reserved today, for tomorrow; a day late, the reservation is over and the next day's listing forgets it.
  reserve(530200051);
  NextDay(20, 0);
  NextDay(18, 30);
  reserve(530200050);
  NextDay(12, 0);
  NextDay(12, 0);
  Reopen(kReservations);
  EXPECT_TRUE(welfare.OrderActivityData->info().IsEmpty()) << "a reservation two days old is not listed";
  EXPECT_FALSE(Shown("Reserved"));
  collect(530200051);
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND_BIND), bound + 2) << "its day has passed";

  // On a Saturday, Sunday's drill is reserved, and collected on the Sunday.
  while (Clock::UtcNow().DayOfWeek() != Weekday::Saturday) NextDay(12, 0);
  reserve(530200050);
  ASSERT_EQ(Kept().orders.info().Count(), 1);
  NextDay(9, 30);
  collect(530200050);
  EXPECT_EQ(Held(PlayerAttr::P_DIAMOND_BIND), bound + 4);
}

}  // namespace
}  // namespace kelm
