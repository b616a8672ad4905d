// The seven-day goals as the client keeps and shows them: the targets built from the tables, the server's news of
// each goal, the day tabs and pages of the window, the claims and the purchase, and the progress boxes, against the
// sandbox's event, which begins on the role's first day.
#include <gmock/gmock.h>

#include <functional>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Box.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Target.h"
#include "core/events/GameEvent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/activities/SevenDaysGoalItem.h"
#include "features/activities/badges/UISevenDayNotification.h"
#include "features/activities/windows/SevenDaysActivityUI.h"
#include "features/activities/windows/SevenDaysGoalUI.h"
#include "features/activities/windows/SevenDaysPages.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceItem.h"
#include "hud/MainUI.h"
#include "hud/tracker/PathMove.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxSevenDays.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/WorldFile.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/Actor.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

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
constexpr uint32_t kBarrow = 660100202;
constexpr uint32_t kBarrowGoal = 660300202;
constexpr int kBarrowInstance = 7200201;

// Builds the server's word on one goal, which is named by its target and its own id together. The
// tests below show the statuses at work: 1 is not yet met, 2 is met and can be claimed, 3 is
// already taken. Numbers such as 7 and 9 stand for a status the client does not know.
ProtoBuf::Goals7DaysInfo Goal(uint32_t target, uint32_t goal, uint32_t status, uint32_t value = 0) {
  ProtoBuf::Goals7DaysInfo info;
  info.set_target_id(target);
  info.set_goal_id(goal);
  info.set_status(status);
  info.set_complete_value(value);
  return info;
}

// Builds the full reply about the event. Its list of taken boxes starts empty, and the client
// replaces its own list by the reply's, so pushing a bare Info also makes the client forget the
// boxes taken before.
ProtoBuf::GCQueryGoals7DaysInfoRsp Info(uint32_t day, uint32_t progress = 0, uint32_t total = 100) {
  ProtoBuf::GCQueryGoals7DaysInfoRsp info;
  info.set_cur_day(day);
  info.set_cur_progress(progress);
  info.set_tol_progress(total);
  return info;
}

// Builds the smaller notice that the server sends when something changes. With an empty list it
// still sets the current day and redraws an open window, which several tests use as a plain
// refresh.
ProtoBuf::GCGoals7DaysNotify Day(uint32_t day, std::initializer_list<ProtoBuf::Goals7DaysInfo> news) {
  ProtoBuf::GCGoals7DaysNotify notice;
  notice.set_cur_day(day);
  for (const auto& info : news) notice.goals_info().Add(info);
  return notice;
}

// Counts the seven-day events.
struct Heard : Object {
  // Tests compare this with a value read just before the step they look at, since earlier news may
  // already have been counted.
  int events = 0;
  void On(const Any&) { ++events; }
};

// Drives the client through the player and the sandbox through the server. What a test pushes has
// reached the client when the call returns, while a request made by the client is answered when
// the server settles. A test can therefore look at a request with Expect, note the purse or the
// bag, and let the answer come afterwards.
class SevenDays : public InWorld {
 protected:
  SevenDays() {
    // The listener is a member with an initializer, so it exists before this body runs, though it
    // is declared at the end of the class.
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_SevenDays, {heard.Get(), &Heard::On});
    // Entering the world has already sent requests. Forgetting them lets Expect and Unexpected
    // speak of what the test itself causes.
    server.ForgetRequests();
  }

  // Runs a game master's command for the connected player and settles, so its news have reached
  // the client on return. The result is 0 when the command was accepted.
  uint32_t Gm(const std::string& verb, const List<std::string>& args) {
    const uint32_t code = GmVerbs::Run(server, *server.Peer(), verb, args);
    server.Settle();
    return code;
  }

  // A failed ASSERT inside a helper leaves the helper alone and not the test that called it, so
  // after a refused command the test would run on with the old day.
  void OnDay(int day) { ASSERT_EQ(Gm("sevenday", {std::to_string(day)}), 0u); }

  Ref<SevenDaysActivityUI> OpenWindow() {
    player.Open(WinID::SevenDays);
    return player.Window<SevenDaysActivityUI>(WinID::SevenDays);
  }

  // Asks for the whole chain of parents, so a node on a hidden page counts as not shown even if
  // its own switch is on. A name that is not found reads as not shown too.
  bool Shown(std::string_view name) {
    const auto node = player.Find(name);
    return node && node->IsActiveInHierarchy();
  }

  Ref<SevenDaysActivityUI> window() { return player.Window<SevenDaysActivityUI>(WinID::SevenDays); }

  // The name must exist and carry a label, as neither is checked here.
  std::string LabelOf(std::string_view name) { return player.Find(name)->GetComponent<sp2dUILabel>()->GetText(); }

  // Whether each cell of that list shows its dot.
  std::vector<bool> Dots(std::string_view list, std::string_view dot) {
    std::vector<bool> lit;
    const auto cells = player.Find(list)->GetComponent<ItemContainer>();
    // The walk ends at the first place without a cell, so the result has one entry for each cell
    // and comparing it with a full vector also checks how many there are.
    for (int place = 0; const auto cell = cells->getBaseItem(place); ++place) {
      // The dot is looked up inside its own cell, because every cell has one of the same name. Its
      // own switch is read here and not that of its parents.
      lit.push_back(cell->GetNode()->FindInTree(dot)->IsActiveSelf());
    }
    return lit;
  }
  std::vector<bool> DayDots() { return Dots("Days", "DayBadge"); }
  std::vector<bool> TargetDots() { return Dots("Targets", "TargetBadge"); }

  Ref<Node> TargetIcon(int place) {
    return player.Find("Targets")->GetComponent<ItemContainer>()->getBaseItem(place)->GetNode()->FindInTree("icon");
  }

  // The main screen's Goals entry.
  bool Glints() {
    // Inactive parts are included in both searches, as a light that is off would otherwise not be
    // found. The light's own switch is read, and a missing badge or light counts as no glint.
    const auto badge = player.Window<MainUI>(WinID::Main)
                           ->GetNode()
                           ->GetComponentInChildren<UISevenDayNotification>(Inactive::Include);
    const auto light = badge ? badge->GetNode()->GetComponentInChildren<PathMove>(Inactive::Include) : nullptr;
    return light && light->GetNode()->IsActiveSelf();
  }

  // The code that the client was refused with while `ask` ran, 0 for none.
  int32_t RefusalOf(const std::function<void()>& ask) {
    // Static, so that the handler below can reach it without capturing anything. It outlives the
    // call and is therefore emptied at the start of each one.
    static std::vector<int32_t> refused;
    refused.clear();
    // The display of refusals is a shared hook: it is kept here, replaced while the question runs
    // and the server answers, and put back before returning. Settling has to come before that,
    // since the refusal arrives with the answer. If several arrive, the last one counts.
    const Refusal::Display shown = Refusal::showAlert;
    Refusal::showAlert = [](int32_t code) { refused.push_back(code); };
    ask();
    server.Settle();
    Refusal::showAlert = shown;
    return refused.empty() ? 0 : refused.back();
  }

  // How many rewards the first list of that page shows.
  int Rewards(std::string_view page) {
    return player.Find(page)->GetComponentInChildren<ItemContainer>()->m_ItemDatas.Count();
  }

  // The glow is a child node that exists while the item glows and is gone otherwise, so finding
  // the child is the whole test.
  static bool HasGlow(const Ref<Node>& node) { return static_cast<bool>(node->FindChild("baseTran")); }

  // Returns the live goal and not a copy, so a test can keep it and watch later pushes change it.
  // The target must be in the tables, because it is used unchecked.
  static Ptr<SevenDaysChildItem> GoalOf(uint32_t target, uint32_t goal) {
    return SevenDaysActivityMgr::Inst().Lib().GetItemByID(static_cast<int>(target))->GoalOf(static_cast<int>(goal));
  }

  Ptr<Heard> heard = New<Heard>();
  SevenDaysActivityMgr& goals = SevenDaysActivityMgr::Inst();
};

