// The seven-day goals as the client keeps and shows them: the targets built from the tables, the server's news of
// each goal, the day tabs and pages of the window, the claims and the purchase, and the progress boxes, against the
// sandbox's event, which begins on the role's first day.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Box.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/activities/SevenDaysGoalItem.h"
#include "features/activities/windows/SevenDaysActivityUI.h"
#include "features/activities/windows/SevenDaysGoalUI.h"
#include "features/activities/windows/SevenDaysPages.h"
#include "features/bag/BagItem.h"
#include "protocol/Attributes.h"
#include "protocol/Welfare.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxSevenDays.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/WorldFile.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr uint32_t kFirstGift = 660100101;
constexpr uint32_t kFirstGiftGoal = 660200101;
constexpr uint32_t kFirstSteps = 660100102;
constexpr uint32_t kLevelGoal = 660500101;
constexpr uint32_t kKillGoal = 660500102;
constexpr uint32_t kCulling = 660100303;
constexpr uint32_t kCullingGoal = 660500301;
constexpr uint32_t kStall = 660100302;
constexpr uint32_t kStallGoal = 660600301;
constexpr int kFirstBox = 660700001;

ProtoBuf::Goals7DaysInfo Goal(uint32_t target, uint32_t goal, uint32_t status, uint32_t value = 0) {
  ProtoBuf::Goals7DaysInfo info;
  info.set_target_id(target);
  info.set_goal_id(goal);
  info.set_status(status);
  info.set_complete_value(value);
  return info;
}

ProtoBuf::GCQueryGoals7DaysInfoRsp Info(uint32_t day, uint32_t progress = 0, uint32_t total = 100) {
  ProtoBuf::GCQueryGoals7DaysInfoRsp info;
  info.set_cur_day(day);
  info.set_cur_progress(progress);
  info.set_tol_progress(total);
  return info;
}

// Counts the seven-day events.
struct Heard : Object {
  int events = 0;
  void On(const Any&) { ++events; }
};

class SevenDays : public InWorld {
 protected:
  SevenDays() {
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_SevenDays, {heard.Get(), &Heard::On});
    server.ForgetRequests();
  }

  uint32_t Gm(const std::string& verb, const List<std::string>& args) {
    const uint32_t code = GmVerbs::Run(server, *server.Peer(), verb, args);
    server.Settle();
    return code;
  }

  void OnDay(int day) { ASSERT_EQ(Gm("sevenday", {std::to_string(day)}), 0u); }

  Ref<SevenDaysActivityUI> OpenWindow() {
    player.Open(WinID::SevenDays);
    return player.Window<SevenDaysActivityUI>(WinID::SevenDays);
  }

  bool Shown(std::string_view name) {
    const auto node = player.Find(name);
    return node && node->IsActiveInHierarchy();
  }

  static Ptr<SevenDaysChildItem> GoalOf(uint32_t target, uint32_t goal) {
    return SevenDaysActivityMgr::Inst().Lib().GetItemByID(static_cast<int>(target))->GoalOf(static_cast<int>(goal));
  }

  Ptr<Heard> heard = New<Heard>();
  SevenDaysActivityMgr& goals = SevenDaysActivityMgr::Inst();
};

TEST_F(SevenDays, TheTablesGiveEachKindOfTargetItsGoalsAndTheDaysTheirTargets) {
  SevenDaysActivityLibrary& lib = goals.Lib();
  const auto steps = lib.GetItemByID(kFirstSteps);
  ASSERT_TRUE(steps);
  EXPECT_EQ(steps->moduleType, SevenDaysModuleType::Normal);
  ASSERT_TRUE(steps->childs);
  EXPECT_EQ(steps->childs->Count(), 2);
  EXPECT_FALSE(steps->child);
  EXPECT_EQ(lib.GetItemByID(kFirstGift)->child->targetID, static_cast<int>(kFirstGiftGoal));
  EXPECT_EQ(lib.GetItemByID(kStall)->GoalOf(0)->targetID, static_cast<int>(kStallGoal));  // any goal id names it
  EXPECT_FALSE(lib.GetItemByID(123));

  List<int> dayThree;
  for (const auto& target : lib.GetItemByDay(3)) dayThree.Add(target->targetID);
  EXPECT_THAT(dayThree.View(), ElementsAre(660100301, kStall, kCulling));
  EXPECT_TRUE(lib.GetItemByDay(9).IsEmpty());
}

