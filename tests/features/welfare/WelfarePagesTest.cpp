// The welfare window's pages as the player sees them, each fed the server's answers: the rows' states, the count-downs,
// the prices and bars, the wheel's turn, the reservations' order, and the requests that presses send. The tests'
// clock starts on 2024-05-15 at noon.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/EveryDaySignInPanel.h"
#include "features/welfare/pages/LotteryPanel.h"
#include "features/welfare/pages/OrderActivityPanel.h"
#include "features/welfare/pages/PageParts.h"
#include "features/welfare/windows/UIWelfare.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/welfare/WelfarePageIds.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace WelfarePageIds;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

// Two flags carry three states through the tests: false, false is not earned yet; true, false is
// earned and waiting to be claimed; true, true is taken.
ProtoBuf::WelfareItemInfo Item(uint32_t id, bool finish, bool received) {
  ProtoBuf::WelfareItemInfo item;
  item.set_item_id(id);
  item.set_is_finish(finish);
  item.set_is_receive_reward(received);
  return item;
}

// The fixture drives the window as a player would: a test opens a page with OpenTab, pushes an
// answer, settles the player so the page redraws, then reads nodes by name or taps them. The
// lookup helpers return a neutral value for a node that isn't found, so a mistyped name fails a
// positive check but passes a negative one.
class WelfarePagesTest : public InWorld {
 protected:
  // The function is opened before the player settles, so the game has taken it in by the time a
  // test presses the Welfare button.
  WelfarePagesTest() {
    OpenFunction(640134001);
    player.Settle();
    // The pages here show what the tests push; the sandbox's own pages after a claim would replace it.
    server.Mute<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  }

  // Tabs are found by page id, in nodes named "item" and the number. The server settles before the
  // player after both taps, so answers to what the tap sent have arrived before the page is read.
  // Forgetting the requests last keeps those that opening caused out of a later Expect or
  // Unexpected.
  void OpenTab(int page) {
    player.Tap("Welfare");
    server.Settle();
    player.Settle();
    player.Tap("item" + std::to_string(page));
    server.Settle();
    player.Settle();
    server.ForgetRequests();
  }

  // The checks rely on Find passing over hidden nodes. Where a test needs a hidden one, it finds a
  // visible parent and calls FindInTree on that.
  bool Shown(std::string_view what) { return static_cast<bool>(player.Find(what)); }

  // False covers three cases: the node isn't found, it has no collider, or its collider is off.
  // Where the difference matters, pair it with Shown.
  bool Takes(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    const auto collider = node ? node->GetComponent<BoxCollider>() : nullptr;
    return collider && collider->IsEnabled();
  }

  // An empty string stands for a missing node or label as well as for an empty label.
  std::string Text(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    const auto label = node ? node->GetComponent<sp2dUILabel>() : nullptr;
    return label ? label->GetText() : std::string();
  }

  // Sets the level straight in the client's own property, without going through the sandbox as
  // Diamonds does, so there is no server to settle. A page may still need a push after it to
  // redraw, which is why the tests set the level first.
  void Level(uint32_t level) {
    GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, level);
    player.Settle();
  }

  // The item that a reward slot shows, and its count; nothing for an empty slot.
  std::pair<int, int> Slot(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    const auto slot = node ? node->GetComponent<BaseItemUi>() : nullptr;
    // The item pointer is tested as well as the component, since a slot can exist with nothing in
    // it. A missing node gives the same 0, 0 as an empty slot.
    return slot && slot->mItem ? std::pair{slot->mItem->id(), slot->mItem->num} : std::pair{0, 0};
  }

  // Looks at the first sprite on the node or below it, hidden ones included, and lets it stand for
  // the whole node. A node without a sprite counts as not grey.
  bool Grey(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    const auto sprite = node ? node->GetComponentInChildren<Sprite>(Inactive::Include) : nullptr;
    return sprite && sprite->IsGrey();
  }

  // The amount is set in the sandbox and reaches the client by settling both sides, so the two
  // agree on what the player can pay.
  void Diamonds(uint32_t amount) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, amount);
    server.Settle();
    player.Settle();
  }

  // The instance is shared with the pages, so a test can read what a page has worked out, such as
  // the current day's row, or tell it that a page was chosen.
  WelfareData& welfare = WelfareData::Instance();
};

// With every earlier day signed, Month puts today at row number days: Signed(20) makes rows 0 to
// 19 signed and row 20 today.
List<bool> Signed(int days) {
  List<bool> signed_;
  for (int i = 0; i < days; ++i) signed_.Add(true);
  return signed_;
}

// The length of received decides which row is today. For {true, false, false} today is row 3: row
// 0 is signed, rows 1 and 2 are missed, row 3 alone is marked finished, and the rows after it are
// neither finished nor received.
ProtoBuf::PlayerGetEveryDaySignInfoRep Month(int days, List<bool> received, bool monthEarned, bool monthTaken) {
  ProtoBuf::PlayerGetEveryDaySignInfoRep reply;
  auto& info = reply.mutable_act_info();
  info.mutable_act_info().set_act_id(kDaily);
  const int today = received.Count();
  for (int i = 0; i < days; ++i) {
    // Row i has the id 690210001 + i, so the claim and repair checks can tell from the id which
    // day was sent: row 2 is 690210003.
    info.item_info().Add(Item(static_cast<uint32_t>(690210001 + i), i == today, received.GetOr(i)));
  }
  info.mutable_month_item() = Item(690210031, monthEarned, monthTaken);
  return reply;
}