TEST_F(SevenDays, TheTablesGiveEachKindOfTargetItsGoalsAndTheDaysTheirTargets) {
  SevenDaysActivityLibrary& lib = goals.Lib();
  ASSERT_EQ(lib.GetItemCount(), 12);
  EXPECT_EQ(lib.GetItemAtIndex(0)->targetID, static_cast<int>(kFirstGift));
  EXPECT_EQ(lib.GetItemAtIndex(11)->targetID, 660100701);
  const auto steps = lib.GetItemByID(kFirstSteps);
  ASSERT_TRUE(steps);
  EXPECT_EQ(steps->moduleType, SevenDaysModuleType::Normal);
  ASSERT_TRUE(steps->childs);
  EXPECT_EQ(steps->childs->Count(), 2);
  // A target holds its goals in one of two ways: a normal one has the list childs, while a gift or
  // a sale has the single child. Here the list is filled and the single goal stays null.
  EXPECT_FALSE(steps->child);
  EXPECT_EQ(lib.GetItemByID(kFirstGift)->child->targetID, static_cast<int>(kFirstGiftGoal));
  EXPECT_EQ(lib.GetItemByID(kStall)->GoalOf(0)->targetID, static_cast<int>(kStallGoal));  // any goal id names it
  EXPECT_FALSE(lib.GetItemByID(123));

  List<int> dayThree;
  for (const auto& target : lib.GetItemByDay(3)) dayThree.Add(target->targetID);
  EXPECT_THAT(dayThree.View(), ElementsAre(660100301, kStall, kCulling));
  // A day without targets gives an empty list, so a caller can loop over the result without a
  // check.
  EXPECT_TRUE(lib.GetItemByDay(9).IsEmpty());
}

TEST_F(SevenDays, TheInfoReplyMarksTodaysTabAndADayPastTheSeventhEndsTheEvent) {
  // The login asked once; the sandbox's event began today.
  EXPECT_EQ(goals.currentDay, 1);
  EXPECT_FALSE(goals.isOverdue);
  // The client remembers that it has asked, so this second call sends nothing until Reset clears
  // that memory further down.
  goals.RequestDaysInfo();
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGQueryGoals7DaysInfoReq>(), 0);

  server.Push(Info(3));
  // The name of the current day is replaced by Today and the list keeps its seven places. With day
  // 3 the third entry changes and Day Three is not in the list.
  EXPECT_THAT(goals.GetDays().View(),
              ElementsAre("Day One", "Day Two", "Today", "Day Four", "Day Five", "Day Six", "Day Seven"));
  server.Push(Info(7));
  EXPECT_FALSE(goals.isOverdue);
  EXPECT_EQ(goals.GetDays()[6], "Today");
  // Day 7 is still within the event and 8 is the first day past it. No tab is then today's, but
  // all seven keep their names.
  server.Push(Info(8));
  EXPECT_TRUE(goals.isOverdue);
  EXPECT_THAT(goals.GetDays().View(), Not(Contains("Today")));
  EXPECT_EQ(goals.GetDays().Count(), 7);

  // A new login asks again, and forgets the boxes taken.
  ProtoBuf::GCQueryGoals7DaysInfoRsp taken = Info(2);
  taken.progress_list().Add(kFirstBox);
  server.Push(taken);
  EXPECT_TRUE(goals.GetAwardsList().Contains(kFirstBox));
  // The reply carries no taken box, and the client takes over that list as a whole instead of
  // adding to the one it had.
  server.Push(Info(2));
  EXPECT_FALSE(goals.GetAwardsList().Contains(kFirstBox));
  server.Push(taken);
  goals.Reset();
  EXPECT_TRUE(goals.GetAwardsList().IsEmpty());
  goals.RequestDaysInfo();
  server.Expect<ProtoBuf::CGQueryGoals7DaysInfoReq>();
}

TEST_F(SevenDays, AGoalOfALaterDayBecomesFetchableOnlyWhenAPushBringsThatDayAndNamesIt) {
  ProtoBuf::GCQueryGoals7DaysInfoRsp info = Info(1);
  // The goal is met with 10 of 10, but its target belongs to the third day and the event is on the
  // first. It is therefore complete without being ready to fetch.
  info.goals_list().Add(Goal(kCulling, kCullingGoal, 2, 10));
  server.Push(info);
  const auto culling = GoalOf(kCulling, kCullingGoal);
  EXPECT_EQ(culling->completeType, SevenDaysCompleteType::Complete);
  EXPECT_EQ(culling->currentParam, 10);
  EXPECT_FALSE(culling->canfetch);

  ProtoBuf::GCGoals7DaysNotify quiet;
  // The day alone moves to 3. Whether a goal can be fetched is worked out when news name that
  // goal, so the old answer stands until the next push.
  quiet.set_cur_day(3);
  server.Push(quiet);
  EXPECT_FALSE(culling->canfetch);
  ProtoBuf::GCGoals7DaysNotify named = quiet;
  named.goals_info().Add(Goal(kCulling, kCullingGoal, 2, 10));
  server.Push(named);
  EXPECT_TRUE(culling->canfetch);
  // The target's own answer follows from its goal's.
  EXPECT_TRUE(goals.Lib().GetItemByID(kCulling)->canfetch());

  ProtoBuf::GCGoals7DaysNotify over = named;
  // The notice still says day 3, so it is the pass flag by itself that ends the event here.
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
  EXPECT_TRUE(Logged("target 999"));
  EXPECT_TRUE(Logged("target 660100102"));
  EXPECT_EQ(GoalOf(kFirstSteps, kKillGoal)->completeType, SevenDaysCompleteType::Complete);
  // One message raises one event however many goals it names, and the two unknown entries do not
  // hold it back.
  EXPECT_EQ(heard->events, before + 1);

  // A claim's answer names one goal; without it there is no event.
  ProtoBuf::GCGetGoals7DaysAwardsRsp lost;
  lost.mutable_goals_info() = Goal(999, 5, 3);
  // The progress comes with a goal that the tables lack. The answer is dropped as a whole, so
  // neither the progress of 40 nor an event may come out of it.
  lost.set_progress(40);
  server.Push(lost);
  EXPECT_TRUE(Logged("target 999"));
  EXPECT_EQ(heard->events, before + 1);
  EXPECT_NE(goals.curProgress, 40);
}

TEST_F(SevenDays, ARefusedClaimShowsTheCodeAndChangesNothing) {
  const int before = heard->events;
  ProtoBuf::GCGetGoals7DaysAwardsRsp refused;
  refused.set_ret(static_cast<uint32_t>(ERetCode::RET_WELFARE_HAVE_GOT));
  // The refused answer still carries the goal with status 3. The return code has to be looked at
  // first, or the client would show as taken a gift that it never got.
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
  // Pairs of status and id. The met goal 20 comes first, then those under way, 10 and 30, and last
  // all others together by id. That is why 5 with status 0 stands before 40 with status 3.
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

  // Half of the total, with numbers chosen to be large: 30,000,000 times 100 is 3,000,000,000,
  // which is more than a signed 32-bit integer can hold. The share has to be worked out in a wider
  // type or in another order to come out as 50.
  server.Push(Info(1, 30'000'000, 60'000'000));
  EXPECT_EQ(goals.ProgressPercent(), 50);
}