TEST_F(SevenDays, TheInfoReplyMarksTodaysTabAndADayPastTheSeventhEndsTheEvent) {
  // The login asked once; the sandbox's event began today.
  EXPECT_EQ(goals.currentDay, 1);
  EXPECT_FALSE(goals.isOverdue);
  goals.RequestDaysInfo();
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGQueryGoals7DaysInfoReq>(), 0);

  server.Push(Info(3));
  EXPECT_THAT(goals.GetDays().View(),
              ElementsAre("Day One", "Day Two", "Today", "Day Four", "Day Five", "Day Six", "Day Seven"));
  server.Push(Info(8));
  EXPECT_TRUE(goals.isOverdue);
  EXPECT_THAT(goals.GetDays().View(), Not(Contains("Today")));
  EXPECT_EQ(goals.GetDays().Count(), 7);

  // A new login asks again, and forgets the boxes taken.
  ProtoBuf::GCQueryGoals7DaysInfoRsp taken = Info(2);
  taken.progress_list().Add(kFirstBox);
  server.Push(taken);
  EXPECT_TRUE(goals.GetAwardsList().Contains(kFirstBox));
  goals.Reset();
  EXPECT_TRUE(goals.GetAwardsList().IsEmpty());
  goals.RequestDaysInfo();
  server.Expect<ProtoBuf::CGQueryGoals7DaysInfoReq>();
}

TEST_F(SevenDays, AGoalOfALaterDayBecomesFetchableOnlyWhenAPushBringsThatDayAndNamesIt) {
  ProtoBuf::GCQueryGoals7DaysInfoRsp info = Info(1);
  info.goals_list().Add(Goal(kCulling, kCullingGoal, 2, 10));
  server.Push(info);
  const auto culling = GoalOf(kCulling, kCullingGoal);
  EXPECT_EQ(culling->completeType, SevenDaysCompleteType::Complete);
  EXPECT_EQ(culling->currentParam, 10);
  EXPECT_FALSE(culling->canfetch);

  ProtoBuf::GCGoals7DaysNotify quiet;
  quiet.set_cur_day(3);
  server.Push(quiet);
  EXPECT_FALSE(culling->canfetch);
  ProtoBuf::GCGoals7DaysNotify named = quiet;
  named.goals_info().Add(Goal(kCulling, kCullingGoal, 2, 10));
  server.Push(named);
  EXPECT_TRUE(culling->canfetch);
  EXPECT_TRUE(goals.Lib().GetItemByID(kCulling)->canfetch());

  ProtoBuf::GCGoals7DaysNotify over = named;
  over.set_pass(true);
  server.Push(over);
  EXPECT_TRUE(goals.isOverdue);
}

TEST_F(SevenDays, NewsOfAGoalTheTablesLackIsLoggedAndTheRestStillApplies) {
  const int before = heard->events;
  ProtoBuf::GCQueryGoals7DaysInfoRsp info = Info(1);
  info.goals_list().Add(Goal(999, 5, 2));
  info.goals_list().Add(Goal(kFirstSteps, 77, 2));  // a list of goals without that goal
  info.goals_list().Add(Goal(kFirstSteps, kKillGoal, 2, 3));
  server.Push(info);
  EXPECT_TRUE(Logged("targetID:999"));
  EXPECT_TRUE(Logged("targetID:660100102"));
  EXPECT_EQ(GoalOf(kFirstSteps, kKillGoal)->completeType, SevenDaysCompleteType::Complete);
  EXPECT_EQ(heard->events, before + 1);

  // A claim's answer names one goal; without it there is no event.
  ProtoBuf::GCGetGoals7DaysAwardsRsp lost;
  lost.mutable_goals_info() = Goal(999, 5, 3);
  lost.set_progress(40);
  server.Push(lost);
  EXPECT_TRUE(Logged("targetID:999"));
  EXPECT_EQ(heard->events, before + 1);
  EXPECT_NE(goals.curProgress, 40);
}