// Today is the row after the given ones: missed rows take a repair, signed ones the item's tips, today a claim.
TEST_F(WelfarePagesTest, DailyRowsShowTheirStateAndOnlyTodayOrAMissedDayTakesAPress) {
  OpenTab(kDaily);
  // The month's reward is pushed unearned first, so its condition text can be checked; the second
  // push changes that alone and leaves the day rows as they were.
  server.Push(Month(30, {true, false, false}, false, false));
  player.Settle();
  EXPECT_EQ(welfare.CurrentEverySignInIndex, 3);
  EXPECT_EQ(Text("Description"), "Tap today's card to sign in; a missed day can be repaired for diamonds.");
  EXPECT_EQ(Text("item3/DayName"), "Day 4");
  EXPECT_EQ(Slot("item0/BItem"), (std::pair{180101001, 2})) << "day 1's box";
  EXPECT_EQ(Slot("item2/BItem"), (std::pair{180101001, 5})) << "day 3's box";
  EXPECT_EQ(Slot("Month/BLastItem"), (std::pair{180101002, 5}));
  EXPECT_TRUE(Shown("MonthCondition")) << "not earned yet";
  EXPECT_FALSE(Shown("MonthClaim"));
  server.Push(Month(30, {true, false, false}, true, false));
  player.Settle();
  // Here rowPress tells whether the row itself takes the press; when it doesn't, the item slot
  // must take it instead.
  struct Case {
    int row;
    bool signed_, repair, today, rowPress;
  };
  // One row of each kind, with both missed ones: 0 is signed, 1 and 2 are missed, 3 is today and 4
  // is still to come. A day to come behaves like a signed one for presses, but shows no mark.
  for (const Case& c :
       {Case{0, true, false, false, false}, Case{1, false, true, false, true}, Case{2, false, true, false, true},
        Case{3, false, false, true, true}, Case{4, false, false, false, false}}) {
    SCOPED_TRACE(c.row);
    const std::string row = "item" + std::to_string(c.row);
    EXPECT_EQ(Shown(row + "/Signed"), c.signed_);
    EXPECT_EQ(Shown(row + "/Dark"), c.signed_);
    EXPECT_EQ(Shown(row + "/Repair"), c.repair);
    EXPECT_EQ(Shown(row + "/Today"), c.today);
    EXPECT_EQ(Takes(row + "/Day"), c.rowPress);
    EXPECT_EQ(Takes(row + "/BItem"), !c.rowPress) << "exactly one of the row and its slot takes a press";
  }
  // The month's reward, earned and not taken: its button, in colour.
  EXPECT_TRUE(Shown("MonthClaim"));
  EXPECT_FALSE(Shown("MonthCondition"));
  EXPECT_FALSE(Shown("MonthTaken"));
  EXPECT_FALSE(Grey("Month/BLastItem"));
  player.Tap("MonthClaim");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690210031u);
  // The claim is muted in the sandbox, so the taken state has to be pushed by hand.
  server.Push(Month(30, {true, false, false}, true, true));
  player.Settle();
  EXPECT_FALSE(Shown("MonthClaim"));
  EXPECT_FALSE(Shown("MonthCondition"));
  EXPECT_TRUE(Shown("MonthTaken"));
  EXPECT_TRUE(Grey("MonthTaken"));
  EXPECT_TRUE(Grey("Month/BLastItem"));

  // Both missed days ask the same question, and the repair names the pressed day; a cancel sends nothing.
  Diamonds(10);
  player.Tap("item1/Day");
  EXPECT_THAT(player.Alert(), HasSubstr("Repair this day for 10"));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0);
  // The second missed day is pressed after the first was cancelled, so an id left over from the
  // first press would show up as 690210002 in the request below.
  player.Tap("item2/Day");
  EXPECT_THAT(player.Alert(), HasSubstr("Repair this day for 10"));
  player.Tap("OK");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690210003u)
      << "exactly the cost is enough";
  player.Shot("welfare-daily");

  // The page's own form of the question, which the page leaves hidden, asks and pays alike.
  player.Tap("item1/Day");
  // The press is cancelled, yet row 1 stays the day to repair: confirming the form further down
  // sends 690210002, which is row 1's id.
  player.Tap("Cancel");
  const auto form =
      player.Find("Pages/EveryDaySignIn")->FindInTree("RepairPanel")->GetComponent<EveryDayRepairDialog>();
  // The test opens the form itself by calling InitView. Both of its buttons close it, so it's
  // opened again before each further press.
  form->InitView();
  EXPECT_EQ(Text("RepairCost"), "Repair this day for 10 diamonds?");
  player.Tap("RepairCancel");
  EXPECT_FALSE(Shown("RepairPanel"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0);
  form->InitView();
  player.Tap("RepairConfirm");
  EXPECT_FALSE(Shown("RepairPanel"));
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690210002u);
  // The cost is 10, so 9 is the largest amount that must be refused; the earlier repair with
  // exactly 10 checks the other side of the limit.
  Diamonds(9);
  form->InitView();
  player.Tap("RepairConfirm");
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0) << "a diamond short";
}

// The three pushes go to the same open panel, and their order matters. With 20 days signed today
// is the 21st day and the list stays at its start; with 21 it is the 22nd and the list goes to its
// end; with 22 the flag is off again, because the panel has already made its one jump.
TEST_F(WelfarePagesTest, TheDailyListOpensAtItsEndFromTheTwentySecondDayOnceAPanel) {
  OpenTab(kDaily);
  const auto list = player.Find("Pages/EveryDaySignIn")->GetComponentInChildren<ListItemContainer>();
  server.Push(Month(30, Signed(20), false, false));  // today is row 20
  player.Settle();
  EXPECT_FALSE(list->isScrollToEnd);
  server.Push(Month(30, Signed(21), false, false));
  player.Settle();
  EXPECT_TRUE(list->isScrollToEnd);
  server.Push(Month(30, Signed(22), false, false));
  player.Settle();
  EXPECT_FALSE(list->isScrollToEnd);
}