TEST_F(SevenDays, ABoxShowsItsFixedMoneyAndItsItemsButNoRandomRange) {
  ConfigMgr& tables = ConfigMgr::Inst();
  tables.BoxDrop.Put({.id = 77, .Son = {{.minlv = -1, .Id = 78, .Sex = -1, .profession = -1, .maxlv = -1}}});
  // The gold runs from 100 to 200 and is left out, because its amount is not known beforehand. The
  // bound diamonds have 5 at both ends and are shown as 5.
  BoxSonConfig content{.id = 78, .goldminNum = 100, .goldmaxNum = 200, .bindjewelminNum = 5, .bindjewelmaxNum = 5};
  // Items are given as text. The id that is no number and the empty one are passed over, which
  // leaves 180101001 twice and 180101002 four times, in the row's order after the money.
  content.item = {{.minNum = "2", .id = "180101001"},
                  {.minNum = "1", .id = "potion"},
                  {.minNum = "3", .id = ""},
                  {.minNum = "4", .id = "180101002"}};
  tables.BoxSon.Put(content);
  List<std::pair<int, int>> shown;
  for (const auto& item : goals.GetBoxItemByConfig(77)) shown.Add({item->ID, item->num});
  EXPECT_THAT(shown.View(), ElementsAre(std::pair{SevenDaysActivityMgr::kBindDiamondID, 5}, std::pair{180101001, 2},
                                        std::pair{180101002, 4}));
  // A box without a drop row gives an empty list.
  EXPECT_TRUE(goals.GetBoxItemByConfig(12345).IsEmpty());

  // The gifts' boxes: fixed gold, diamonds and bound diamonds each come first, then the items.
  const std::pair<int, std::vector<std::pair<int, int>>> boxes[] = {
      {660400101, {{SevenDaysActivityMgr::kGoldID, 500}, {180101001, 2}}},
      {660400102, {{SevenDaysActivityMgr::kBindDiamondID, 10}, {180101002, 2}}},
      {660400104, {{SevenDaysActivityMgr::kDiamondID, 5}, {180101001, 5}}}};
  for (const auto& [box, expected] : boxes) {
    std::vector<std::pair<int, int>> items;
    for (const auto& item : goals.GetBoxItemByConfig(box)) items.emplace_back(item->ID, item->num);
    EXPECT_EQ(items, expected) << box;
  }
}

// --- The window.

TEST_F(SevenDays, TheWindowOpensOnTodaysTabAndADayKeepsTheTargetsPlace) {
  OnDay(3);
  const auto window = OpenWindow();
  // Today counts among the days left, so on the third of seven there are 7 - 3 + 1 = 5.
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Today", "Day One", "5 days left", "Third gift"}));
  // The chosen day is counted from 0, so the third day is 2. The chosen target below is counted in
  // the same way.
  EXPECT_EQ(window->selCurData, 2);
  EXPECT_TRUE(Shown("LoginPage"));
  player.Shot("sevendays-login");

  player.Tap("Boar culling");
  EXPECT_EQ(window->selCurActivty, 2);
  // The chosen target wears its selected look alone, with its name.
  const auto targets = player.Find("Targets")->GetComponent<ItemContainer>();
  EXPECT_FALSE(targets->getBaseItem(2)->GetNode()->FindChild("Item_L")->IsActiveSelf());
  EXPECT_TRUE(targets->getBaseItem(2)->GetNode()->FindChild("ItemOn")->IsActiveSelf());
  EXPECT_TRUE(targets->getBaseItem(0)->GetNode()->FindChild("Item_L")->IsActiveSelf());
  EXPECT_FALSE(targets->getBaseItem(0)->GetNode()->FindChild("ItemOn")->IsActiveSelf());
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Boar culling"));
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
  // So does the chosen tab: the fifth, no longer the third.
  const auto tabs = player.Find("Days")->GetComponent<ItemContainer>();
  // Reads both looks of a tab at once, so that a tab wearing both or neither would fail as well.
  const auto looks = [&](int place) {
    const auto tab = tabs->getBaseItem(place)->GetNode();
    return std::pair{tab->FindInTree("sel")->IsActiveSelf(), tab->FindInTree("unsel")->IsActiveSelf()};
  };
  EXPECT_EQ(looks(4), std::pair(true, false));
  EXPECT_EQ(looks(2), std::pair(false, true));

  // Opened again, the window starts from today's first target.
  player.Close(WinID::SevenDays);
  OpenWindow();
  // The pointer from the first opening is used again: closing hides this window and opening shows
  // the same object. Its old choice must therefore be set back to today and the first target by
  // the opening itself.
  EXPECT_EQ(window->selCurData, 2);
  EXPECT_EQ(window->selCurActivty, 0);
  EXPECT_TRUE(Shown("LoginPage"));
}

TEST_F(SevenDays, ShownAgainTheWindowLooksAtItsTargetAgain) {
  const auto window = OpenWindow();
  const auto gift = GoalOf(kFirstGift, kFirstGiftGoal);
  EXPECT_FALSE(gift->canfetch);
  // Looking at a target clears this mark on its goals. Setting it by hand makes it a probe: found
  // cleared, the window has looked at its target again, and found set, it has not.
  gift->canfetch = true;
  window->GetNode()->SetActive(false);
  window->GetNode()->SetActive(true);
  EXPECT_FALSE(gift->canfetch);

  // Only the refresh news redraw it, looking at the target again.
  gift->canfetch = true;
  const auto other = New<SevenDaysActivityMgr::SevenDaysRetnObj>();
  other->type = SevenDaysActivityMgr::SevenDaysRetnType::Count;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SevenDays, other);
  EXPECT_TRUE(gift->canfetch);
  server.Push(Day(1, {}));
  EXPECT_FALSE(gift->canfetch);

  // Closed, it no longer looks at what it showed: the first steps, met meanwhile, keep their dot.
  player.Tap("First steps");
  player.Close(WinID::SevenDays);
  // Level 3 meets the goal of the first steps, the target chosen when the window closed. Had the
  // closed window gone on looking at it, the dot would already be out when the window opens again.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 3);
  server.Settle();
  OpenWindow();
  EXPECT_TRUE(GoalOf(kFirstSteps, kLevelGoal)->canfetch);
  // Opening shows the first target and so puts out the gift's dot. The first steps keep theirs
  // because they have not been on view since their goal was met.
  EXPECT_EQ(TargetDots(), (std::vector<bool>{false, true}));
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
  EXPECT_EQ(Rewards("LoginPage"), 2);  // its gold and its draughts
  player.Tap("Claim");
  // The claim has been sent but not yet answered, which is why the gold and the draughts can be
  // noted after it and still be the amounts from before the gift.
  const auto request = server.Expect<ProtoBuf::CGGetGoals7DaysAwardsReq>();
  EXPECT_EQ(request.target_id(), kFirstGift);
  EXPECT_EQ(request.goal_id(), kFirstGiftGoal);
  const uint32_t gold = SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD);
  const int draughts = BagMgr::Inst().GetBagItemCount(180101001);
  server.Settle();
  // Once the gift is taken the button changes its words and can no longer be pressed.
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Claimed"));
  EXPECT_FALSE(player.CanTap("Claimed"));
  // Each claimed reward adds the same amount of progress, here 10.
  EXPECT_EQ(goals.curProgress, 10);
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), gold + 500);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), draughts + 2);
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
  // The view clears the mark that lights the dot and leaves the status as it was, so the goal can
  // still be claimed below.
  EXPECT_FALSE(level->canfetch);
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Grow a little stronger on your first day.",
                                                            "Reach level 3", "(3/3)", "Defeat 3 creatures", "(0/3)"}));
  // Each goal shows its box: the level's bound diamonds and draughts, the creatures' gold and draughts.
  const auto cells = player.Find("GoalsPage")->GetComponentInChildren<ItemContainer>();
  for (int place = 0; place < 2; ++place) {
    EXPECT_EQ(cells->getBaseItem(place)->GetNode()->GetComponentInChildren<ItemContainer>()->m_ItemDatas.Count(), 2);
  }
  const uint32_t boundDiamonds = SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND_BIND);
  player.Tap("Claim");
  const auto request = server.Expect<ProtoBuf::CGGetGoals7DaysAwardsReq>();
  EXPECT_EQ(request.goal_id(), kLevelGoal);
  server.Settle();
  // The pointer taken before the claim shows the new status, because the answer changes the goal
  // in place.
  EXPECT_EQ(level->completeType, SevenDaysCompleteType::Achieve);
  EXPECT_TRUE(Shown("Taken"));
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND_BIND), boundDiamonds + 10);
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
  // The purchase is sent when the player confirms it. Pressing Buy and then cancelling must leave
  // nothing on its way to the server.
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGGetGoals7DaysAwardsReq>(), 0);

  player.Tap("Buy");
  player.Tap("Pay");
  EXPECT_EQ(server.Expect<ProtoBuf::CGGetGoals7DaysAwardsReq>().goal_id(), kStallGoal);
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Bought"));
  // The page asked 50, and 50 are left of the 100 diamonds the role began with.
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 50u);
}