TEST_F(SevenDays, ARefusedClaimShowsTheCodeAndChangesNothing) {
  const int before = heard->events;
  ProtoBuf::GCGetGoals7DaysAwardsRsp refused;
  refused.set_ret(static_cast<uint32_t>(ERetCode::RET_WELFARE_HAVE_GOT));
  refused.mutable_goals_info() = Goal(kFirstGift, kFirstGiftGoal, 3);
  server.Push(refused);
  EXPECT_THAT(player.Alert(), HasSubstr("taken already"));
  EXPECT_NE(GoalOf(kFirstGift, kFirstGiftGoal)->completeType, SevenDaysCompleteType::Achieve);

  ProtoBuf::GCGetGoals7DaysProAwardsRsp box;
  box.set_ret(static_cast<uint32_t>(ERetCode::RET_WELFARE_NOT_CAN_FETCH_ORDER_ACT));
  box.set_progress_id(kFirstBox);
  server.Push(box);
  EXPECT_FALSE(goals.GetAwardsList().Contains(kFirstBox));
  EXPECT_EQ(heard->events, before);

  // A box taken twice is listed once, and told both times.
  box.set_ret(0);
  server.Push(box);
  server.Push(box);
  EXPECT_EQ(goals.GetAwardsList().View(), List<int>({kFirstBox}).View());
  EXPECT_EQ(heard->events, before + 2);
}

TEST_F(SevenDays, GoalsSortReadyFirstThenUnderWayThenTheRestEachByItsId) {
  List<Ptr<SevenDaysChildItem>> list;
  for (const auto& [status, id] : {std::pair{3, 40}, {1, 30}, {2, 20}, {1, 10}, {0, 5}}) {
    const auto goal = New<SevenDaysChildItem>();
    goal->completeType = static_cast<SevenDaysCompleteType>(status);
    goal->targetID = id;
    list.Add(goal);
  }
  List<int> order;
  for (const auto& goal : goals.ChildsLib().GetItemToSort(list)) order.Add(goal->targetID);
  EXPECT_THAT(order.View(), ElementsAre(20, 10, 30, 5, 40));
}

TEST_F(SevenDays, ADiscountHasANumberWordFromOneToNineAndTheProgressShareNeverOverflows) {
  const std::pair<int, const char*> words[] = {{1, "One"},  {5, "Five"}, {7, "Seven"}, {8, "Eight"},
                                               {9, "Nine"}, {0, ""},     {10, ""},     {-3, ""}};
  for (const auto& [discount, word] : words) EXPECT_EQ(SevenDaysType4::GetDiscountString(discount), word) << discount;

  server.Push(Info(1, 30'000'000, 60'000'000));
  EXPECT_EQ(goals.ProgressPercent(), 50);
}