// The count of signed days means different things before and after today's sign-in. With 3 and
// today unsigned, days 1 to 3 are behind and day 4 is today's; with 3 and today signed, day 3 is
// today and day 4 must carry no mark yet.
TEST_F(WelfarePagesTest, SevenDaySignInShowsTodayAndSendsItsBox) {
  OpenTab(kSevenDay);
  ProtoBuf::PlayerGetSevenDaySignInfoRep reply;
  reply.mutable_act_info().mutable_act_info().set_act_id(kSevenDay);
  reply.mutable_act_info().set_continue_sign_days(3);
  server.Push(reply);
  player.Settle();
  EXPECT_EQ(Text("Description"), "Sign in on seven days for seven gifts.");
  EXPECT_EQ(Text("Day2/DayName"), "Day 2");
  EXPECT_EQ(Slot("Day4/BItem"), (std::pair{180101002, 5})) << "the fourth day's box";
  EXPECT_THAT(player.Texts(WinID::Welfare), Contains("4"));
  EXPECT_TRUE(Shown("Day3/Signed"));
  EXPECT_TRUE(Shown("Day3/Dark"));
  EXPECT_FALSE(Shown("Day4/Dark"));
  EXPECT_FALSE(Shown("Day5/Next"));
  EXPECT_TRUE(Shown("Day4/Next"));
  EXPECT_FALSE(Shown("Day4/Signed"));
  EXPECT_TRUE(Shown("SignInText"));
  player.Tap("SignIn");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 650203004u) << "row 3's box";

  // The same reply is changed and pushed again, so the count stays at 3 and the differences that
  // follow come from this flag alone.
  reply.mutable_act_info().set_today_sign(true);
  server.Push(reply);
  player.Settle();
  EXPECT_TRUE(Shown("Day3/Signed"));
  EXPECT_FALSE(Shown("Day4/Signed")) << "today is the third day, signed";
  EXPECT_FALSE(Shown("Day4/Next"));
  EXPECT_FALSE(Shown("Day3/Next"));
  EXPECT_TRUE(Shown("SignedText"));
  EXPECT_FALSE(Shown("SignInText"));
  EXPECT_FALSE(Takes("SignIn"));

  // More days than rows: every row signed, nothing to press and neither caption.
  reply.mutable_act_info().set_continue_sign_days(8);
  // Today is still flagged as signed in this reply, so the missing caption comes from the count of
  // 8 passing the seven rows, not from the flag.
  server.Push(reply);
  player.Settle();
  EXPECT_TRUE(Shown("Day7/Signed"));
  EXPECT_FALSE(Takes("SignIn"));
  EXPECT_FALSE(Shown("SignInText"));
  EXPECT_FALSE(Shown("SignedText"));
}

TEST_F(WelfarePagesTest, OnlineGiftsAreOrderedAndCountDownWithoutTheDays) {
  OpenTab(kOnline);
  ProtoBuf::PlayerGetOnlineGiftInfoRep reply;
  reply.mutable_act_info().mutable_act_info().set_act_id(kOnline);
  // The answer lists the gifts as taken, unearned, earned, which is not the order expected on the
  // page, so the checks below prove that the page sorts them.
  reply.mutable_act_info().item_info().Add(Item(690202003, true, true));
  reply.mutable_act_info().item_info().Add(Item(690202001, false, false));
  reply.mutable_act_info().item_info().Add(Item(690202002, true, false));
  // 3725 seconds is 1 hour (3600), 2 minutes (120) and 5 seconds, shown as 01:02:05.
  reply.mutable_act_info().set_remaining_time(3725);
  welfare.PageChosen();  // as on the page chosen anew; while it stays chosen its rows keep their places
  server.Push(reply);
  player.Settle();
  EXPECT_EQ(Text("CountDown"), "01:02:05");
  EXPECT_EQ(Text("item0/Condition"), "Online for 15 minutes") << "earned first";
  EXPECT_EQ(Text("item1/Condition"), "Online for 5 minutes");
  EXPECT_EQ(Text("item2/Condition"), "Online for 60 minutes") << "received last";
  EXPECT_TRUE(Takes("item0/Claim"));
  EXPECT_FALSE(Takes("item1/Claim"));
  EXPECT_TRUE(Shown("item2/Taken"));
  EXPECT_FALSE(Shown("item2/Claim"));
  player.Tap("item0/Claim");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690202002u);
  // No new answer is pushed here, so the two seconds must come off by the page's own count.
  RunSeconds(2);
  EXPECT_EQ(Text("CountDown"), "01:02:03");
  player.Shot("welfare-online");

  // 90000 seconds is 25 hours. The whole day (86400) is dropped and 3600 is left, shown as
  // 01:00:00.
  reply.mutable_act_info().set_remaining_time(90000);
  server.Push(reply);
  player.Settle();
  EXPECT_EQ(Text("CountDown"), "01:00:00");
  // With every gift taken the page says so, with no count.
  auto& gifts = reply.mutable_act_info().item_info();
  // gifts refers into the reply itself, so changing the flags here changes what the next push
  // sends.
  for (int i = 0; i < gifts.Count(); ++i) gifts[i].set_is_receive_reward(true);
  reply.mutable_act_info().set_remaining_time(0);
  server.Push(reply);
  player.Settle();
  EXPECT_TRUE(player.Sees("All of today's gifts are taken."));
  EXPECT_FALSE(Shown("CountDown"));
  EXPECT_FALSE(player.Sees("Next gift in"));
  // The flags are put back because the zero check needs a gift still to come; with all of them
  // taken the page shows no count.
  for (int i = 0; i < gifts.Count(); ++i) gifts[i].set_is_receive_reward(false);

  // At zero the page asks again, and counts on to the gift that the answer names.
  server.ForgetRequests();
  // One second is left and three are run, so the count reaches zero with time over for the request
  // to go out and the sandbox to answer it.
  reply.mutable_act_info().set_remaining_time(1);
  server.Push(reply);
  RunSeconds(3);
  server.Expect<ProtoBuf::PlayerGetOnlineGiftInfoReq>();
  // The hour and minute are compared without the seconds, as the exact second depends on when the
  // answer arrived during the run.
  EXPECT_THAT(Text("CountDown"), testing::StartsWith("00:04:"));
}