TEST_F(SevenDays, ASaleThePurseCannotPayNeverReachesTheServer) {
  OnDay(3);
  // One diamond less than the price of 50. Settling brings the new amount to the client, which
  // compares it with the price by itself before it asks anything.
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
  // The day is looked at before the status, so a target ahead of today shows this text and a
  // button that cannot be pressed.
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Not today"));
  EXPECT_FALSE(player.CanTap("Not today"));

  player.Tap("Day Two");
  player.Tap("Into the barrow");
  EXPECT_TRUE(Shown("InstancePage"));
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Boarwood Barrow", "Not today"}));
  EXPECT_FALSE(player.CanTap("Not today"));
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
  // 37 of 200 is 18.5 percent, and the share is cut down to 18 and not rounded up.
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("(18%)"));
  const auto bar = player.Find("ProgressBar")->GetComponent<Sprite>();
  // The bar is drawn from the cut share at nine units for one percent, 18 giving 162. By the same
  // measure the first box stands at 20 percent, which is 180.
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
  // 40 of 200 is exactly 20 percent, which is enough for the first box: the limit itself counts as
  // reached.
  server.Push(Info(1, 40, 200));
  EXPECT_EQ(first->state(), SevenDaysGoalItem::kClaimable);
  EXPECT_TRUE(first->GetNode()->FindChild("Light")->IsActiveSelf());
  // Muted, the sandbox does not answer this request by itself, so the reply below is the one
  // answer that the client gets.
  server.Mute<ProtoBuf::CGGetGoals7DaysProAwardsReq>();
  player.Tap(first->GetNode());
  EXPECT_EQ(server.Expect<ProtoBuf::CGGetGoals7DaysProAwardsReq>().progress_id(), static_cast<uint32_t>(kFirstBox));
  ProtoBuf::GCGetGoals7DaysProAwardsRsp taken;
  taken.set_progress_id(kFirstBox);
  server.Reply(taken);
  EXPECT_EQ(container->CellAt<SevenDaysGoalItemUI>(0)->state(), SevenDaysGoalItem::kTaken);
}

TEST_F(SevenDays, WithNoTotalTheBarIsHiddenAndNoBoxIsClaimed) {
  // With a total of 0 there is no share to work out and the division must not happen. The bar is
  // hidden and the boxes stay locked, although 0 of 0 could be read as complete.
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
  // Each kill counts toward every goal that asks for kills, also on days still to come. Three of
  // them finish the first day's goal and stand as 3 of 10 on the third day's.
  for (int i = 0; i < 3; ++i) SandboxSevenDays::Killed(server, 0);
  server.Settle();
  EXPECT_EQ(GoalOf(kFirstSteps, kKillGoal)->completeType, SevenDaysCompleteType::Complete);
  EXPECT_EQ(GoalOf(kCulling, kCullingGoal)->currentParam, 3);

  // Sets the clock one second past the next midnight. The two seconds that follow give the sandbox
  // time to notice the new day and send its news.
  Clock::Simulate(Clock::UtcNow().Date().AddDays(1).AddSeconds(1));
  RunSeconds(2);
  EXPECT_EQ(goals.currentDay, 2);
  EXPECT_TRUE(goals.Lib().GetItemByID(660100201)->canfetch());
}

TEST_F(SevenDays, TheSandboxCountsLevelsGainedByExperienceTowardTheirGoal) {
  // The command raises the level by way of experience, while other tests write the attribute
  // directly. Both ways have to move the goal.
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
  // Copied and not referred to, because the state it belongs to is wiped before the file is
  // loaded.
  const int64_t firstDay = kept.firstDay;
  WorldFile file(ScratchFolder() / "sevendays.sqlite", true);
  file.Save(server);
  // Clears the state in memory, so that whatever is found afterwards can have come from the file
  // alone.
  kept = SandboxSevenDays();
  file.Load(server);
  // The role is looked up again by its id after loading, instead of trusting that the reference
  // from before still belongs to the role now in use.
  const SandboxSevenDays& restored =
      server.State<Accounts>()
          .AllRoles()
          .Find([&](const Ptr<SandboxRole>& role) { return role->info.playerId() == roleId; })
          ->State<SandboxSevenDays>();
  EXPECT_EQ(restored.firstDay, firstDay);
  EXPECT_EQ(restored.progress, SandboxSevenDays::kProgressPerReward);
  EXPECT_EQ(restored.status.at(kFirstGiftGoal), 3u);
}