TEST_F(SevenDays, ABoxShowsItsFixedMoneyAndItsItemsButNoRandomRange) {
  ConfigMgr& tables = ConfigMgr::Inst();
  tables.BoxDrop.Put({.id = 77, .Son = {{.minlv = -1, .Id = 78, .Sex = -1, .profession = -1, .maxlv = -1}}});
  BoxSonConfig content{.id = 78, .goldminNum = 100, .goldmaxNum = 200, .bindjewelminNum = 5, .bindjewelmaxNum = 5};
  content.item = {{.minNum = "2", .id = "180101001"},
                  {.minNum = "1", .id = "potion"},
                  {.minNum = "3", .id = ""},
                  {.minNum = "4", .id = "180101002"}};
  tables.BoxSon.Put(content);
  List<std::pair<int, int>> shown;
  for (const auto& item : goals.GetBoxItemByConfig(77)) shown.Add({item->ID, item->num});
  EXPECT_THAT(shown.View(), ElementsAre(std::pair{SevenDaysActivityMgr::kBindDiamondID, 5}, std::pair{180101001, 2},
                                        std::pair{180101002, 4}));
  EXPECT_TRUE(goals.GetBoxItemByConfig(12345).IsEmpty());
}

// --- The window.

TEST_F(SevenDays, TheWindowOpensOnTodaysTabAndADayKeepsTheTargetsPlace) {
  OnDay(3);
  const auto window = OpenWindow();
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Today", "Day One", "5 days left", "Third gift"}));
  EXPECT_EQ(window->selCurData, 2);
  EXPECT_TRUE(Shown("LoginPage"));
  player.Shot("sevendays-login");

  player.Tap("Boar culling");
  EXPECT_EQ(window->selCurActivty, 2);
  // The chosen target wears its selected look alone.
  const auto targets = player.Find("Targets")->GetComponent<ItemContainer>();
  EXPECT_FALSE(targets->getBaseItem(2)->GetNode()->FindChild("Item_L")->IsActiveSelf());
  EXPECT_TRUE(targets->getBaseItem(2)->GetNode()->FindChild("ItemOn")->IsActiveSelf());
  EXPECT_TRUE(targets->getBaseItem(0)->GetNode()->FindChild("Item_L")->IsActiveSelf());
  EXPECT_TRUE(Shown("GoalsPage"));
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Defeat 10 creatures", "(0/10)", "Reach level 8"}));
  player.Shot("sevendays-goals");

  // Day one has two targets: the third place shows nothing new, and the goals stay.
  player.Tap("Day One");
  EXPECT_EQ(window->selCurData, 0);
  EXPECT_EQ(window->selCurActivty, 2);
  EXPECT_TRUE(Shown("GoalsPage"));
  player.Tap("Day Five");
  EXPECT_EQ(window->selCurActivty, 2);
}

TEST_F(SevenDays, ShownAgainTheWindowLooksAtItsTargetAgain) {
  const auto window = OpenWindow();
  const auto gift = GoalOf(kFirstGift, kFirstGiftGoal);
  EXPECT_FALSE(gift->canfetch);
  gift->canfetch = true;
  window->GetNode()->SetActive(false);
  window->GetNode()->SetActive(true);
  EXPECT_FALSE(gift->canfetch);
}

TEST_F(SevenDays, AfterTheEventNoTabIsChosenAndNoDaysAreLeft) {
  EXPECT_TRUE(Shown("Goals"));
  OnDay(8);
  EXPECT_TRUE(goals.isOverdue);
  OpenWindow();
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"0 days left", "Day Seven"}));
  EXPECT_THAT(player.Texts(WinID::SevenDays), Not(Contains("Today")));
  EXPECT_FALSE(Shown("LoginPage"));
  EXPECT_FALSE(Shown("GoalsPage"));
  // Back on the main screen, its Goals entry is gone.
  player.Close(WinID::SevenDays);
  EXPECT_FALSE(Shown("Goals"));
}

TEST_F(SevenDays, ClaimingTheLoginGiftTakesItAndPutsTheDaysDotOut) {
  // Opening shows the day's first target, the gift, whose dot then goes out with the day's.
  EXPECT_TRUE(goals.Lib().GetItemByID(kFirstGift)->canfetch());
  OpenWindow();
  EXPECT_FALSE(goals.Lib().GetItemByID(kFirstGift)->canfetch());
  EXPECT_FALSE(Shown("DayBadge"));
  player.Tap("Claim");
  const auto request = server.Expect<ProtoBuf::CGGetGoals7DaysAwardsReq>();
  EXPECT_EQ(request.target_id(), kFirstGift);
  EXPECT_EQ(request.goal_id(), kFirstGiftGoal);
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Claimed"));
  EXPECT_FALSE(player.CanTap("Claimed"));
  EXPECT_EQ(goals.curProgress, 10);
  EXPECT_FALSE(goals.Lib().GetItemByID(kFirstGift)->canfetch());
}