// The gifts are added in the order given, and left is the number of seconds to the next gift.
ProtoBuf::PlayerGetOnlineGiftInfoRep OnlineGifts(List<ProtoBuf::WelfareItemInfo> gifts, uint32_t left) {
  ProtoBuf::PlayerGetOnlineGiftInfoRep reply;
  reply.mutable_act_info().mutable_act_info().set_act_id(kOnline);
  for (const auto& gift : gifts) reply.mutable_act_info().item_info().Add(gift);
  reply.mutable_act_info().set_remaining_time(left);
  return reply;
}

// The entry's tray shows the current gift's rewards, up to four, and slides out by their number; an earned gift is a
// claim at once, and a day with every gift taken hides the entry.
TEST_F(WelfarePagesTest, TheOnlineEntrysTrayHoldsTheCurrentGiftsRewardsAndOpensByTheirNumber) {
  struct Case {
    uint32_t gift;  // its box
    int shown;
    float x;
  };
  // The three boxes give one, two and four filled slots, each with its own distance for the open
  // tray. The distances are not a fixed step per slot, so they are listed instead of computed.
  for (const Case& c : {Case{690202001, 1, -70}, Case{690216001, 2, -130}, Case{690215003, 4, -260}}) {
    SCOPED_TRACE(c.gift);
    // A taken gift stands first in the answer, so the tray has to pass over it and show the box of
    // the gift that is still to be had.
    server.Push(OnlineGifts({Item(690202003, true, true), Item(c.gift, false, false)}, 100));
    player.Settle();
    ASSERT_TRUE(Shown("OnlineGiftEntry"));
    const Ref<Node> tray = player.Find("OnlineGift")->FindInTree("Rewards");
    int shown = 0;
    // Hidden slots are fetched too and then counted by their own active flag, so the count doesn't
    // depend on whether a parent of the slots is shown.
    for (const auto& slot : tray->GetComponentsInChildren<BaseItemUi>(Inactive::Include)) {
      shown += slot->GetNode()->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, c.shown);
    // The tray was left open by the round before; this also checks that a new answer closes it,
    // which the tap below needs in order to open it and not shut it.
    EXPECT_FLOAT_EQ(tray->LocalPosition().x, 0.0f) << "closed";
    player.Tap("OnlineGiftEntry");
    // The tray slides, so its place is read after a second, when it has come to rest.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(tray->LocalPosition().x, c.x);
    EXPECT_TRUE(Shown("OnlineGiftBlock"));
  }
  EXPECT_EQ(Slot("Rewards/Items"), (std::pair{190202001, 1})) << "the first of the box";

  // The entry counts down as the page does, without the whole days.
  server.Push(OnlineGifts({Item(690202001, false, false)}, 90061));
  player.Settle();
  // 90061 seconds is one day (86400) plus 3661, and the day is dropped: 1 hour, 1 minute, 1
  // second.
  EXPECT_EQ(Text("OnlineGiftTime"), "01:01:01");

  // Rebuilt, the tray is closed; the gift earned is claimed by the entry's first press.
  server.Push(OnlineGifts({Item(690202001, true, false)}, 0));
  player.Settle();
  EXPECT_FALSE(Shown("OnlineGiftBlock"));
  EXPECT_FALSE(Shown("OnlineGiftTime"));
  EXPECT_TRUE(Shown("OnlineGiftClaim"));
  EXPECT_TRUE(Shown("OnlineGiftGlint"));
  player.Tap("OnlineGiftEntry");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690202001u);
  // The same press that opened the tray for an unearned gift has claimed this one, so the tray
  // must still be closed.
  EXPECT_FALSE(Shown("OnlineGiftBlock"));

  server.Push(OnlineGifts({Item(690202001, true, true)}, 0));
  player.Settle();
  EXPECT_FALSE(Shown("OnlineGiftEntry"));
}

// Builds an answer with a single fund. Its finish flag stands for bought, and each payout is a
// pair of level reached and reward received, in the order of the fund's levels.
ProtoBuf::PlayerGetGrowthFundRep Fund(bool bought, List<std::pair<bool, bool>> payouts) {
  ProtoBuf::PlayerGetGrowthFundRep reply;
  auto& fund = reply.mutable_act_info().item_info().Emplace();
  fund.mutable_item_info() = Item(690209001, bought, false);
  for (const auto& [reached, received] : payouts) {
    auto& at = fund.level_item().Emplace();
    at.set_level_finish(reached);
    at.set_is_receive_reward(received);
  }
  return reply;
}