TEST_F(SevenDays, TheInstancePageColoursItsNeedsAndItsButtonFollowsTheStatus) {
  OnDay(2);
  // Only the second day's barrow is ready, and the player looks at the gift first.
  server.Push(Day(2, {Goal(660100201, 660200201, 3), Goal(kBarrow, kBarrowGoal, 2)}));
  server.Push(Day(2, {Goal(kBarrow, kBarrowGoal, 1)}));
  // The status is back at 1, so the button leads to the instance and does not claim. Setting the
  // mark by hand lights the dot all the same, which lets the dot and the button be checked apart
  // from each other.
  GoalOf(kBarrow, kBarrowGoal)->canfetch = true;
  // The requirement rows below are built around the player's real power, so that one just meets it
  // and the next asks for one more.
  const int power = static_cast<int>(GameData::playerProperty()->GetAttr(PlayerAttr::P_FIGHT_POWER));
  const auto green = [](int shown) { return UIUtility::setTextColor(std::to_string(shown), TextType::Condition); };
  const auto red = [](int shown) { return UIUtility::setTextColor(std::to_string(shown), TextType::NoCondition); };
  struct Needs {
    int level, power;
    std::string levelShown, powerShown;
  };
  // The level and power the player has are green, one more is red.
  const Needs needs[] = {{1, power, green(1), green(power)}, {2, power + 1, red(2), red(power + 1)}};
  // A copy of the row. Changes to it reach the client when it is put back into the table, and the
  // window is opened anew in each round to read them.
  auto barrow = *ConfigMgr::GetDuplicateDuplicateCfg(kBarrowInstance);
  barrow.enterDesc = "Past the old mill.";
  for (const Needs& need : needs) {
    barrow.levelLimit = need.level;
    barrow.recommendPower = need.power;
    ConfigMgr::Inst().DuplicateDuplicate.Put(barrow);
    OpenWindow();
    EXPECT_EQ(DayDots()[1], true);
    player.Tap("Into the barrow");
    EXPECT_EQ(DayDots()[1], false);  // the view put the day's dot out
    EXPECT_EQ(LabelOf("level"), need.levelShown);
    EXPECT_EQ(LabelOf("fightforce"), need.powerShown);
    player.Close(WinID::SevenDays);
    // The view in this round cleared the mark, and without it the day would have no dot for the
    // next round to put out.
    GoalOf(kBarrow, kBarrowGoal)->canfetch = true;
  }
  OpenWindow();
  player.Tap("Into the barrow");
  const auto page = player.Find("InstancePage");
  EXPECT_EQ(page->FindInTree("title")->GetComponent<sp2dUILabel>()->GetText(), "Boarwood Barrow");
  EXPECT_EQ(page->FindInTree("name")->GetComponent<sp2dUILabel>()->GetText(), "Boarwood Barrow");
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Past the old mill."));
  EXPECT_EQ(page->FindInTree("titleBg")->GetComponent<PicLoadUI>()->loadPath, "UI/Texture/GenerailActivity/barrow");
  EXPECT_EQ(page->FindInTree("titleBgBig")->GetComponent<PicLoadUI>()->loadPath, "UI/Texture/GenerailActivity/barrow");
  EXPECT_EQ(Rewards("InstancePage"), 2);
  const auto button = player.Find("InstancePage")->FindInTree("button");
  EXPECT_TRUE(player.CanTap("Go"));
  // The button has the same place in both uses. Its picture differs from the ready look while it
  // leads to the instance, and becomes that look once the reward can be claimed.
  EXPECT_NE(button->GetComponent<Sprite>()->SpriteName(), "common_ann11");

  // Cleared: the claim, in the ready look, asks for that goal.
  server.Mute<ProtoBuf::CGGetGoals7DaysAwardsReq>();
  server.Push(Day(2, {Goal(kBarrow, kBarrowGoal, 2)}));
  EXPECT_TRUE(player.CanTap("Claim"));
  EXPECT_THAT(player.Texts(WinID::SevenDays), Not(Contains("Go")));
  EXPECT_EQ(button->GetComponent<Sprite>()->SpriteName(), "common_ann11");
  player.Tap("Claim");
  const auto request = server.Expect<ProtoBuf::CGGetGoals7DaysAwardsReq>();
  EXPECT_EQ(request.target_id(), kBarrow);
  EXPECT_EQ(request.goal_id(), kBarrowGoal);
  EXPECT_FALSE(Shown("InstancePanel"));

  // Taken: grey, and a press asks nothing; a status the client does not know leaves the button as it was.
  server.Push(Day(2, {Goal(kBarrow, kBarrowGoal, 3)}));
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Claimed"));
  EXPECT_FALSE(player.CanTap("Claimed"));
  // A status of 7 matches none of the known cases, so the words and the grey look set for status 3
  // remain.
  server.Push(Day(2, {Goal(kBarrow, kBarrowGoal, 7)}));
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Claimed"));
  EXPECT_FALSE(player.CanTap("Claimed"));
  // Calls the button's handler directly, because a grey button cannot be tapped. The handler has
  // to check the status by itself and neither claim nor open the panel.
  window()->GetNode()->FindInTree("InstancePage")->GetComponent<SevenDaysType2>()->RecieveButton();
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGGetGoals7DaysAwardsReq>(), 0);
  EXPECT_FALSE(Shown("InstancePanel"));
}

TEST_F(SevenDays, TheInstancePanelsWayThereClosesTheWindowOnceItFindsTheEntrance) {
  // An instance whose entrance is nowhere keeps the window.
  const auto barrow = *ConfigMgr::GetDuplicateDuplicateCfg(kBarrowInstance);
  auto lost = barrow;
  // Points the entrance to an area that does not exist. The search for a way then fails with a
  // message, and the window has to stay because there is nowhere to lead the player.
  lost.trigEntry = "7209999";
  ConfigMgr::Inst().DuplicateDuplicate.Put(lost);
  OnDay(2);
  OpenWindow();
  player.Tap("Into the barrow");
  player.Tap("Go");
  ASSERT_TRUE(Shown("InstancePanel"));
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Boarwood Barrow"));
  player.Tap("InstanceGo");
  EXPECT_TRUE(Logged("names no area 7209999"));
  EXPECT_TRUE(player.Shows(WinID::SevenDays));

  // The true row is put back while the panel is still open. The second press finds the entrance,
  // so the panel looks it up when pressed and not once when it opens.
  ConfigMgr::Inst().DuplicateDuplicate.Put(barrow);
  player.Tap("InstanceGo");
  EXPECT_FALSE(player.Shows(WinID::SevenDays));
}

TEST_F(SevenDays, TheInstancePanelShowsTheInstanceAndFindsATeamForIt) {
  OnDay(2);
  OpenWindow();
  player.Tap("Into the barrow");
  player.Tap("Go");
  const auto panel = player.Find("InstancePanel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetComponent<SevenDaysInstanceDetailsUI>()->item->id, kBarrowInstance);
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Rats, and their king below."));
  player.Tap("InstanceTeam");
  EXPECT_TRUE(player.Shows(WinID::FindTeam));
}

// A row of the stall's sale as a test sets it.
struct SaleCase {
  // 1 is gold, 2 bound diamonds and 3 diamonds. Other numbers name no money, and such a row cannot
  // be bought.
  int moneyType;
  // The price before the discount is taken off.
  int price;
  // The percentage of the price that is still to be paid: 100 at 80 costs 80 and wears the badge
  // "20% off".
  int discount;
  int goods;  // 1 a mount's item, 2 a fashion, 3 a box
  // How this id is read depends on the kind of goods above, so the same id can show a model in one
  // row and none in another.
  int item;
  const char* amount;  // nullptr: none shown
  const char* badge;   // nullptr: no badge
  bool model;
  const char* asked;  // in the confirmation, nullptr: no confirmation at all
};

TEST_F(SevenDays, TheSalePageShowsItsPriceBadgeAndGoodsByTheRow) {
  // The third row has a price that does not come out even: 99 at 50 is 49.5. The page shows 49
  // while the confirmation names 49.5, so the two texts are made in different ways and each needs
  // its own expectation.
  const SaleCase cases[] = {
      {3, 100, 80, 3, 660400105, "80", "20% off", false, "80"},
      {1, 100, 10, 2, 7600204, "10", nullptr, true, "Hunter's Garb"},
      {3, 99, 50, 3, 660400105, "49", "50% off", false, "49.5"},
      {2, 100, 0, 1, 8600102, nullptr, nullptr, true, "Grey Palfrey"},  // nothing to pay shows no amount
      {3, 100, 50, 2, 7600204, "50", "50% off", true, "Hunter's Garb"},
      {3, 100, 50, 1, 7600115, "50", "50% off", false, "Hunter's Garb"},  // its item names no mount
      {3, 100, 50, 1, 8600103, "50", "50% off", true, "Black Charger"},
      {9, 100, 50, 3, 660400105, "50", "50% off", false, nullptr},  // a money of no kind
  };
  OnDay(3);
  // Gold and bound diamonds are raised so that no row is stopped for want of money before its
  // confirmation appears.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 1000);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, 1000);
  server.Settle();
  OpenWindow();
  player.Tap("Market stall");
  // The purchases are sent but not carried out. The purse stays full and the sale unsold, so each
  // row meets the same conditions as the first.
  server.Mute<ProtoBuf::CGGetGoals7DaysAwardsReq>();
  UIModelToTextureMgr& models = UIModelToTextureMgr::Inst();
  for (const SaleCase& sale : cases) {
    SCOPED_TRACE(std::to_string(sale.goods) + " " + std::to_string(sale.item) + " " + std::to_string(sale.discount));
    // The id is the same in every round, so the new row takes the place of the one before.
    ConfigMgr::Inst().TargetSale.Put({.id = static_cast<int>(kStallGoal),
                                      .targetID = static_cast<int>(kStall),
                                      .item = sale.item,
                                      .moneyType = sale.moneyType,
                                      .price = sale.price,
                                      .discount = sale.discount,
                                      .picRes = "GenerailActivity/sale_draughts",
                                      .itemtype = sale.goods});
    // The server's news redraw the page that stays on view: the model it showed goes before another comes.
    server.Push(Day(3, {}));
    const auto page = player.Find("SalePage");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FindInTree("Discount")->IsActiveSelf(), sale.badge != nullptr);
    const std::vector<std::string> texts = player.Texts(WinID::SevenDays);
    if (sale.amount) EXPECT_THAT(texts, Contains(sale.amount));
    if (sale.badge) EXPECT_THAT(texts, Contains(sale.badge));
    const auto shown = page->GetComponent<SevenDaysType4>();
    // An index of -1 means that the page holds no model. It must agree with the shared model
    // display, or a model would be left there with no page to give it back.
    EXPECT_EQ(shown->modelIndex != -1, sale.model);
    EXPECT_EQ(models.HasModelShow(), sale.model);
    if (sale.model) {
      EXPECT_TRUE(page->FindInTree("rotateActor")->GetComponent<RotateActor>()->actor());
    }
    // A fashion is shown on a figure that wears it, so the figure's dress is compared with the
    // item on sale.
    if (sale.model && sale.goods == 2) {
      const auto dressed = As<Actor>(models.GetActorByIndex(shown->modelIndex));
      ASSERT_TRUE(dressed);
      EXPECT_EQ(dressed->GetProperty()->f_fashion.id, static_cast<uint32_t>(sale.item));
    }
    // Inactive parts are included because the list of a box is hidden, and must still be found,
    // when the goods are of another kind.
    const auto boxed = page->GetComponentInChildren<ItemContainer>(Inactive::Include);
    EXPECT_EQ(boxed->GetNode()->IsActiveSelf(), sale.goods == 3);
    if (sale.goods == 3) EXPECT_EQ(boxed->m_ItemDatas.Count(), 2);
    EXPECT_EQ(page->FindInTree("pic")->GetComponent<PicLoadUI>()->loadPath,
              "UI/Texture/GenerailActivity/sale_draughts");
    player.Tap("Buy");
    if (!sale.asked) {
      // A money of no kind stops at the press: there is no confirmation and so nothing to pay, and
      // the round ends here.
      EXPECT_THAT(player.Alert(), testing::IsEmpty());
      continue;
    }
    EXPECT_THAT(player.Alert(), HasSubstr(sale.asked));
    player.Tap("Pay");
    EXPECT_EQ(server.Expect<ProtoBuf::CGGetGoals7DaysAwardsReq>().goal_id(), kStallGoal);
  }
  // Leaving the page gives its model back.
  ConfigMgr::Inst().TargetSale.Put({.id = static_cast<int>(kStallGoal),
                                    .targetID = static_cast<int>(kStall),
                                    .item = 7600204,
                                    .moneyType = 3,
                                    .price = 100,
                                    .discount = 50,
                                    .picRes = "GenerailActivity/sale_draughts",
                                    .itemtype = 2});
  server.Push(Day(3, {}));
  // An ASSERT, because the check after leaving the page would prove nothing if no model had been
  // up before.
  ASSERT_TRUE(models.HasModelShow());
  player.Tap("Boar culling");
  EXPECT_FALSE(models.HasModelShow());
}