TEST_F(SevenDays, AGoalMetByLevelsIsClaimedFromItsCellAndAViewPutsEveryGoalsDotOut) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 3);
  server.Settle();
  const auto level = GoalOf(kFirstSteps, kLevelGoal);
  EXPECT_EQ(level->completeType, SevenDaysCompleteType::Complete);
  EXPECT_TRUE(level->canfetch);

  OpenWindow();
  player.Tap("First steps");
  EXPECT_FALSE(level->canfetch);
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Reach level 3", "(3/3)", "Defeat 3 creatures", "(0/3)"}));
  player.Tap("Claim");
  const auto request = server.Expect<ProtoBuf::CGGetGoals7DaysAwardsReq>();
  EXPECT_EQ(request.goal_id(), kLevelGoal);
  server.Settle();
  EXPECT_EQ(level->completeType, SevenDaysCompleteType::Achieve);
  EXPECT_TRUE(Shown("Taken"));
}

TEST_F(SevenDays, TheSaleIsBoughtOnlyWhenThePlayerPays) {
  OnDay(3);
  OpenWindow();
  player.Tap("Market stall");
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Buy", "50% off", "50"}));
  player.Shot("sevendays-sale");

  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("Box of goods"));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGGetGoals7DaysAwardsReq>(), 0);

  player.Tap("Buy");
  player.Tap("Pay");
  EXPECT_EQ(server.Expect<ProtoBuf::CGGetGoals7DaysAwardsReq>().goal_id(), kStallGoal);
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Bought"));
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 50u);
}

TEST_F(SevenDays, ASaleThePurseCannotPayNeverReachesTheServer) {
  OnDay(3);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 49);
  server.Settle();
  OpenWindow();
  player.Tap("Market stall");
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("enough"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGGetGoals7DaysAwardsReq>(), 0);
}

TEST_F(SevenDays, AGoalOfADayNotComeIsGreyWhateverItsStatus) {
  OpenWindow();
  player.Tap("Day Three");
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Not today"));
  EXPECT_FALSE(player.CanTap("Not today"));

  player.Tap("Day Two");
  player.Tap("Into the barrow");
  EXPECT_TRUE(Shown("InstancePage"));
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Boarwood Barrow", "Not today"}));
}

TEST_F(SevenDays, AnInstanceNotClearedLeadsToItsPanel) {
  OnDay(2);
  OpenWindow();
  player.Tap("Into the barrow");
  player.Tap("Go");
  EXPECT_TRUE(Shown("InstancePanel"));
  player.Shot("sevendays-instance");
  player.Tap("InstanceBack");
  EXPECT_FALSE(Shown("InstancePanel"));
}