// The first fund sells from level 2 to 20.
TEST_F(WelfarePagesTest, AGrowthFundSellsInsideItsLevelsAndPaysOutLevelByLevel) {
  OpenTab(kGrowthFund);
  // A null caption marks the unbought cases, where the button shows its price in place of a text.
  struct Case {
    uint32_t level;
    bool bought;
    List<std::pair<bool, bool>> payouts;
    bool pressable;
    const char* caption;
  };
  // The first four cases test the limits of the sale: 2 and 20 are still inside, 1 and 21 outside.
  // The last three are bought at level 30, past the sale, where the payouts decide: one reached
  // and untaken makes the button pressable, none ready leaves Claim dead, and all received turns
  // it to Claimed.
  const Case cases[] = {
      {2, false, {}, true, nullptr},
      {20, false, {}, true, nullptr},
      {1, false, {}, false, nullptr},
      {21, false, {}, false, nullptr},
      {30, true, {{true, true}, {true, false}, {false, false}}, true, "Claim"},
      {30, true, {{true, true}, {false, false}}, false, "Claim"},
      {30, true, {{true, true}, {true, true}}, false, "Claimed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.bought ? " bought" : ""));
    // The level goes in before the push, so the page is drawn from the new level and the new fund
    // together.
    Level(c.level);
    server.Push(Fund(c.bought, c.payouts));
    player.Settle();
    EXPECT_EQ(Takes("Fund1/FundButton"), c.pressable);
    EXPECT_EQ(Shown("FundButton/Price"), !c.bought);
    EXPECT_EQ(Shown("FundButton/ButtonText"), c.bought);
    if (c.caption) EXPECT_EQ(Text("FundButton/ButtonText"), c.caption);
    for (const char* label : {"Price", "ButtonText"}) {
      // One of the two labels is hidden in each case, so they are reached through FindInTree. Both
      // must carry the colour, since either may be the one shown next.
      const auto colour = player.Find("Fund1/FundButton")->FindInTree(label)->GetComponent<sp2dUILabel>()->GetColor();
      EXPECT_EQ(colour == WelfareData::GreenColor, c.pressable) << label;
      EXPECT_EQ(colour == WelfareData::GrayColor, !c.pressable) << label;
    }
  }
  // The loop ends on a bought fund at level 30; level 2 and an unbought fund bring back the price
  // and the range for the text checks.
  Level(2);
  server.Push(Fund(false, {}));
  player.Settle();
  EXPECT_EQ(Text("Fund1/FundButton/Price"), "$18.00");
  EXPECT_TRUE(Shown("Fund1/BuyRange"));
  EXPECT_FALSE(Shown("Fund1/BuyLevel"));
  EXPECT_FALSE(Shown("Fund2")) << "a row without a fund hides";
  EXPECT_EQ(Text("Fund1/Caption"), "Levels 10, 20 and 30");
  EXPECT_EQ(Text("Fund1/Diamonds"), "Pays 100 bound diamonds at each");
  EXPECT_EQ(Text("Fund1/BuyRange"), "On sale from level 2 to 20");
  player.Shot("welfare-growth-fund");
}

TEST_F(WelfarePagesTest, WorldMasterShowsTheWeeksProgressUpToTheLastTarget) {
  OpenTab(kWorldMaster);
  ProtoBuf::PlayerGetWorldMasterInfoRep reply;
  auto& info = reply.mutable_act_info();
  info.mutable_act_info().set_act_id(kWorldMaster);
  info.set_week(2);
  info.set_day(4);
  // Target 1 is reached and taken, target 2 reached and waiting, targets 3 and 4 not reached,
  // which gives the three looks of a row: claimed, claim and go.
  for (int k = 1; k <= 4; ++k) info.item_info().Add(Item(static_cast<uint32_t>(690212000 + k), k <= 2, k == 1));
  info.item_info().Add(Item(690211001, true, false));  // another week's: left out
  // The refine level of 35 is far past the last target of 8, so both the text and the bar must
  // stop there: 8/8 and 1.0, not 35/8.
  info.set_equip_refine_max_level(35);
  server.Push(reply);
  player.Settle();
  const auto bar = player.Find("WorldMaster/Progress")->GetComponent<ProgressBar>();
  EXPECT_EQ(Text("ProgressText"), "8/8");
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
  EXPECT_EQ(Text("Time"), "Week two");
  EXPECT_EQ(Text("Description"), "Refine to the targets");
  EXPECT_EQ(Text("DaysLeft"), "4 days left");
  EXPECT_TRUE(Shown("Target1/Claim/ClaimedText"));
  EXPECT_FALSE(Shown("Target1/Claim/ClaimText"));
  EXPECT_FALSE(Takes("Target1/Claim"));
  EXPECT_TRUE(Takes("Target2/Claim"));
  EXPECT_TRUE(Shown("Target2/Claim/ClaimText"));
  EXPECT_FALSE(Shown("Target2/Claim/ClaimedText"));
  EXPECT_TRUE(Shown("Target3/Go"));
  EXPECT_FALSE(Shown("Target3/Claim"));
  player.Tap("Target2/Claim");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690212002u);
  player.Shot("welfare-world-master");

  // info refers into the reply, so the next push carries the new level with the same targets: 2 of
  // 8 is 0.25 on the bar.
  info.set_equip_refine_max_level(2);
  server.Push(reply);
  player.Settle();
  EXPECT_EQ(Text("ProgressText"), "2/8");
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  // A target still to reach leads where its row's link says: here, the pack.
  OperateJiangliConfig third = *ConfigMgr::GetOperateJiangliCfg(690212003);
  // The table's row is replaced by a changed copy and nothing is pushed after it, so the press has
  // to follow the link as it stands now, not one noted when the page was drawn.
  third.linkId = 540140002;
  ConfigMgr::Inst().OperateJiangli.Put(third);
  player.Tap("Target3/Go");
  EXPECT_TRUE(player.Shows(WinID::Package));
}