TEST_F(SevenDays, ASaleTooDearForEachMoneyOffersMoreOfItAndAsksNothing) {
  OnDay(3);
  SandboxWorld& world = SandboxWorld::Of(server);
  // The price is 100 at 80, thus 80, and each purse is one short of it.
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 79);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, 79);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 79);
  server.Settle();
  OpenWindow();
  const std::pair<int, RichTextSpecialIcon> moneys[] = {
      {1, RichTextSpecialIcon::Gold}, {2, RichTextSpecialIcon::BindDiamond}, {3, RichTextSpecialIcon::Diamond}};
  for (const auto& [money, icon] : moneys) {
    SCOPED_TRACE(money);
    ConfigMgr::Inst().TargetSale.Put({.id = static_cast<int>(kStallGoal),
                                      .targetID = static_cast<int>(kStall),
                                      .item = 660400105,
                                      .moneyType = money,
                                      .price = 100,
                                      .discount = 80,
                                      .picRes = "GenerailActivity/sale_draughts",
                                      .itemtype = 3});
    // Leaving the page and coming back makes it read the new row.
    player.Tap("Boar culling");
    player.Tap("Market stall");
    // The price is shown plain, though the purse is short.
    const auto price = player.Find("SalePage")->GetComponentInChildren<CurrencyItemUI>();
    for (const auto& label : price->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      EXPECT_THAT(label->GetText(), Not(HasSubstr("[")));
    }
    player.Tap("Buy");
    EXPECT_THAT(player.Alert(), HasSubstr("enough"));
    // The message names the missing money by its icon, written as the number of the enumerator
    // after the sign "/ig".
    EXPECT_THAT(player.Alert(), HasSubstr(Format("/ig{0:D}", icon)));
    // Gold and bound diamonds are not sold in the purchase window, so their message is cancelled
    // here, which clears it before the next money is tried.
    if (icon != RichTextSpecialIcon::Diamond) {
      player.Tap("Cancel");
      continue;
    }
    // More diamonds are offered in the purchase window, where nothing is bought without a press.
    player.Tap("Go");
    EXPECT_TRUE(player.Shows(WinID::Purchase));
    player.Close(WinID::Purchase);
  }
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGGetGoals7DaysAwardsReq>(), 0);
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);
}

TEST_F(SevenDays, TheLoginPageAndAGoalsCellFollowTheirStatus) {
  OpenWindow();
  // The gift not yet met: grey; a status the client does not know leaves the button as it was.
  server.Push(Day(1, {Goal(kFirstGift, kFirstGiftGoal, 1)}));
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Not yet"));
  EXPECT_FALSE(player.CanTap("Not yet"));
  server.Push(Day(1, {Goal(kFirstGift, kFirstGiftGoal, 9)}));
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Not yet"));
  server.Push(Day(1, {Goal(kFirstGift, kFirstGiftGoal, 2)}));
  EXPECT_TRUE(player.CanTap("Claim"));

  // The goals: the one ready first and claimable, the one under way grey, a taken one without a button.
  player.Tap("First steps");
  // The level stands first in the news and the kills second, but the met goal is sorted to the
  // top, so the first cell shows the creatures with (3/3).
  server.Push(Day(1, {Goal(kFirstSteps, kLevelGoal, 1, 1), Goal(kFirstSteps, kKillGoal, 2, 3)}));
  const auto cells = player.Find("GoalsPage")->GetComponentInChildren<ItemContainer>();
  const auto first = cells->getBaseItem(0)->GetNode();
  EXPECT_EQ(first->FindInTree("name")->GetComponent<sp2dUILabel>()->GetText(), "Defeat 3 creatures");
  EXPECT_TRUE(player.CanTap("Claim"));
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Not yet", "(1/3)", "(3/3)"}));
  EXPECT_FALSE(player.CanTap("Not yet"));
  EXPECT_FALSE(Shown("Taken"));
  // The kills are taken now and their claim button gives way to the mark, while the level at 2 of
  // 3 keeps its grey button.
  server.Push(Day(1, {Goal(kFirstSteps, kLevelGoal, 1, 2), Goal(kFirstSteps, kKillGoal, 3, 3)}));
  EXPECT_TRUE(Shown("Taken"));
  EXPECT_FALSE(player.CanTap("Claim"));
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Not yet", "(2/3)"}));
}