TEST_F(SevenDays, TheProgressBarAndItsBoxesFollowTheShare) {
  server.Push(Info(1, 37, 200));
  OpenWindow();
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("(18%)"));
  const auto bar = player.Find("ProgressBar")->GetComponent<Sprite>();
  EXPECT_FLOAT_EQ(bar->Dimensions().x, 162);
  const auto container = player.Find("ProgressBoxes")->GetComponent<ItemContainer>();
  const auto first = container->CellAt<SevenDaysGoalItemUI>(0);
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(first->GetNode()->LocalPosition().x, 180);
  EXPECT_EQ(first->state(), SevenDaysGoalItem::kLocked);
  player.Shot("sevendays-progress");

  // A locked box asks nothing; a reached one is claimed, and shows taken.
  player.Tap(first->GetNode());
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGGetGoals7DaysProAwardsReq>(), 0);
  server.Push(Info(1, 40, 200));
  EXPECT_EQ(first->state(), SevenDaysGoalItem::kClaimable);
  EXPECT_TRUE(first->GetNode()->FindChild("Light")->IsActiveSelf());
  server.Mute<ProtoBuf::CGGetGoals7DaysProAwardsReq>();
  player.Tap(first->GetNode());
  EXPECT_EQ(server.Expect<ProtoBuf::CGGetGoals7DaysProAwardsReq>().progress_id(), static_cast<uint32_t>(kFirstBox));
  ProtoBuf::GCGetGoals7DaysProAwardsRsp taken;
  taken.set_progress_id(kFirstBox);
  server.Reply(taken);
  EXPECT_EQ(container->CellAt<SevenDaysGoalItemUI>(0)->state(), SevenDaysGoalItem::kTaken);
}

TEST_F(SevenDays, WithNoTotalTheBarIsHiddenAndNoBoxIsClaimed) {
  server.Push(Info(1, 0, 0));
  OpenWindow();
  EXPECT_FALSE(Shown("ProgressBar"));
  const auto container = player.Find("ProgressBoxes")->GetComponent<ItemContainer>();
  const auto first = container->CellAt<SevenDaysGoalItemUI>(0);
  EXPECT_EQ(first->state(), SevenDaysGoalItem::kLocked);
  player.Tap(first->GetNode());
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGGetGoals7DaysProAwardsReq>(), 0);
}

TEST_F(SevenDays, TheSandboxTurnsTheDayAtMidnightAndKeepsKillsTowardTheirGoals) {
  for (int i = 0; i < 3; ++i) SandboxSevenDays::Killed(server, 0);
  server.Settle();
  EXPECT_EQ(GoalOf(kFirstSteps, kKillGoal)->completeType, SevenDaysCompleteType::Complete);
  EXPECT_EQ(GoalOf(kCulling, kCullingGoal)->currentParam, 3);

  Clock::Simulate(Clock::UtcNow().Date().AddDays(1).AddSeconds(1));
  RunSeconds(2);
  EXPECT_EQ(goals.currentDay, 2);
  EXPECT_TRUE(goals.Lib().GetItemByID(660100201)->canfetch());
}

TEST_F(SevenDays, TheSandboxCountsLevelsGainedByExperienceTowardTheirGoal) {
  ASSERT_EQ(Gm("level", {"3"}), 0u);
  server.Settle();
  EXPECT_EQ(GoalOf(kFirstSteps, kLevelGoal)->completeType, SevenDaysCompleteType::Complete);
  EXPECT_EQ(GoalOf(kFirstSteps, kLevelGoal)->currentParam, 3);
}

TEST_F(SevenDays, TheSandboxKeepsTheClaimsAndTheEventsDayInItsWorldFile) {
  OpenWindow();
  player.Tap("Claim");
  server.Settle();
  const uint64_t roleId = server.State<Accounts>().Playing().info.playerId();
  SandboxSevenDays& kept = SandboxSevenDays::Of(server);
  const int64_t firstDay = kept.firstDay;
  WorldFile file(ScratchFolder() / "sevendays.sqlite", true);
  file.Save(server);
  kept = SandboxSevenDays();
  file.Load(server);
  const SandboxSevenDays& restored =
      server.State<Accounts>()
          .AllRoles()
          .Find([&](const Ptr<SandboxRole>& role) { return role->info.playerId() == roleId; })
          ->State<SandboxSevenDays>();
  EXPECT_EQ(restored.firstDay, firstDay);
  EXPECT_EQ(restored.progress, SandboxSevenDays::kProgressPerReward);
  EXPECT_EQ(restored.status.at(kFirstGiftGoal), 3u);
}

}  // namespace
}  // namespace kelm