TEST_F(WelfarePagesTest, AGiftCodeOfFiveCharactersIsSentAsTypedAndAShorterOneIsNot) {
  OpenTab(kGiftCode);
  // "AB CD" is five characters with its space, so the space counts towards the length and must be
  // sent unchanged.
  for (const char* code : {"AB CD", "ABCDE"}) {
    player.Type("Code", code);
    player.Tap("Redeem");
    EXPECT_EQ(server.Expect<ProtoBuf::CdkeyReq>().cdkey(), code);
  }
  player.Type("Code", "ABCD");
  player.Tap("Redeem");
  EXPECT_THAT(player.Alert(), HasSubstr("at least five"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::CdkeyReq>(), 0);
}

TEST_F(WelfarePagesTest, ExperienceBackSplitsItsPriceAndTurnsToTakenOnceTaken) {
  OpenTab(kExpBack);
  ProtoBuf::PlayerGetExpBackInfoRsp reply;
  // The price is split by its digits in pairs from the right: 67 copper, 45 silver and the
  // remaining 123 gold, so one gold is 10000 of the smallest coin.
  reply.set_cost_coin(1234567);
  reply.set_cost_diamond(30);
  using Type = ProtoBuf::PlayerGetExpBackInfoRsp::ExpType;
  // Two of the three rows get a type; the events row has none and must show 0. The total adds what
  // was sent: 300 and 100.
  for (const auto& [type, exp] : {std::pair{Type::ExpType_ZY, 300u}, {Type::ExpType_NL, 100u}}) {
    auto& entry = reply.exp_list().Emplace();
    entry.set_actType(type);
    entry.set_exp(exp);
  }
  server.Push(reply);
  player.Settle();
  EXPECT_EQ(Text("Quests/Experience"), "100");
  EXPECT_EQ(Text("Events/Experience"), "0") << "a type the answer lacks";
  EXPECT_EQ(Text("Dungeons/Experience"), "300");
  EXPECT_EQ(Text("Total"), "Experience to take back: 400");
  EXPECT_EQ(Text("Gold"), "123");
  EXPECT_EQ(Text("Silver"), "45");
  EXPECT_EQ(Text("Copper"), "67");
  EXPECT_EQ(Text("Diamonds"), "30");
  // Each price's caption stands just left of its price, by the price's length.
  EXPECT_FLOAT_EQ(player.Find("CoinTitle")->LocalPosition().x, -70.0f - 10 * 3 - 12);
  // The shift is 10 for each digit and 12 more: "30" has two digits, so 20 - 20 - 12 gives -12.
  // The coin caption goes by the three digits of the gold, 123: -70 - 30 - 12 gives -112.
  EXPECT_FLOAT_EQ(player.Find("DiamondTitle")->LocalPosition().x, 20.0f - 10 * 2 - 12);

  // For coin: too little shows the money alert and sends nothing; enough sends at once.
  server.Mute<ProtoBuf::PlayerGetExpBackReq>();
  // One below the price of 1234567. P_GOLD holds the whole sum in the smallest coin, so it
  // compares directly with the cost.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 1234566);
  server.Settle();
  player.Settle();
  player.Tap("TakeForCoin");
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetExpBackReq>(), 0);
  EXPECT_THAT(player.Alert(), Not(IsEmpty()));
  // The alert is dismissed first, so that the next tap reaches the page behind it.
  player.Tap("Cancel");
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 1234567);
  server.Settle();
  player.Settle();
  player.Tap("TakeForCoin");
  // Cost type 1 pays by coin and 2 by diamonds. The request is muted, so nothing marks the
  // experience as taken and the diamond way can still be tried below.
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetExpBackReq>().cost_type(), 1u);

  // Too few diamonds: the money alert; enough: a question first.
  Diamonds(29);
  player.Tap("TakeForDiamonds");
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetExpBackReq>(), 0);
  // Some alert is up, and this makes sure that it isn't the question: a player who can't pay
  // mustn't be asked to confirm.
  EXPECT_THAT(player.Alert(), Not(HasSubstr("experience back")));
  player.Tap("Cancel");
  Diamonds(30);
  player.Tap("TakeForDiamonds");
  EXPECT_THAT(player.Alert(), HasSubstr("Take the experience back for 30 diamonds"));
  player.Tap("OK");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetExpBackReq>().cost_type(), 2u);
  // The answer is pushed by hand because the request is muted. It names no way of paying, and both
  // buttons turn to taken, since the experience can be had once.
  ProtoBuf::PlayerGetExpBackRsp taken;
  taken.set_ret(0);
  server.Push(taken);
  player.Settle();
  EXPECT_TRUE(Shown("TakeForCoin/TakenText"));
  EXPECT_TRUE(Shown("TakeForDiamonds/TakenText"));
  EXPECT_FALSE(Shown("TakeForDiamonds/TakeText"));
  EXPECT_FALSE(Takes("TakeForCoin"));
  player.Shot("welfare-exp-back");
}

TEST_F(WelfarePagesTest, TheVowShowsItsGiftsAndItsPrice) {
  OpenTab(kVow);
  ProtoBuf::WishUpdateNotify notice;
  auto& wish = notice.mutable_wishData();
  wish.set_status(ProtoBuf::WishStatus::HARVEST);
  wish.set_leaveTime(0);
  // Two gifts for three places: the first two are uncovered and the third keeps its cover.
  for (const uint32_t id : {180101001u, 180101002u}) {
    auto& item = wish.havest().Emplace();
    item.set_item_id(id);
    item.set_item_num(1);
  }
  server.Push(notice);
  player.Settle();
  EXPECT_FALSE(Shown("Reward1/Hidden"));
  EXPECT_FALSE(Shown("Reward2/Hidden"));
  EXPECT_TRUE(Shown("Reward3/Hidden"));
  EXPECT_TRUE(Shown("Harvest"));
  EXPECT_FALSE(Shown("Vow"));
  EXPECT_TRUE(Shown("PriceIcon"));
  EXPECT_FALSE(Shown("FreeVow"));
  EXPECT_FALSE(Shown("FreeLeft"));
  // A refused vow keeps the state that was shown.
  ProtoBuf::WishUpdateNotify refused;
  refused.set_retCode(6);
  // The refusal carries a return code and no wish data. If the page took its contents as the new
  // state, the harvest shown above would be lost.
  server.Push(refused);
  player.Settle();
  EXPECT_TRUE(Shown("Harvest"));
}

// The wheel's row asks 100 points a draw; the bound diamonds are collected from level 2.
ProtoBuf::PlayerGetPointTurnInfoRep Wheel(uint32_t points, uint32_t draws, uint32_t diamonds) {
  ProtoBuf::PlayerGetPointTurnInfoRep reply;
  reply.mutable_act_info().set_cur_point(points);
  reply.mutable_act_info().set_draw_reward_count(draws);
  reply.mutable_act_info().set_bind_diamond(diamonds);
  return reply;
}