TEST_F(SevenDays, TheTabsAndTargetsWearTheDotsOfWhatIsReadyAndTheTargetsTheirIcons) {
  OpenWindow();
  // Day one: the gift on view has no dot; the first steps show their icon, the gift none.
  EXPECT_FALSE(TargetIcon(0)->IsActiveSelf());
  EXPECT_TRUE(TargetIcon(1)->IsActiveSelf());
  EXPECT_EQ(TargetIcon(1)->GetComponent<Sprite>()->SpriteName(), "symbol_star");

  // On the third day the first day's gift is still to take, the second's was missed, and the stall opened.
  player.Close(WinID::SevenDays);
  OnDay(3);
  OpenWindow();
  EXPECT_EQ(DayDots(), (std::vector<bool>{true, false, true, false, false, false, false}));
  // Opening looked at the gift in the first place and put out its dot. The stall in the second
  // place is still ready, and that alone keeps the third day's tab lit.
  EXPECT_EQ(TargetDots(), (std::vector<bool>{false, true, false}));
  // Looking at the stall puts its dot out, and the day's with it.
  player.Tap("Market stall");
  EXPECT_EQ(TargetDots(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(DayDots(), (std::vector<bool>{true, false, false, false, false, false, false}));
}

TEST_F(SevenDays, TheGoalsEntryLooksOnlyAtDaysThatHaveComeAndOnlyAtTheRefreshNews) {
  // The first gift taken, a goal of the third day met while the event is said to be on the second.
  server.Push(Day(3, {Goal(kFirstGift, kFirstGiftGoal, 3), Goal(kCulling, kCullingGoal, 2, 10)}));
  ASSERT_TRUE(goals.Lib().GetItemByID(kCulling)->canfetch());
  EXPECT_TRUE(Glints());
  // The day goes back to 2 and no goal is named, so the third day's goal keeps its mark. The entry
  // goes dark all the same, because it passes over targets of days after the current one.
  server.Push(Day(2, {}));
  EXPECT_FALSE(Glints());
  // Other news than a refresh are not looked at.
  const auto other = New<SevenDaysActivityMgr::SevenDaysRetnObj>();
  other->type = SevenDaysActivityMgr::SevenDaysRetnType::Count;
  // With the day set by hand to 3, any look at the goals would light the entry. It stays dark
  // after the event below, which shows that this kind of news is not acted on.
  goals.currentDay = 3;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SevenDays, other);
  EXPECT_FALSE(Glints());
  server.Push(Day(3, {}));
  EXPECT_TRUE(Glints());
}

TEST_F(SevenDays, AReadyBoxGlowsAndLetsItsTouchThroughATakenOneShowsItsTick) {
  server.Push(Info(1, 40, 200));
  OpenWindow();
  const auto container = player.Find("ProgressBoxes")->GetComponent<ItemContainer>();
  const auto box = container->CellAt<SevenDaysGoalItemUI>(0)->GetNode();
  const auto reward = box->GetComponentInChildren<BaseItemUi>();
  ASSERT_TRUE(reward->mItem);
  EXPECT_EQ(reward->mItem->ID, 180101001);
  EXPECT_EQ(reward->mItem->num, 4);
  // The glow is not yet settled when the push returns, so a few frames are run before it is looked
  // for, here and after each later change.
  RunSeconds(0.2f);
  EXPECT_TRUE(box->FindChild("Light")->IsActiveSelf());
  // The item's own touch area is switched off while the box can be claimed. Otherwise a tap on the
  // picture would end at the item and not reach the box beneath it. Once the box is taken, the
  // area is on again.
  EXPECT_FALSE(reward->GetComponent<Collider>()->IsEnabled());
  EXPECT_TRUE(HasGlow(reward->GetNode()));
  EXPECT_FALSE(box->FindInTree("recvedObj")->IsActiveSelf());

  ProtoBuf::GCQueryGoals7DaysInfoRsp taken = Info(1, 40, 200);
  taken.progress_list().Add(kFirstBox);
  server.Push(taken);
  RunSeconds(0.2f);
  EXPECT_TRUE(box->FindInTree("recvedObj")->IsActiveSelf());
  EXPECT_FALSE(box->FindChild("Light")->IsActiveSelf());
  EXPECT_FALSE(HasGlow(reward->GetNode()));
  EXPECT_TRUE(reward->GetComponent<Collider>()->IsEnabled());
  // A taken box asks nothing.
  player.Tap(box);
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGGetGoals7DaysProAwardsReq>(), 0);

  // Less progress than the box's share locks it again: no glow, no light, no tick.
  server.Push(Info(1, 40, 200));
  RunSeconds(0.2f);
  ASSERT_TRUE(HasGlow(reward->GetNode()));
  EXPECT_FALSE(box->FindInTree("recvedObj")->IsActiveSelf()) << "no longer taken, it shows no tick";
  // 10 of 200 is 5 percent, below the box's 20.
  server.Push(Info(1, 10, 200));
  RunSeconds(0.2f);
  EXPECT_FALSE(HasGlow(reward->GetNode()));
  EXPECT_FALSE(box->FindChild("Light")->IsActiveSelf());
  EXPECT_FALSE(box->FindInTree("recvedObj")->IsActiveSelf());
}

TEST_F(SevenDays, ABoxWhoseRewardIsMissingOrHasNoItemStillShowsItsShare) {
  ConfigMgr& tables = ConfigMgr::Inst();
  tables.BoxDrop.Put({.id = 77, .Son = {{.minlv = -1, .Id = 78, .Sex = -1, .profession = -1, .maxlv = -1}}});
  // A box that holds money and no item.
  tables.BoxSon.Put({.id = 78, .goldminNum = 100, .goldmaxNum = 100});
  tables.TargetJindu.Put({.id = 660700004, .activeScore = 70, .rewardId = 77});
  // This reward has no drop row at all. Both new boxes stand after the three of the tables, in
  // places 3 and 4, and have to show their shares of 70 and 90 with the item left empty.
  tables.TargetJindu.Put({.id = 660700005, .activeScore = 90, .rewardId = 12345});
  OpenWindow();
  const auto container = player.Find("ProgressBoxes")->GetComponent<ItemContainer>();
  for (const int place : {3, 4}) {
    const auto cell = container->CellAt<SevenDaysGoalItemUI>(place);
    ASSERT_TRUE(cell) << place;
    EXPECT_FALSE(cell->GetNode()->GetComponentInChildren<BaseItemUi>()->mItem) << place;
  }
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"70", "90"}));
}

TEST_F(SevenDays, AtMidnightTheNextGiftLightsTheEntryAndAfterTheSeventhDayTheEventCloses) {
  // Everything of the first day taken: no glint, until the second day's gift comes at midnight.
  server.Push(Day(1, {Goal(kFirstGift, kFirstGiftGoal, 3)}));
  ASSERT_FALSE(Glints());
  const DateTime midnight = Clock::UtcNow().Date().AddDays(1);
  // Three seconds before midnight. After two of them nothing may have changed, and the two that
  // follow cross into the next day.
  Clock::Simulate(midnight.AddSeconds(-3));
  const int quiet = heard->events;
  RunSeconds(2);
  EXPECT_EQ(goals.currentDay, 1);
  EXPECT_FALSE(Glints());
  EXPECT_EQ(heard->events, quiet);
  RunSeconds(2);
  EXPECT_EQ(goals.currentDay, 2);
  EXPECT_TRUE(Glints());
  // The new day is told once.
  RunSeconds(3);
  // Three more seconds bring no further event, so the turn of the day is told when it happens and
  // not again on later checks.
  EXPECT_EQ(heard->events, quiet + 1);

  // On the seventh day, with the window open, midnight ends the event: the window closes and the entry goes.
  OnDay(7);
  EXPECT_FALSE(goals.isOverdue);
  EXPECT_TRUE(Shown("Goals"));
  OpenWindow();
  // The last day counts as one day left, 7 - 7 + 1. Its tab is named Today, which is why Day Seven
  // must be missing.
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"1 days left", "Today"}));
  EXPECT_THAT(player.Texts(WinID::SevenDays), Not(Contains("Day Seven")));
  // One second before the next midnight. Half a second later the window is still there, and two
  // seconds after that the day is past the seventh.
  Clock::Simulate(Clock::UtcNow().Date().AddDays(1).AddSeconds(-1));
  RunSeconds(0.5);
  EXPECT_TRUE(player.Shows(WinID::SevenDays));
  RunSeconds(2);
  EXPECT_TRUE(goals.isOverdue);
  EXPECT_FALSE(player.Shows(WinID::SevenDays));
  EXPECT_FALSE(Shown("Goals"));
}

// What the sandbox refuses, whatever a client asks.
TEST_F(SevenDays, TheSandboxRefusesAGoalNotMetNotItsOwnNotTodaysOrTakenAndABoxNotReachedOrTaken) {
  // The claim goes through the client's manager without any window, so none of the greyed buttons
  // stand in its way and the sandbox has to judge it. The result is the code of the refusal, or 0
  // if there was none.
  const auto claim = [&](uint32_t target, uint32_t goal) {
    return RefusalOf([&] { goals.RequestDaysAwards(static_cast<int>(target), static_cast<int>(goal)); });
  };
  const auto box = [&](int id) { return RefusalOf([&] { goals.RequestGetAwards(id); }); };
  constexpr auto kNotYet = static_cast<int32_t>(ERetCode::RET_WELFARE_NOT_CAN_FETCH_ORDER_ACT);
  constexpr auto kTaken = static_cast<int32_t>(ERetCode::RET_WELFARE_HAVE_GOT);
  EXPECT_EQ(claim(kFirstSteps, kKillGoal), kNotYet);  // no creature defeated yet
  EXPECT_EQ(claim(660100201, 660200201), kNotYet);    // the second day's gift on the first
  EXPECT_EQ(claim(kFirstGift, kLevelGoal), kNotYet);  // a goal of another target
  EXPECT_EQ(claim(1, 2), kNotYet);                    // nothing of the tables
  // Ten kills meet the third day's goal while it is still the first day. The sandbox must keep the
  // count and the day apart.
  for (int i = 0; i < 10; ++i) SandboxSevenDays::Killed(server, 0);
  server.Settle();
  ASSERT_EQ(GoalOf(kCulling, kCullingGoal)->completeType, SevenDaysCompleteType::Complete);
  EXPECT_EQ(claim(kCulling, kCullingGoal), kNotYet);  // met, but its day has not come
  EXPECT_EQ(claim(kFirstGift, kFirstGiftGoal), 0);
  EXPECT_EQ(GoalOf(kFirstGift, kFirstGiftGoal)->completeType, SevenDaysCompleteType::Achieve);
  EXPECT_EQ(claim(kFirstGift, kFirstGiftGoal), kTaken);
  // The progress has grown by one reward, although the gift was asked for twice and other claims
  // were refused in between.
  EXPECT_EQ(SandboxSevenDays::Of(server).progress, SandboxSevenDays::kProgressPerReward);

  // The boxes: one past the progress, one of no row, one just reached and then taken again.
  EXPECT_EQ(box(kFirstBox), kNotYet);
  EXPECT_EQ(box(42), kNotYet);
  // Set directly in the sandbox to 40, just enough for the first box and too little for the
  // second.
  SandboxSevenDays::Of(server).progress = 40;
  EXPECT_EQ(box(660700002), kNotYet);
  EXPECT_EQ(box(kFirstBox), 0);
  EXPECT_TRUE(goals.GetAwardsList().Contains(kFirstBox));
  EXPECT_EQ(box(kFirstBox), kTaken);
  // A new login hears of it.
  goals.Reset();
  goals.RequestDaysInfo();
  server.Settle();
  EXPECT_TRUE(goals.GetAwardsList().Contains(kFirstBox));

  // After the seventh day nothing more is given, not even a gift ready before.
  OnDay(7);
  EXPECT_EQ(GoalOf(660100701, 660200701)->completeType, SevenDaysCompleteType::Complete);
  EXPECT_EQ(claim(660100601, 660200601), kNotYet);  // the sixth day's gift was missed
  // A goal met on an earlier day can still be claimed on the seventh, unlike the sixth day's gift
  // above, which was never made ready on its own day.
  EXPECT_EQ(claim(kCulling, kCullingGoal), 0);
  // A box's fixed diamonds are given with its items.
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 8);
  server.Settle();
  const uint32_t diamonds = world.PlayerAttribute(PlayerAttr::P_DIAMOND);
  EXPECT_EQ(claim(kCulling, 660500302), 0);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_DIAMOND), diamonds + 5);
  // The seventh day's gift was ready a moment ago. On day 8 the same claim is refused, so the end
  // of the event counts for more than a goal's status.
  OnDay(8);
  EXPECT_EQ(claim(660100701, 660200701), kNotYet);
}

TEST_F(SevenDays, TheSandboxSellsOnlyForWhatTheRoleHoldsAndTheDayVerbTakesOnlyDaysOfTheEvent) {
  OnDay(3);
  SandboxWorld& world = SandboxWorld::Of(server);
  // A kind of money, the attribute that holds it and the code due when it falls short. Type 7 is
  // no money at all: its attribute is there to show that nothing is taken, and the code is the
  // general one.
  struct Money {
    int type;
    PlayerAttr held;
    ERetCode lacking;
  };
  const Money moneys[] = {{1, PlayerAttr::P_GOLD, ERetCode::RET_GOLD_LACK},
                          {2, PlayerAttr::P_DIAMOND_BIND, ERetCode::RET_BIND_DIAMOND_LACK},
                          {3, PlayerAttr::P_DIAMOND, ERetCode::RET_DIAMOND_LACK},
                          {7, PlayerAttr::P_DIAMOND, ERetCode::RET_MONEY_LACK}};
  const auto buy = [&] {
    return RefusalOf([&] { goals.RequestDaysAwards(static_cast<int>(kStall), static_cast<int>(kStallGoal)); });
  };
  for (const Money& money : moneys) {
    SCOPED_TRACE(money.type);
    ConfigMgr::Inst().TargetSale.Put({.id = static_cast<int>(kStallGoal),
                                      .targetID = static_cast<int>(kStall),
                                      .item = 660400105,
                                      .moneyType = money.type,
                                      .price = 100,
                                      .discount = 50,
                                      .itemtype = 3});
    // One short of the price, which is 100 at 50, thus 50. After the refusal the purse must still
    // hold all 49.
    world.SetPlayerAttribute(money.held, 49);
    EXPECT_EQ(buy(), static_cast<int32_t>(money.lacking));
    EXPECT_EQ(world.PlayerAttribute(money.held), 49u);
  }
  // Held to the last diamond: bought, and the goods reach the bag.
  ConfigMgr::Inst().TargetSale.Put({.id = static_cast<int>(kStallGoal),
                                    .targetID = static_cast<int>(kStall),
                                    .item = 660400105,
                                    .moneyType = 3,
                                    .price = 100,
                                    .discount = 50,
                                    .itemtype = 3});
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 50);
  const int before = BagMgr::Inst().GetBagItemCount(180101002);
  EXPECT_EQ(buy(), 0);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_DIAMOND), 0u);
  // The box on sale gives ten of this item, counted against what the bag held before.
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101002), before + 10);

  // Days outside 1 to 8, words and a missing number are refused, and the day set at the start
  // stays. Day 8 is accepted, since it is how a tester ends the event.
  for (const char* day : {"0", "9", "x"}) EXPECT_NE(Gm("sevenday", {day}), 0u) << day;
  EXPECT_NE(Gm("sevenday", {}), 0u);
  EXPECT_EQ(goals.currentDay, 3);
  // The day can also be set back, here from the third to the first.
  EXPECT_EQ(Gm("sevenday", {"1"}), 0u);
  EXPECT_EQ(goals.currentDay, 1);
  EXPECT_EQ(Gm("sevenday", {"8"}), 0u);
  EXPECT_TRUE(goals.isOverdue);
}

}  // namespace
}  // namespace kelm