// The points shown are what is left after whole draws: 300 at 100 a draw shows 0/100, and 130
// shows 30/100. The level is raised midway, so the buttons are seen both below and at level 2.
TEST_F(WelfarePagesTest, TheLotterysBarButtonsAndWaysFollowThePoints) {
  OpenTab(kLottery);
  Level(1);
  // There are points for three draws here, so the grey draw button is due to the level and not to
  // a lack of points.
  server.Push(Wheel(300, 0, 40));
  player.Settle();
  EXPECT_EQ(Text("PointsText"), "0/100");
  EXPECT_FLOAT_EQ(player.Find("Points")->GetComponent<ProgressBar>()->Value(), 0.0f);
  EXPECT_EQ(Text("CollectLevel"), "Collect from level 2") << "the constant, not a number of its own";
  EXPECT_EQ(Text("BoundDiamonds"), "Bound diamonds won: 40");
  EXPECT_EQ(Text("DrawsOnWheel"), "Draws: 0");
  EXPECT_EQ(Text("Lottery/Description"), "Earn points through the day and spin the wheel.");
  EXPECT_EQ(Text("Side/Time"), "No time limit");
  EXPECT_TRUE(Grey("Side/Collect"));
  EXPECT_TRUE(Grey("Wheel/Draw"));
  // The wheel's twelve places hold the box's items in order; its marked places 1 and 7 are lit.
  const auto cells = player.Find("Turn/Cells")->Children();
  // An assertion that stops the test, since the loop and the eighth place below index into these
  // cells.
  ASSERT_EQ(cells.Count(), 12);
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    // k counts from 0, so places 1 and 7 are 0 and 6 here.
    EXPECT_EQ(static_cast<bool>(cells[k]->FindInTree("Highlight")->IsActiveSelf()), k == 0 || k == 6);
    // Twelve places share the circle at 30 degrees each, so place k is turned by 30 times k: the
    // last, k = 11, stands at 330.
    EXPECT_FLOAT_EQ(cells[k]->LocalEuler().z, 30.0f * static_cast<float>(k));
  }
  const auto eighth = cells[7]->FindInTree("BItem");
  EXPECT_EQ(eighth ? eighth->GetComponent<BaseItemUi>()->mItem->id() : 0, 180103001);
  EXPECT_FALSE(player.Find("Side/Collect")->GetComponent<Button>()->IsClickable()) << "below the level";
  EXPECT_TRUE(player.Find("Wheel/Draw")->GetComponent<Button>()->IsClickable()) << "grey, it takes a tap to say why";
  Level(2);
  server.Push(Wheel(130, 1, 40));
  player.Settle();
  EXPECT_EQ(Text("PointsText"), "30/100");
  EXPECT_TRUE(player.Find("Side/Collect")->GetComponent<Button>()->IsClickable());
  EXPECT_TRUE(player.Find("Wheel/Draw")->GetComponent<Button>()->IsClickable());
  EXPECT_EQ(Text("DrawsOnWheel"), "Draws: 1");
  EXPECT_FALSE(Grey("Side/Collect"));
  EXPECT_FALSE(Grey("Wheel/Draw"));
  player.Tap("Side/Collect");
  // Unexpected is used as a count here: one tap must send one request and not two.
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerPointTurnGetBindDiamondReq>(), 1);

  // The recent wins: an item by its name, bound diamonds by their number.
  ProtoBuf::PlayerPointTurnChouJiangListRep wins;
  auto& first = wins.player_info().Emplace();
  first.set_name("Brenna");
  first.set_item_id(180101001);
  auto& second = wins.player_info().Emplace();
  second.set_name("Cade");
  second.set_bind_diamond(20);
  server.Push(wins);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Welfare), IsSupersetOf({"Brenna won Healing Draught", "Cade won 20 Bound diamonds"}));

  // Place 11: eight turns and the middle of its sector; it rests there for the next spin.
  ProtoBuf::PlayerPointTurnChouJiangRep result;
  result.set_retCode(0);
  // Positions count from 0, so 11 is the last place. Its angle is 8 x 360 = 2880 for the turns, 11
  // x 30 = 330 to reach the sector and 15 for its middle: 3225 in all.
  result.grid_pos().Add(11);
  server.Push(result);
  player.Settle();
  const auto panel = player.Find("Pages/Lottery")->GetComponent<LotteryPanel>();
  EXPECT_FLOAT_EQ(panel->TargetAngle(), 3225.0f);
  EXPECT_TRUE(Shown("Spinning")) << "no press while the wheel turns";
  RunSeconds(6);
  // At rest the full turns are taken off: 3225 - 2880 = 345. Six seconds are enough for the spin
  // to end and the block on presses to go.
  EXPECT_FLOAT_EQ(panel->CurrentAngle(), 345.0f);
  EXPECT_FALSE(Shown("Spinning"));
  EXPECT_THAT(player.Alert(), Not(HasSubstr("You won"))) << "a win without an item says nothing";
  // A place outside the wheel turns nothing.
  result.grid_pos()[0] = 12;
  // Valid places run from 0 to 11, so 12 is the first one outside. The wheel must neither block
  // presses nor move from 345.
  server.Push(result);
  player.Settle();
  EXPECT_FALSE(Shown("Spinning"));
  EXPECT_FLOAT_EQ(panel->CurrentAngle(), 345.0f);

  // The ways: one of one digit gets two spaces before its progress; a way done is green.
  ProtoBuf::PlayerGetPointTurnInfoRep ways = Wheel(0, 0, 0);
  // Way 2 has reached its goal, 10 of 10, and way 3 has not, 1 of 5, so one answer gives both
  // colours.
  for (const auto& [id, done] : {std::pair{2u, 10u}, {3u, 1u}}) {
    auto& way = ways.mutable_act_info().data().Emplace();
    way.set_id(id);
    way.set_cur_param(done);
  }
  server.Push(ways);
  player.Settle();
  player.Tap("Ways to earn points");
  List<std::string> lines;
  for (const auto& line : player.Find("WaysPanel/Ways")->Children())
    lines.Add(line->GetComponent<sp2dUILabel>()->GetText());
  // A way takes two labels, its name and then its points with the progress. The colour tag is put
  // round both of them when the way is done.
  EXPECT_THAT(lines, ElementsAre("[00FF00]2.Defeat monsters[-]", "[00FF00]+20 (10/10)[-]", "3.Finish daily deeds",
                                 "+30 (1/5)"));
  TapAt(ScreenPointOf(*player.Find("WaysMask"), {0, -200}));  // beside the list of ways
  EXPECT_FALSE(Shown("WaysPanel"));
  player.Shot("welfare-lottery-ways");
}

// A wheel whose row asks no points per draw shows the points against 0 and an empty bar.
TEST_F(WelfarePagesTest, ALotteryWithNoPointsPerDrawShowsThePointsAgainstNothing) {
  const auto page = ConfigMgr::GetOperateHuodongCfg(kLottery);
  // The wheel's row is the first one named in the page's tiaoJian. A copy is changed, as the table
  // hands out its rows for reading.
  OperateJiangliConfig row = *ConfigMgr::GetOperateJiangliCfg(WelfarePages::FirstOf(page->tiaoJian));
  row.upNu = 0;
  // Put in before the page opens, so the page is built from the changed row. With 0 points a draw
  // there is no remainder to take: all 130 points are shown, and the bar must stay at 0 and not
  // divide by it.
  ConfigMgr::Inst().OperateJiangli.Put(row);
  OpenTab(kLottery);
  Level(2);
  server.Push(Wheel(130, 1, 40));
  player.Settle();
  EXPECT_EQ(Text("PointsText"), "130/0");
  EXPECT_FLOAT_EQ(player.Find("Points")->GetComponent<ProgressBar>()->Value(), 0.0f);
}

TEST_F(WelfarePagesTest, TheLotterysWaysFillColumnsOfFour) {
  OpenTab(kLottery);
  ProtoBuf::PlayerGetPointTurnInfoRep ways = Wheel(0, 0, 0);
  // Thirteen ways fill three columns of four and start a fourth. They share one id, since the test
  // looks at places and not at texts.
  for (int i = 0; i < 13; ++i) ways.mutable_act_info().data().Emplace().set_id(1);
  server.Push(ways);
  player.Settle();
  player.Tap("Ways to earn points");
  const auto lines = player.Find("WaysPanel/Ways")->Children();
  ASSERT_EQ(lines.Count(), 26);
  EXPECT_FLOAT_EQ(lines[24]->LocalPosition().x, 600.0f);
  EXPECT_FLOAT_EQ(lines[24]->LocalPosition().y, 46.0f);
  EXPECT_FLOAT_EQ(lines[25]->LocalPosition().x, 770.0f);
  EXPECT_FLOAT_EQ(lines[7]->LocalPosition().y, -26.0f);
}

TEST(OrderActivityLib, StatesAreListedCollectableReservableReservedWaitingThenCollected) {
  using Cmp = OrderActivityLib::OrderComatCmp;
  // The states go in out of order, with 7 as one that has no place of its own in the list. Sorting
  // by changestate moves 3 to the front and leaves the others in rising order, so the unknown one
  // comes last.
  List<int> states{4, 0, 3, 2, 1, 7};
  states.Sort([](int a, int b) { return Cmp::changestate(a) < Cmp::changestate(b); });
  EXPECT_THAT(states, ElementsAre(3, 0, 1, 2, 4, 7));
}

TEST_F(WelfarePagesTest, AReservationOfYesterdayIsCollectedWhileItsActivityRunsAndTomorrowsIsReservable) {
  // Noon: the drill (09:00) is over for today, the patrol (18:00) not begun.
  OpenTab(kReservations);
  // Taken from the game's clock, so the reservations' times fall on the same day that the page
  // takes as today.
  const uint64_t now = GameData::Inst().CurTime();
  ProtoBuf::PlayerActOrderInfoRsp reply;
  // Appends to the one reply, so an order added later is pushed together with the earlier ones.
  const auto add = [&](uint32_t id, uint64_t when, int state) {
    auto& order = reply.mutable_order().info().Emplace();
    order.set_act_id(id);
    order.set_order_time(when);
    order.set_order_state(state);
  };
  // A reservation made one day counts for the next day's activity. Yesterday's is therefore for
  // today's patrol, which starts at 18:00, so at noon it is listed as waiting, state 2.
  add(530200051, now - 86400, 1);  // the patrol, reserved yesterday: waiting
  add(530200050, now - 60, 1);     // the drill, reserved today for tomorrow
  server.Push(reply);
  player.Settle();
  // The test asks a library object of its own for the rows, and checks the page's texts and
  // buttons separately.
  OrderActivityLib lib;
  const auto rows = lib.GetAllData();
  List<std::pair<int, int>> listed;
  for (const auto& row : rows) listed.Add({row->id, row->state()});
  // Two reservations give three rows, as the patrol is listed twice: open for tomorrow with state
  // 0 and waiting today with state 2. The drill, reserved for tomorrow, stands between them with
  // state 1.
  EXPECT_THAT(listed, ElementsAre(std::pair{530200051, 0}, std::pair{530200050, 1}, std::pair{530200051, 2}));
  EXPECT_THAT(player.Texts(WinID::Welfare), IsSupersetOf({"Today, 18:00-19:00", "Tomorrow, 09:00-10:00"}));
  // Reserved, waiting or for tomorrow, is grey and takes no press.
  for (const char* row : {"item1/Reserved", "item2/Reserved"}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(Grey(row));
    EXPECT_FALSE(Takes(row));
  }
  EXPECT_TRUE(Takes("item0/Reserve"));
  EXPECT_FALSE(Grey("item0/Reserve"));
  player.Shot("welfare-reservations");

  // Reserved on two days running: yesterday's waits for today, today's holds tomorrow's row.
  add(530200051, now - 30, 1);
  server.Push(reply);
  player.Settle();
  listed.Clear();
  // The same library object is asked again, so it must give the rows of the newest answer and not
  // those it gave before.
  for (const auto& row : lib.GetAllData()) listed.Add({row->id, row->state()});
  // The patrol's row for tomorrow has gone from 0 to 1 and now ranks equal with the drill's, so
  // the order of those two is left open.
  EXPECT_THAT(listed, UnorderedElementsAre(std::pair{530200051, 1}, std::pair{530200050, 1}, std::pair{530200051, 2}));
}

}  // namespace
}  // namespace kelm
