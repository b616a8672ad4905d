// The activities as the client keeps and shows them: the states of the timed events, the day's deeds and their points,
// the reward boxes, the week's calendar and the activity window, against the sandbox's schedule. The tests' clock
// starts on a Wednesday at noon, while the Noon Watch runs and before the Lantern Parade.
#include <gmock/gmock.h>

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Link.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/platform/Application.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/GeneralActivityActivityInfoItem.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/windows/ActivityCalendarItemUI.h"
#include "features/activities/windows/ActivityCalendarUI.h"
#include "features/activities/windows/ActivityInstanceUI.h"
#include "features/activities/windows/ActivityMainParam.h"
#include "features/activities/windows/ActivityMainUI.h"
#include "features/activities/windows/ActivityParam.h"
#include "features/activities/windows/ActivityShowTips.h"
#include "features/activities/windows/ActivityUI.h"
#include "features/activities/windows/ActivityWeekItemUI.h"
#include "features/bag/BagMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/Unlocks.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildMgr.h"
#include "features/guild/windows/cloud/UICloudTrain.h"
#include "features/instances/InstanceMgr.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/BindFindTeamData.h"
#include "features/trade/UIMallMgr.h"
#include "hud/MainUI.h"
#include "hud/minimap/UIMapMgr.h"
#include "protocol/Activities.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Instances.h"
#include "protocol/Team.h"
#include "protocol/Welfare.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxActivities.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/UIBoxItem.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/views/sp2dUIGridView.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using Type = ActivityMgr::ActivityRetnType;

constexpr uint32_t kHunt = 650201101;
constexpr uint32_t kErrands = 650201102;
constexpr int kNoonWatch = 530200030;
constexpr int kParade = 530200031;
constexpr int kBell = 650201203;
constexpr int kOpenPackLink = 540140002;
constexpr int kDeeperMill = 150271002;
constexpr int kEdda = 140100004;  // the second instance of the team group
constexpr int kDraught = 180101001;

ProtoBuf::NotifyActivityState State(uint32_t id, uint32_t state, uint32_t left) {
  ProtoBuf::NotifyActivityState notice;
  notice.set_activityId(id);
  notice.set_state(state);
  notice.set_leftTime(left);
  return notice;
}

// Counts the activity events of each kind, and the ids they carried.
struct Heard : Object {
  List<Type> types;
  List<uint32_t> ids;
  List<int> rows;  // of the daily activity table, told with their state
  void On(const Any& obj) {
    const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
    if (!news) return;
    types.Add(news->type);
    if (const auto row = As<int>(news->obj); row && news->type == Type::DailyActivityState) rows.Add(*row);
    if (const auto id = As<uint32_t>(news->obj); id && news->type == Type::ActivityNotify) ids.Add(*id);
  }
};

struct Listener : Object {
  explicit Listener(std::function<void(const Any&)> heard) : heard(std::move(heard)) {}
  void On(const Any& obj) { heard(obj); }
  std::function<void(const Any&)> heard;
};

class Activities : public InWorld {
 protected:
  Activities() {
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_Activity, {heard.Get(), &Heard::On});
    server.ForgetRequests();
  }

  uint32_t Gm(const std::string& verb, const List<std::string>& args) {
    const uint32_t code = GmVerbs::Run(server, *server.Peer(), verb, args);
    server.Settle();
    return code;
  }

  void OpenTab(int type, int row = 0) {
    const auto param = New<ActivityParam>();
    param->m_Type = type;
    param->id = row;
    player.Open(WinID::Activity, param);
    server.Settle();
  }

  // A part of the activity window, shown or not.
  Ref<Node> Part(std::string_view name) {
    return player.Window<ActivityUI>(WinID::Activity)->GetNode()->FindInTree(name);
  }
  // A text of the tips.
  std::string Tip(std::string_view name) {
    return Part("Tips")->FindInTree(name)->GetComponent<sp2dUILabel>()->GetText();
  }

  Ptr<Heard> heard = New<Heard>();
};

TEST_F(Activities, TheLoginBatchWaitsForTheMainScreenAndASingleStateIsToldAtOnce) {
  // The entry's batch was told when the main screen was shown; each state is in the table.
  ActivityMgr& activities = ActivityMgr::Inst();
  ASSERT_TRUE(activities.GetActivityData(kNoonWatch));
  EXPECT_EQ(activities.GetActivityData(kNoonWatch)->info->state(), 1u);
  EXPECT_EQ(activities.GetActivityData(kParade)->info->state(), 0u);
  EXPECT_NEAR(activities.GetActivityData(kParade)->info->leftTime(), 30 * 60, 10);  // the entry took a moment
  // An open event counts down to its close; a closed one to its next opening, on a later day if need be.
  EXPECT_NEAR(activities.GetActivityData(kNoonWatch)->info->leftTime(), 45 * 60, 10);
  EXPECT_NEAR(activities.GetActivityData(530200032)->info->leftTime(), 7 * 3600, 10);              // the bell at seven
  EXPECT_NEAR(activities.GetActivityData(530200034)->info->leftTime(), (2 * 24 + 22) * 3600, 10);  // Saturday's fair

  // A batch while no main screen is shown waits in the queue, in order, each with an object of its own.
  heard->ids.Clear();
  ProtoBuf::ActivityLoginNotify batch;
  for (const uint32_t id : {11u, 12u, 13u}) batch.activityState().Add(State(id, 1, 60));
  activities.ActivityFirstNotify(batch);
  EXPECT_TRUE(heard->ids.IsEmpty());
  const List<Any> waiting = GuildMgr::Inst().GuildActivityNotifyQueue;
  ASSERT_EQ(waiting.Count(), 3);
  EXPECT_NE(As<ActivityMgr::ActivityRetnObj>(waiting[0]), As<ActivityMgr::ActivityRetnObj>(waiting[1]));
  GuildMgr::Inst().GuildActivityNotifyQueue.Clear();

  // A second state replaces the first, and its time counts from its own arrival.
  server.Push(State(kParade, 1, 100));
  EXPECT_THAT(heard->ids, ElementsAre(static_cast<uint32_t>(kParade)));
  const auto entry = activities.GetActivityData(kParade);
  EXPECT_EQ(entry->info->state(), 1u);
  EXPECT_EQ(entry->LeftSeconds(entry->InitTime + 40), 60u);
  EXPECT_EQ(entry->LeftSeconds(entry->InitTime + 400), 0u);

  // The hunt's state sets its flag only while it is 1.
  server.Push(State(530200001, 1, 60));
  EXPECT_TRUE(activities.IsKillingActivity);
  server.Push(State(530200001, 2, 60));
  EXPECT_FALSE(activities.IsKillingActivity);
}

TEST_F(Activities, TheGuildsEventsOpenTheirRunsAfresh) {
  GuildActivity& guild = GuildActivity::Instance();
  server.Push(State(GuildActivity::LostCityActivityId, 2, 60));
  EXPECT_TRUE(guild.LostCityActivityIsOpen);
  server.Push(State(GuildActivity::LostCityActivityId, 0, 60));
  EXPECT_FALSE(guild.LostCityActivityIsOpen);

  guild.PersonScoreData = New<ProtoBuf::Union_CharScoreRankRsp>();
  guild.PersonScoreData->set_self_score(40);
  guild.GuildScoreData = New<ProtoBuf::Union_UnionScoreRankRsp>();
  guild.GuildScoreData->set_self_union_score(900);
  GuildData::Instance().CloudFetch = 1;
  // A closing leaves the scores; an opening clears them.
  server.Push(State(UICloudTrain::activityId, 0, 60));
  EXPECT_EQ(guild.PersonScoreData->self_score(), 40);
  server.Push(State(UICloudTrain::activityId, 1, 60));
  EXPECT_EQ(guild.PersonScoreData->self_score(), 0);
  EXPECT_EQ(guild.GuildScoreData->self_union_score(), 0u);
  EXPECT_EQ(GuildData::Instance().CloudFetch, 0);
}

TEST_F(Activities, TheScheduleOpensAndClosesEventsAsTheClockMoves) {
  heard->ids.Clear();
  // Five minutes before the parade nothing changes; at its start the server tells it open, at its end closed.
  Clock::Simulate(Clock::UtcNow().AddMinutes(25));
  RunSeconds(2);
  EXPECT_FALSE(heard->ids.Contains(static_cast<uint32_t>(kParade)));
  Clock::Simulate(DateTime(2024, 5, 15, 12, 30, 0));
  RunSeconds(2);
  EXPECT_THAT(heard->ids, Contains(static_cast<uint32_t>(kParade)));
  EXPECT_EQ(ActivityMgr::Inst().GetActivityData(kParade)->info->state(), 1u);
  Clock::Simulate(DateTime(2024, 5, 15, 13, 0, 1));
  RunSeconds(2);
  EXPECT_EQ(ActivityMgr::Inst().GetActivityData(kParade)->info->state(), 0u);
}

TEST_F(Activities, InfoAndEntryRequestsNameTheActivity) {
  ActivityMgr& activities = ActivityMgr::Inst();
  activities.RequestActivityInfo(0);
  EXPECT_EQ(server.Expect<ProtoBuf::Activity_InfoReq>().activity_id(), ActivityMgr::kDefaultInfoId);
  activities.RequestActivityInfo(kParade);
  EXPECT_EQ(server.Expect<ProtoBuf::Activity_InfoReq>().activity_id(), kParade);

  // Entering a closed event is refused with its text; an open one is not.
  activities.RequestEnterActivity(kNoonWatch, 0);
  server.Expect<ProtoBuf::EnterActivityReq>();
  server.Settle();
  EXPECT_EQ(player.Alert(), "");
  activities.RequestEnterActivity(kParade, 7);
  const auto enter = server.Expect<ProtoBuf::EnterActivityReq>();
  EXPECT_EQ(enter.activityId(), static_cast<uint32_t>(kParade));
  EXPECT_EQ(enter.dup_id(), 7);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("not open at this hour"));
}

TEST_F(Activities, AnInfoReplyWithoutTheBossChangesNothing) {
  heard->types.Clear();
  ProtoBuf::Activity_InfoRsp reply;
  reply.set_retcode(0);
  reply.mutable_info().mutable_pestilence().set_inject_reward(3);
  server.Push(reply);
  EXPECT_FALSE(ActivityMgr::Inst().worldBossInfo);
  EXPECT_FALSE(heard->types.Contains(Type::WorldBossHp));

  reply.mutable_info().mutable_chaoDrangon().set_monsterId(99);
  reply.set_retcode(5);
  server.Push(reply);
  EXPECT_FALSE(ActivityMgr::Inst().worldBossInfo);
  reply.set_retcode(0);
  server.Push(reply);
  ASSERT_TRUE(ActivityMgr::Inst().worldBossInfo);
  EXPECT_EQ(ActivityMgr::Inst().worldBossInfo->monsterId(), 99u);
  EXPECT_TRUE(heard->types.Contains(Type::WorldBossHp));
}

TEST_F(Activities, AnInstanceGroupBelongsToTheFirstActivityThatRunsIt) {
  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 949001, .typeArgs = 150270000});
  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 949002, .typeArgs = 150270000});
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 949101, .groupID = 150270000});
  EXPECT_EQ(ActivityMgr::Inst().GetActivityIDFromInstanceGroup(150270000), 949001);
  EXPECT_EQ(ActivityMgr::Inst().GetActivityIDFromInstance(949101), 949001);
  EXPECT_EQ(ActivityMgr::Inst().GetActivityIDFromInstanceGroup(150279999), 0);
  EXPECT_EQ(ActivityMgr::Inst().GetActivityIDFromInstance(949199), 0);
}

TEST_F(Activities, DeedsEarnPointsThatOpenTheBoxes) {
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  EXPECT_EQ(day.totalActivity(), 100);
  EXPECT_EQ(day.huoYuedu, 0u);
  EXPECT_FALSE(day.hasGift());
  day.SetNewGift(false);

  // Four boars make 20 points: the first box can be claimed, and the badge is raised once.
  ASSERT_EQ(Gm("deed", {std::to_string(kHunt), "4"}), 0u);
  EXPECT_EQ(day.huoYuedu, 20u);
  EXPECT_EQ(day.GetHuoYueDuInfo(kHunt)->process(), 4u);
  EXPECT_FALSE(day.GetHuoYueDuInfo(kHunt)->is_finish());
  EXPECT_EQ(day.BoxDataLib()->GetItemAtIndex(0)->state(), BoxInfoItem::kClaimable);
  EXPECT_EQ(day.BoxDataLib()->GetItemAtIndex(1)->state(), BoxInfoItem::kLocked);
  EXPECT_TRUE(day.newGift());
  day.SetNewGift(false);
  ASSERT_EQ(Gm("deed", {std::to_string(kErrands), "1"}), 0u);
  EXPECT_FALSE(day.newGift());  // a box was claimable already

  // A box past the table, or above the points, is refused with its text, and nothing is set.
  day.RequestRewardInfo(4);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Not enough activity points"));
  EXPECT_FALSE(day.IsRewradRecvd(4));
  day.RequestRewardInfo(2);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Not enough activity points"));
  EXPECT_FALSE(day.IsRewradRecvd(2));

  const int before = BagMgr::Inst().GetBagItemCount(kDraught);
  day.RequestRewardInfo(0);
  server.Settle();
  EXPECT_TRUE(day.IsRewradRecvd(0));
  EXPECT_EQ(day.BoxDataLib()->GetItemAtIndex(0)->state(), BoxInfoItem::kTaken);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kDraught), before + 2);

  // A deed never counts past its number.
  ASSERT_EQ(Gm("deed", {std::to_string(kHunt), "40"}), 0u);
  EXPECT_EQ(day.GetHuoYueDuInfo(kHunt)->process(), 10u);
  EXPECT_TRUE(day.GetHuoYueDuInfo(kHunt)->is_finish());
  EXPECT_EQ(day.huoYuedu, 60u);
  // The third box is claimed by its own index; the second stays to be claimed.
  server.ForgetRequests();
  day.RequestRewardInfo(2);
  EXPECT_EQ(server.Expect<ProtoBuf::CGHuoYueDuRewardReq>().index(), 2u);
  server.Settle();
  EXPECT_TRUE(day.IsRewradRecvd(2));
  EXPECT_EQ(day.BoxDataLib()->GetItemAtIndex(2)->state(), BoxInfoItem::kTaken);
  EXPECT_EQ(day.BoxDataLib()->GetItemAtIndex(1)->state(), BoxInfoItem::kClaimable);
}

// Each box on the points bar shows whether its share is reached: an empty disc while locked, a gold one once it may be
// claimed or is taken, and a taken one its tick.
TEST_F(Activities, TheBoxesOnThePointsBarShowWhichAreReachedAndWhichTaken) {
  ASSERT_EQ(Gm("deed", {std::to_string(kHunt), "4"}), 0u);
  OpenTab(ActivityParam::kDailyPage);
  const auto box = [](size_t place) {
    std::vector<Ref<Node>> shown;
    for (const Ref<UIBoxItem>& cell : Scene::FindComponents<UIBoxItem>())
      if (cell->IsShown()) shown.push_back(cell->GetNode());
    std::ranges::sort(shown, {}, [](const Ref<Node>& node) { return node->LocalPosition().x; });
    return place < shown.size() ? shown[place] : Ref<Node>();
  };
  const auto parts = [&](size_t place) {
    const Ref<Node> node = box(place);
    return std::vector<bool>{node->FindInTree("emptyObj")->IsActiveSelf(), node->FindInTree("fullObj")->IsActiveSelf(),
                             node->FindInTree("recvedObj")->IsActiveSelf()};
  };
  // The glow of a box that may be claimed hangs on its reward.
  const auto glows = [&](size_t place) { return !!box(place)->FindInTree("rewardItem")->FindChild("baseTran"); };
  ASSERT_TRUE(box(0) && box(1));
  EXPECT_EQ(parts(0), (std::vector<bool>{false, true, false})) << "reached";
  EXPECT_EQ(parts(1), (std::vector<bool>{true, false, false})) << "locked";
  EXPECT_TRUE(glows(0));
  EXPECT_FALSE(glows(1));
  // A box that may be claimed takes a touch on its reward itself.
  player.TapAt(Vec2(box(0)->FindInTree("rewardItem")->Position()));
  server.Settle();
  player.Settle();
  EXPECT_EQ(parts(0), (std::vector<bool>{false, true, true})) << "taken";
  EXPECT_EQ(parts(1), (std::vector<bool>{true, false, false}));
}

TEST_F(Activities, TheDayTurnsOverAtMidnight) {
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  ASSERT_EQ(Gm("deed", {std::to_string(kHunt), "8"}), 0u);
  day.RequestRewardInfo(0);
  server.Settle();
  ASSERT_TRUE(day.IsRewradRecvd(0));
  OpenTab(ActivityParam::kDailyPage);
  Clock::Simulate(DateTime(2024, 5, 15, 23, 59, 58));
  RunSeconds(1);
  EXPECT_EQ(day.huoYuedu, 40u);
  EXPECT_TRUE(day.hasGift());
  EXPECT_THAT(player.Texts(WinID::Activity), IsSupersetOf({"8/10", "40/100"}));
  // The open window shows the new day at once: no points, no box to claim, none taken.
  Clock::Simulate(DateTime(2024, 5, 16, 0, 0, 1));
  RunSeconds(2);
  EXPECT_EQ(day.huoYuedu, 0u);
  EXPECT_FALSE(day.IsRewradRecvd(0));
  EXPECT_EQ(day.GetHuoYueDuInfo(kHunt), nullptr);
  EXPECT_FALSE(day.hasGift());
  EXPECT_EQ(day.BoxDataLib()->GetItemAtIndex(0)->state(), BoxInfoItem::kLocked);
  EXPECT_THAT(player.Texts(WinID::Activity), IsSupersetOf({"0/10", "0/100"}));

  // At the restart hour the client asks for the day's deeds once, and not before.
  Clock::Simulate(DateTime(2024, 5, 16, 4, 59, 50));
  RunSeconds(2);
  server.ForgetRequests();
  RunSeconds(2);
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGHuoYueDuInfoReq>(), 0);
  Clock::Simulate(DateTime(2024, 5, 16, 5, 0, 0));
  RunSeconds(3);
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGHuoYueDuInfoReq>(), 1);

  // A restart hour that passes while the game is paused is made up for when it resumes.
  Clock::Simulate(DateTime(2024, 5, 17, 4, 0, 0));
  RunSeconds(1);
  server.ForgetRequests();
  Application::SetPaused(true);
  Clock::Simulate(DateTime(2024, 5, 17, 6, 0, 0));
  Application::SetPaused(false);
  RunSeconds(1);
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGHuoYueDuInfoReq>(), 1);
}

TEST_F(Activities, TheFirstScanTellsOpenAndFinishedRowsAndANoticeTellsEveryRowTwice) {
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  const auto states = [&] {
    return heard->types.Where([](Type type) { return type == Type::DailyActivityState; }).Count();
  };
  day.Reset();
  heard->types.Clear();
  day.ActivityUpdate(false);
  // Open by level and in time at noon: the five deeds and events open to a level-1 role, not the delving.
  int open = 0;
  for (const auto& row : day.ActivityDataLib()->mList) open += row->isOpenAndInTime() ? 1 : 0;
  EXPECT_EQ(states(), open);
  heard->types.Clear();
  day.ActivityUpdate(false);
  EXPECT_EQ(states(), 0);

  heard->types.Clear();
  ProtoBuf::HuoYueDuUpdateNotify notice;
  notice.set_huoYueDu(0);
  server.Push(notice);
  EXPECT_EQ(states(), 2 * day.ActivityDataLib()->GetItemCount());

  // Once the errands are done, the scan after a reset tells them once more, as finished.
  ASSERT_EQ(Gm("deed", {std::to_string(kErrands), "5"}), 0u);
  day.Reset();
  heard->types.Clear();
  day.ActivityUpdate(false);
  EXPECT_EQ(states(), open + 1);

  // The scan of the clock tells the parade's row when the parade begins.
  heard->rows.Clear();
  Clock::Simulate(DateTime(2024, 5, 15, 12, 29, 59));
  RunSeconds(3);
  EXPECT_THAT(heard->rows, Contains(650201002));
}

TEST_F(Activities, TheListsOrderOpenRowsFirstAndTheTimedTabShowsToday) {
  auto& library = GeneralActivityMgr::Inst().ActivityDataLib();
  List<std::string> names;
  for (const auto& row : library->GetTodayDailyActivity()) names.Add(row->config->name);
  EXPECT_THAT(names, ElementsAre("Boar hunt", "Errands", "Deep delving"));
  // A finished deed goes after the unfinished ones; of those not open yet, the lower level comes first.
  ASSERT_EQ(Gm("deed", {std::to_string(kHunt), "10"}), 0u);
  ConfigMgr::Inst().HuoyueduActive.Put(
      {.id = 949601, .name = "Night ward", .type = 2, .sort = 9, .number = 1, .SingleNumber = 1, .minLv = 20});
  GeneralActivityMgr::Inst().ReadGeneralActivityConfig();
  names.Clear();
  for (const auto& row : library->GetTodayDailyActivity()) names.Add(row->config->name);
  EXPECT_THAT(names, ElementsAre("Errands", "Boar hunt", "Night ward", "Deep delving"));
  names.Clear();
  // The Harvest Fair keeps the weekend, so on a Wednesday it is not among today's.
  for (const auto& row : library->GetTodayTimeActivity()) names.Add(row->config->name);
  EXPECT_THAT(names, ElementsAre("Noon Watch", "Lantern Parade", "Evening Bell", "Dawn Muster", "Camp War",
                                 "The Daily Quiz", "The World Quiz"));
  // The camp war is open all day, and its row leads to the herald who sends fighters onto its field.
  const auto war = library->GetItemByID(SandboxActivities::kCampWarDeed);
  EXPECT_TRUE(war->isInTime());
  EXPECT_EQ(ConfigMgr::GetLinkLinkCfg(war->config->link)->functionParameter, "8000110");

  const auto watch = library->GetItemByID(650201201);
  EXPECT_TRUE(watch->isInTime());
  const auto parade = library->GetItemByID(650201002);
  ASSERT_TRUE(parade->nearOpenTime());
  EXPECT_EQ(parade->nearOpenTime()->ToString("HH:mm"), "12:30");
  EXPECT_FALSE(library->GetItemByID(650201204)->nearOpenTime());  // the dawn is past
  ASSERT_TRUE(watch->nowOpenTime());
  EXPECT_EQ(watch->nowOpenTime()->ToString("HH:mm"), "11:45");
  EXPECT_FALSE(parade->nowOpenTime());
  EXPECT_TRUE(GeneralActivityMgr::Inst().isInTime(kNoonWatch));
  EXPECT_FALSE(GeneralActivityMgr::Inst().isInTime(kParade));
  EXPECT_TRUE(GeneralActivityMgr::Inst().hasOpen());
}

TEST_F(Activities, TheCalendarListsEachWeekdaysSlotsInOrder) {
  const auto& week = GeneralActivityMgr::Inst().WeekDataLib();
  const auto wednesday = week->GetItemByType(WeekType::Wednesday);
  ASSERT_TRUE(wednesday);
  EXPECT_TRUE(wednesday->isToday());
  EXPECT_FALSE(week->GetItemByType(WeekType::Tuesday)->isToday());
  EXPECT_TRUE(week->GetItemByType(WeekType::Monday));
  // The Evening Bell rings twice on a Wednesday, and the camp war fills the day; the fair keeps the weekend.
  wednesday->calenderLib->Sort();
  List<std::string> slots;
  for (const auto& slot : wednesday->calenderLib->mList) slots.Add(slot->openTime + " " + slot->sName());
  EXPECT_THAT(slots, IsSupersetOf({"11:45 Noon Watch", "19:00 Evening Bell", "21:00 Evening Bell"}));
  EXPECT_FALSE(slots.Exists([](const std::string& slot) { return slot.ends_with("Harvest Fair"); }));
  EXPECT_TRUE(week->GetItemByType(WeekType::Sunday)->calenderLib->mList.Exists([](const auto& slot) {
    return slot->sName() == "Harvest Fair";
  }));
  // By start, and of two with one start the shorter first.
  for (int i = 1; i < wednesday->calenderLib->GetItemCount(); ++i) {
    const auto& before = wednesday->calenderLib->mList[i - 1];
    const auto& after = wednesday->calenderLib->mList[i];
    const std::string from = before->openTime.substr(0, 5);  // hours and minutes, whether seconds follow or not
    const std::string to = after->openTime.substr(0, 5);
    EXPECT_TRUE(from < to || (from == to && before->config->openingTime <= after->config->openingTime))
        << before->sName() << " before " << after->sName();
  }
  const auto watch = wednesday->calenderLib->GetItemByID("11:45530200030Wednesday");
  ASSERT_TRUE(watch);
  EXPECT_EQ(watch->newTime(), "12:45");
  EXPECT_TRUE(watch->isInActive());

  // An activity of a season that starts this Friday shows from Friday on; one that closed on Tuesday, until then.
  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 949201,
                                       .activeName = "Late",
                                       .openCycle = "1,2,3,4,5,6,7",
                                       .openTime = "09:00",
                                       .openingTime = 30,
                                       .opeDay = "2024-05-17"});
  ConfigMgr::Inst().ActivityDaily.Put(
      {.activeId = 949203, .activeName = "Short watch", .openCycle = "3", .openTime = "11:45", .openingTime = 15});
  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 949202,
                                       .activeName = "Early",
                                       .openCycle = "1,2,3,4,5,6,7",
                                       .openTime = "09:00",
                                       .openingTime = 30,
                                       .opeDay = "2024-05-01",
                                       .closeDay = "2024-05-14"});
  const auto& rebuilt = GeneralActivityMgr::Inst().WeekDataLib();
  const auto has = [&](WeekType weekday, const std::string& name) {
    const auto item = rebuilt->GetItemByType(weekday);
    return item && item->calenderLib->mList.Exists([&](const auto& slot) { return slot->sName() == name; });
  };
  EXPECT_FALSE(has(WeekType::Thursday, "Late"));
  EXPECT_TRUE(has(WeekType::Friday, "Late"));
  EXPECT_TRUE(has(WeekType::Sunday, "Late"));
  EXPECT_TRUE(has(WeekType::Tuesday, "Early"));
  EXPECT_FALSE(has(WeekType::Wednesday, "Early"));
  const auto& day = rebuilt->GetItemByType(WeekType::Wednesday)->calenderLib;
  day->Sort();
  const int shortWatch = day->mList.IndexOf(day->GetItemByID("11:45949203Wednesday"));
  EXPECT_EQ(day->mList.IndexOf(day->GetItemByID("11:45530200030Wednesday")), shortWatch + 1);
}

TEST_F(Activities, TheWindowShowsTheDaysDeedsTheBoxesAndTheCalendar) {
  ASSERT_EQ(Gm("deed", {std::to_string(kHunt), "4"}), 0u);
  OpenTab(ActivityParam::kDailyPage);
  ASSERT_EQ(Gm("deed", {std::to_string(kErrands), "5"}), 0u);
  EXPECT_THAT(player.Texts(WinID::Activity),
              IsSupersetOf({"Boar hunt", "4/10", "20/50", "70/100", "From level 30", "Open", "Done"}));
  EXPECT_FLOAT_EQ(Part("bar")->GetComponent<ProgressBar>()->Value(), 0.7f);
  player.Shot("activity-daily");
  // A count past the deed's number shows the number, for the deed and for its points.
  ProtoBuf::HuoYueDuUpdateNotify notice;
  ProtoBuf::HuoYueDuInfo& entry = notice.huoYueDuInfo().Emplace();
  entry.set_type(kHunt);
  entry.set_process(12);
  notice.set_huoYueDu(100);
  server.Push(notice);
  EXPECT_THAT(player.Texts(WinID::Activity), IsSupersetOf({"10/10", "50/50", "100/100"}));
  EXPECT_FLOAT_EQ(Part("bar")->GetComponent<ProgressBar>()->Value(), 1.0f);
  // The day's reply alone, which changes no row's state, shows its points too.
  ProtoBuf::GCHuoYueDuInfoRsp info;
  for (const auto& [row, count] : {std::pair{kHunt, 12u}, std::pair{kErrands, 5u}}) {
    ProtoBuf::HuoYueDuInfo& kept = info.huoYueDuInfo().Emplace();
    kept.set_type(row);
    kept.set_process(count);
  }
  info.set_huoYueDu(55);
  heard->types.Clear();
  server.Push(info);
  EXPECT_THAT(heard->types, ElementsAre(Type::DailyActivity));
  EXPECT_THAT(player.Texts(WinID::Activity), Contains("55/100"));

  OpenTab(static_cast<int>(ActivityUI::ModuleType::Time));
  EXPECT_THAT(player.Texts(WinID::Activity),
              IsSupersetOf({"Noon Watch", "In progress", "Lantern Parade", "12:30", "Over for today"}));
  player.Shot("activity-timed");

  // Each day lists its activities by starting time, with the hours they run; the later ones lie below the fold.
  player.Tap("Calendar");
  EXPECT_THAT(player.Texts(WinID::Activity), IsSupersetOf({"Monday", "Sunday", "Noon Watch", "11:45-12:45"}));
  player.Shot("activity-calendar");
}

TEST_F(Activities, EachRowShowsItsTitleOrItsCycleAndItsRewardsByName) {
  OpenTab(ActivityParam::kDailyPage);
  // The hunt comes back daily, the delving weekly, and the errands carry a title of their own.
  EXPECT_THAT(player.Texts(WinID::Activity), IsSupersetOf({"Weekly", "Town", "Potion", "Mana", "Gold"}));
  const auto shows = [&](std::string_view row, std::string_view part) {
    const auto cell = player.Find(row);
    return cell && cell->FindChild(part)->IsActiveSelf();
  };
  EXPECT_TRUE(shows("item_650201101", "EveryDay"));
  EXPECT_FALSE(shows("item_650201101", "RowTitle"));
  EXPECT_TRUE(shows("item_650201102", "RowTitle"));
  EXPECT_FALSE(shows("item_650201102", "EveryDay"));
  EXPECT_TRUE(shows("item_650201103", "EveryWeek"));

  // Each row's marks: new while open and not done, the corner while it has one, a reward icon for each reward, and
  // the level in place of the daily marks while the level is not reached.
  const auto icons = [&](std::string_view row) {
    return player.Find(row)
        ->Children()
        .Where([](const Ref<Node>& child) { return child->Name() == "rewardObjs" && child->IsActiveSelf(); })
        .Count();
  };
  struct Case {
    const char* row;
    bool isNew;
    bool corner;
    int rewards;
    bool daily;
  };
  for (const Case& c : {Case{"item_650201101", true, true, 1, true}, Case{"item_650201102", true, false, 2, true},
                        Case{"item_650201103", false, false, 0, false}}) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(shows(c.row, "newObj"), c.isNew);
    EXPECT_EQ(shows(c.row, "dailyObj/spriteObj"), c.corner);
    EXPECT_EQ(icons(c.row), c.rewards);
    EXPECT_EQ(shows(c.row, "dailyObj"), c.daily);
    EXPECT_EQ(shows(c.row, "openLevelObj"), !c.daily);
    EXPECT_FALSE(shows(c.row, "timingObj"));
  }
  // Done, the errands lose their new mark and say so.
  ASSERT_EQ(Gm("deed", {std::to_string(kErrands), "5"}), 0u);
  EXPECT_FALSE(shows("item_650201102", "newObj"));
  EXPECT_TRUE(shows("item_650201102", "dailyObj/overObj"));
  EXPECT_FALSE(shows("item_650201102", "dailyObj/normalObj"));
}

// A row's link that is followed while a guide runs also stops the walk the player was on; without a guide the walk
// goes on.
TEST_F(Activities, UnderAGuideAFollowedLinkStopsTheWalk) {
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  ASSERT_TRUE(hero);
  for (const bool guided : {false, true}) {
    SCOPED_TRACE(guided ? "guided" : "alone");
    OpenTab(ActivityParam::kDailyPage);
    ASSERT_TRUE(MapFindCross::Inst().StartNpc(kEdda, 0, 0));
    ASSERT_TRUE(ActorMoveMgr::Inst().GetMove(hero));
    NewGuideManager::Instance().IsRun = guided;
    player.Tap("Errands").Tap("linkBtn");
    NewGuideManager::Instance().IsRun = false;
    EXPECT_TRUE(player.Shows(WinID::Package));
    EXPECT_EQ(static_cast<bool>(ActorMoveMgr::Inst().GetMove(hero)), !guided);
    player.Close(WinID::Package);
  }
}

TEST_F(Activities, AForcibleGuideHoldsTheRowsAtTheTop) {
  NewGuideManager& guide = NewGuideManager::Instance();
  guide.IsRun = true;
  guide.IsForcible = true;
  OpenTab(ActivityParam::kDailyPage);
  const auto rows = player.Find("DailyPanel")->GetComponentInChildren<sp2dUIGridView>(Inactive::Include);
  ASSERT_TRUE(rows);
  EXPECT_FALSE(rows->allowTouchScrolling);
  guide.IsForcible = false;
  player.Window<ActivityUI>(WinID::Activity)->Lock();
  EXPECT_TRUE(rows->allowTouchScrolling);
  guide.IsRun = false;
}

TEST_F(Activities, TheBannerShowsTheEventItIsToldOfAndNothingElse) {
  const auto banner =
      player.Window<MainUI>(WinID::Main)->GetNode()->GetComponentInChildren<ActivityMainUI>(Inactive::Include);
  ASSERT_TRUE(banner);
  banner->GetNode()->SetActive(true);
  const auto news = New<ActivityMgr::ActivityRetnObj>();
  news->type = ActivityMgr::ActivityRetnType::ActivityOpen;
  news->obj = New<int>(5);  // not a banner's: the template's text stays
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, news);
  EXPECT_TRUE(player.Sees("Events"));

  const auto shown = New<ActivityMainParam>();
  shown->name = "Lantern Parade";
  shown->time = 90;
  news->obj = shown;
  news->type = ActivityMgr::ActivityRetnType::DailyActivity;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, news);
  EXPECT_FALSE(player.Sees("Lantern Parade"));
  news->type = ActivityMgr::ActivityRetnType::ActivityOpen;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, news);
  EXPECT_TRUE(player.Sees("Lantern Parade"));

  // Its buttons ask for the hunt's news and open the plague's window.
  server.ForgetRequests();
  player.Tap("Hunt");
  server.Expect<ProtoBuf::ActivitySonOfKillingInfoReq>();
  server.Settle();
  player.Close(WinID::KillingActivity);
  player.Tap("BannerPlague");
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::PlagueActivity));
}

TEST_F(Activities, TheInstanceLauncherOpensTheSingleActivityGroupsInItsPlace) {
  const Ref<Node> place = Node::Create("Launcher");
  const Ref<Node> spot = Node::Create("Spot");
  spot->SetParent(place);
  place->SetActive(false);
  const Ref<ActivityInstanceUI> launcher = place->AddComponent<ActivityInstanceUI>();
  launcher->instanceGroupPos = spot;
  place->SetActive(true);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::InstanceGroup));
  // The window stands in the launcher's place.
  EXPECT_TRUE(UIMgr::Inst().GetWin(WinID::InstanceGroup)->GetNode()->IsWithin(spot));
}

TEST_F(Activities, TheInstanceTeamAndBossTabsShowTheirPanels) {
  OpenTab(static_cast<int>(ActivityUI::ModuleType::TeamInstance));
  EXPECT_THAT(player.Texts(WinID::Activity),
              IsSupersetOf({"Normal", "Hard", "2/2", ">=2", "Mill Rat King", "Miller's Ghost",
                            "Rats have taken the mill's cellar; clear it with a friend or two."}));
  EXPECT_THAT(player.Texts(WinID::Activity), Not(Contains("Dream")));  // two instances: no third difficulty
  player.Shot("activity-team");
  // Alone, the player is told that the instance needs a team, and nothing is asked.
  player.Tap("Enter");
  EXPECT_THAT(player.Alert(), HasSubstr("too small"));
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_DUPLICATE_ENTER), 0);

  player.Tap("Bosses");
  EXPECT_THAT(player.Texts(WinID::Activity), IsSupersetOf({"Old Tusk", "Level 5 and up", "Grey Howler"}));
  player.Shot("activity-bosses");

  player.Tap("Instances");
  EXPECT_THAT(player.Texts(WinID::Activity), Contains("Boarwood Barrow"));
  EXPECT_FALSE(GeneralActivityMgr::Inst().hasNewInstance());
  // The cards and the chosen card's panel start below the tab row.
  ASSERT_TRUE(player.Find("GuideList"));
  for (const char* part : {"GuideList", "GuideDetailBack"}) {
    for (const char* tab : {"Daily", "Timed", "Instances"}) {
      if (const Ref<Node> shown = player.Find(part)) EXPECT_FALSE(LiesOver(*shown, *player.Find(tab))) << part << tab;
    }
  }
  player.Shot("activity-instances");
  // Until a card is chosen, the panel's place says how to choose one.
  constexpr const char* kHint = "Choose an instance on the left to see the way to it.";
  EXPECT_TRUE(player.Sees(kHint));
  player.Tap("Boarwood Barrow");
  EXPECT_TRUE(player.Find("GuideDetail"));
  EXPECT_FALSE(player.Sees(kHint));
}

TEST_F(Activities, TheWorldBossMarkerGoesOnlyWhenTheBossActivityCloses) {
  UIMapMgr& maps = UIMapMgr::Inst();
  maps.AddBoss(static_cast<int>(enumActivityDaily::WorldBoss), 100001, Vec3(10, 0, 10));
  server.Push(State(kParade, 0, 60));
  server.Push(State(static_cast<uint32_t>(enumActivityDaily::WorldBoss), 1, 60));
  EXPECT_TRUE(maps.BossLib().GetItemById(static_cast<int>(enumActivityDaily::WorldBoss)));
  server.Push(State(static_cast<uint32_t>(enumActivityDaily::WorldBoss), 0, 60));
  EXPECT_FALSE(maps.BossLib().GetItemById(static_cast<int>(enumActivityDaily::WorldBoss)));
}

TEST_F(Activities, ANewLoginRaisesEveryBadgeAndTheWindowLowersThemTabByTab) {
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  day.SetIsNew(true);
  day.SetHasNewInstance(false);
  EXPECT_FALSE(day.IsNew());
  day.Clear();
  EXPECT_TRUE(day.newOpen());
  EXPECT_TRUE(day.newGift());
  EXPECT_TRUE(day.hasNewInstance());
  OpenTab(ActivityParam::kDailyPage);
  EXPECT_FALSE(day.newGift());
  EXPECT_TRUE(day.newOpen());
  player.Tap("Timed");
  EXPECT_FALSE(day.newOpen());
  EXPECT_TRUE(day.IsNew());
  player.Tap("Instances");
  EXPECT_FALSE(day.IsNew());
  // Another tab hides the instances again.
  player.Tap("Daily");
  EXPECT_THAT(player.Texts(WinID::Activity), Not(Contains("Boarwood Barrow")));
}

TEST_F(Activities, TheTimedTabsRedPointFollowsANewOpening) {
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  day.SetNewOpen(false);
  OpenTab(ActivityParam::kDailyPage);
  const auto badge = [&] {
    const Ref<Node> node = player.Find("TimedBadge");
    return node && node->IsActiveInHierarchy();
  };
  EXPECT_FALSE(badge());
  day.SetNewOpen(true);
  EXPECT_TRUE(badge());
}

TEST_F(Activities, ATimedRowOfNoActivityIsNeverInTimeAndIsLogged) {
  const auto row = New<GeneralActivityActivityInfoItem>();
  row->InitConfig(ConfigMgr::Inst().HuoyueduActive.Put({.id = 949701, .name = "Lost", .type = 1, .args = "949799"}));
  EXPECT_FALSE(row->isInTime());
  EXPECT_FALSE(row->activity());
  EXPECT_TRUE(Logged("the timed activity 949701 names the activity \"949799\", which is in no row"));
}

TEST_F(Activities, AStartThatIsNoTimeOfDayIsLoggedAndTheOthersStillCount) {
  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 949301,
                                       .activeName = "Muddled",
                                       .openCycle = "1,2,3,4,5,6,7",
                                       .openTime = "soon|12:40",
                                       .openingTime = 10});
  ConfigMgr::Inst().HuoyueduActive.Put(
      {.id = 949302, .name = "Muddled", .type = 1, .args = "949301", .number = 1, .SingleNumber = 1, .minLv = 1});
  // A new reading keeps the items that windows hold, the rows in the table's order and each box at its index.
  const auto hunt = GeneralActivityMgr::Inst().ActivityDataLib()->GetItemByID(kHunt);
  const auto box = GeneralActivityMgr::Inst().BoxDataLib()->GetItemAtIndex(1);
  GeneralActivityMgr::Inst().ReadGeneralActivityConfig();
  EXPECT_EQ(GeneralActivityMgr::Inst().ActivityDataLib()->GetItemByID(kHunt), hunt);
  EXPECT_EQ(GeneralActivityMgr::Inst().ActivityDataLib()->mList.Last()->id, 949302);
  EXPECT_EQ(GeneralActivityMgr::Inst().BoxDataLib()->GetItemAtIndex(1), box);
  EXPECT_EQ(GeneralActivityMgr::Inst().BoxDataLib()->GetItemById(650202002), box);
  EXPECT_EQ(GeneralActivityMgr::Inst().BoxDataLib()->GetItemCount(), 4);
  const auto row = GeneralActivityMgr::Inst().ActivityDataLib()->GetItemByID(949302);
  ASSERT_TRUE(row);
  const auto next = row->nearOpenTime();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->ToString("HH:mm"), "12:40");
  EXPECT_TRUE(Logged("\"soon\", which is no time of day"));
}

TEST_F(Activities, AnEventClosedEarlyIsOverForTodayAndAnOlderClosingIsNot) {
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  EXPECT_FALSE(day.isFinish(kNoonWatch));
  const auto closing = [](int activity, uint64_t when) {
    ProtoBuf::ForwardFinishAct notice;
    ProtoBuf::ActForwardProto& entry = notice.mutable_info().forward_lst().Emplace();
    entry.set_actid(static_cast<uint32_t>(activity));
    entry.set_state(1);
    entry.set_forward_time(when);
    return notice;
  };
  // The open timed tab shows the watch over as soon as the closing comes.
  OpenTab(static_cast<int>(ActivityUI::ModuleType::Time));
  EXPECT_THAT(player.Texts(WinID::Activity), Contains("In progress"));
  const auto over = [&] { return std::ranges::count(player.Texts(WinID::Activity), std::string("Over for today")); };
  const auto overBefore = over();
  server.Push(closing(kNoonWatch, ServerClock::CurTime()));
  EXPECT_TRUE(day.isFinish(kNoonWatch));
  EXPECT_THAT(player.Texts(WinID::Activity), Not(Contains("In progress")));
  EXPECT_EQ(over(), overBefore + 1) << "the watch's row says it is over";
  // Another activity's closing of yesterday leaves the watch's alone, and counts for nothing today.
  server.Push(closing(kParade, ServerClock::CurTime() - 24 * 3600));
  EXPECT_TRUE(day.isFinish(kNoonWatch));
  EXPECT_FALSE(day.isFinish(kParade));
  // A notice without its list changes nothing.
  server.Push(ProtoBuf::ForwardFinishAct());
  EXPECT_TRUE(day.isFinish(kNoonWatch));

  // A new login, or the module's reset, forgets the closings.
  day.Clear();
  EXPECT_FALSE(day.isFinish(kNoonWatch));
  server.Push(closing(kNoonWatch, ServerClock::CurTime()));
  ASSERT_TRUE(day.isFinish(kNoonWatch));
  day.Reset();
  EXPECT_FALSE(day.isFinish(kNoonWatch));
}

TEST_F(Activities, TheWindowAndItsCalendarFitASmallScreen) {
  const OffScreen small(854, 480);
  OpenTab(ActivityParam::kDailyPage);
  Photograph("activity-daily-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  const auto param = New<ActivityParam>();
  param->m_Type = ActivityParam::kDailyPage;
  param->isShowCalendar = true;
  player.Close(WinID::Activity).Open(WinID::Activity, param);
  EXPECT_TRUE(player.Window<ActivityUI>(WinID::Activity)
                  ->GetNode()
                  ->GetComponentInChildren<ActivityCalendarUI>(Inactive::Include)
                  ->GetNode()
                  ->IsActiveSelf());
  Photograph("activity-calendar-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

// New points, or a box claimed, fill the rows in again where the player had scrolled them.
TEST_F(Activities, NewPointsOrAClaimedBoxLeaveTheDailyListWhereItWasScrolled) {
  for (int id = 949420; id < 949430; ++id) {
    ConfigMgr::Inst().HuoyueduActive.Put({.id = id,
                                          .name = "Extra deed",
                                          .type = 2,
                                          .sort = id % 100,
                                          .number = 1,
                                          .SingleNumber = 1,
                                          .minLv = 1,
                                          .maxLv = 60,
                                          .activePic = "errands"});
  }
  GeneralActivityMgr::Inst().ReadGeneralActivityConfig();
  OpenTab(ActivityParam::kDailyPage);
  const Ref<sp2dUIGridView> view = Part("DailyPanel")->GetComponentInChildren<sp2dUIGridView>();
  ASSERT_TRUE(view);
  ASSERT_GT(view->ScrollRange(), 0) << "the list is longer than its box";
  view->SetValue(1);
  RunFrames(1);

  ProtoBuf::HuoYueDuUpdateNotify points;
  points.set_huoYueDu(10);
  server.Push(points);
  player.Settle();
  EXPECT_NEAR(view->Value(), 1, 0.01f) << "after new points";
  GeneralActivityMgr::Inst().ActivityRewardRsp({});
  RunFrames(1);
  EXPECT_NEAR(view->Value(), 1, 0.01f) << "after a box was claimed";
}

// A long list scrolls: its last row shown is never drawn under the boxes of the points bar.
TEST_F(Activities, TheRowsEndAboveTheBoxesOfThePointsBar) {
  OpenTab(ActivityParam::kDailyPage);
  const Ref<ClipArea> rows = Part("DailyPanel")->GetComponentInChildren<ClipArea>();
  ASSERT_TRUE(rows);
  const List<Ref<Graphic>> boxes = Part("Boxes")->GetComponentsInChildren<Graphic>(Inactive::Skip);
  ASSERT_FALSE(boxes.IsEmpty());
  for (const auto& box : boxes) EXPECT_LT(box->WorldBounds().Max().y, rows->WorldBounds().Min().y);
}

// The tips of each row: the levels it is for, and a button that says where its link leads, greyed while the level is
// not reached.
TEST_F(Activities, TheTipsTellTheLevelsAndTheButtonSaysWhereTheRowLeads) {
  ConfigMgr& config = ConfigMgr::Inst();
  config.LinkLink.Put({.id = 540110038, .functionType = 1, .functionParameter = "134"});
  const auto deed = [&](int id, const char* name, int minLv, int maxLv, int link) {
    config.HuoyueduActive.Put({.id = id,
                               .name = name,
                               .type = 2,
                               .sort = id % 100,
                               .number = 1,
                               .SingleNumber = 1,
                               .minLv = minLv,
                               .maxLv = maxLv,
                               .activePic = "errands",
                               .link = link});
  };
  deed(949410, "Ward duty", 30, 40, 540140002);
  deed(949411, "Muster call", 1, 60, 540110038);
  deed(949412, "Lost errand", 1, 60, 949999);
  deed(949413, "Dawn drill", 1, 1, 540140002);  // for the player's own level and no other
  GeneralActivityMgr::Inst().ReadGeneralActivityConfig();
  OpenTab(ActivityParam::kDailyPage);

  struct Case {
    const char* row;
    const char* levels;
    const char* caption;
    bool pressable;
  };
  for (const Case& c :
       {Case{"Errands", "From level 1", "Open", true}, Case{"Boar hunt", "From level 1", "Go", true},
        Case{"Muster call", "From level 1", "Join", true}, Case{"Lost errand", "From level 1", "", true},
        Case{"Dawn drill", "Levels 1 to 1", "Open", true},
        Case{"Deep delving", "From level 30", "From level 30", false},
        Case{"Ward duty", "Levels 30 to 40", "Levels 30 to 40", false}}) {
    SCOPED_TRACE(c.row);
    // The window opened on a row shows that row's tips.
    const auto row = GeneralActivityMgr::Inst().ActivityDataLib()->mList.Find(
        [&](const auto& item) { return item->config->name == c.row; });
    OpenTab(ActivityParam::kDailyPage, row->id);
    EXPECT_EQ(Tip("nameObj"), c.row);
    EXPECT_EQ(Tip("lvObj"), c.levels);
    EXPECT_EQ(Tip("btn_Text"), c.caption);
    EXPECT_EQ(player.CanTap("linkBtn"), c.pressable);
  }
  EXPECT_TRUE(Logged("Dont has link id = 949999 huoyuduid = 949412"));
  EXPECT_FALSE(Part("Tips")->FindInTree("timeObj")->IsActiveSelf());  // a deed keeps no hours
  EXPECT_EQ(Tip("scoreObj"), "0");
  EXPECT_THAT(player.Texts(WinID::Activity), Contains("No points"));  // deeds worth no points

  // A deed without an activity follows its link at once: the pack opens, and the activity window gives way to it.
  player.Tap("Errands").Tap("linkBtn");
  EXPECT_TRUE(player.Shows(WinID::Package));
  EXPECT_FALSE(player.Shows(WinID::Activity));
}

TEST_F(Activities, TheTipsButtonGoesOnlyToAnEventThatRunsOrIsStillToCome) {
  OpenTab(static_cast<int>(ActivityUI::ModuleType::Time));
  const auto press = [&](const char* row) {
    player.Tap(row).Tap("linkBtn");
    server.Settle();
  };
  // The dawn's muster is over for today: the player is told, and stays.
  press("Dawn Muster");
  EXPECT_THAT(player.Alert(), HasSubstr("The circle sleeps until its hour comes."));
  EXPECT_TRUE(player.Shows(WinID::Activity));
  EXPECT_EQ(Tip("timeObj"), "Every day  06:00-06:30");

  // The parade is still to come: the player is asked first, and only Go leaves.
  press("Lantern Parade");
  EXPECT_THAT(player.Alert(), HasSubstr("Leave for the event now?"));
  player.Tap("Cancel");
  EXPECT_TRUE(player.Shows(WinID::Activity));
  press("Lantern Parade");
  player.Tap("Go");
  EXPECT_FALSE(player.Shows(WinID::Activity));

  // The watch runs now, and its link is followed at once; once the server has closed it early, it is over.
  OpenTab(static_cast<int>(ActivityUI::ModuleType::Time));
  ProtoBuf::ForwardFinishAct notice;
  ProtoBuf::ActForwardProto& entry = notice.mutable_info().forward_lst().Emplace();
  entry.set_actid(kNoonWatch);
  entry.set_state(1);
  entry.set_forward_time(ServerClock::CurTime());
  server.Push(notice);
  press("Noon Watch");
  EXPECT_THAT(player.Alert(), HasSubstr("The circle sleeps until its hour comes."));
  EXPECT_TRUE(player.Shows(WinID::Activity));
  entry.set_state(0);  // the same entry told again, now as not closed
  server.Push(notice);
  EXPECT_FALSE(GeneralActivityMgr::Inst().isFinish(kNoonWatch));
  press("Noon Watch");
  EXPECT_FALSE(player.Shows(WinID::Activity));

  // The bell rings tonight; with a link that stays on this screen (opening the pack) it is followed without asking.
  player.Close(WinID::Activity);
  auto bell = *ConfigMgr::GetHuoyueduActiveCfg(kBell);
  bell.link = kOpenPackLink;
  ConfigMgr::Inst().HuoyueduActive.Put(bell);
  GeneralActivityMgr::Inst().ReadGeneralActivityConfig();
  OpenTab(static_cast<int>(ActivityUI::ModuleType::Time));
  press("Evening Bell");
  EXPECT_THAT(player.Alert(), Not(HasSubstr("Leave for the event now?")));
  EXPECT_TRUE(player.Shows(WinID::Package));
}

TEST_F(Activities, TheDaysPointsAndClaimsOutlastANewLogin) {
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  ASSERT_EQ(Gm("deed", {std::to_string(kHunt), "4"}), 0u);
  ASSERT_EQ(Gm("deed", {std::to_string(kErrands), "5"}), 0u);
  day.RequestRewardInfo(0);
  server.Settle();
  ASSERT_TRUE(day.IsRewradRecvd(0));
  // A box taken is refused the second time, and stays taken.
  day.RequestRewardInfo(0);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("That box is already open."));
  EXPECT_TRUE(day.IsRewradRecvd(0));

  day.SetIsNew(false);
  day.SetHasNewInstance(false);
  EnterAgainAs(Role());
  EXPECT_EQ(day.huoYuedu, 70u);
  EXPECT_TRUE(day.IsRewradRecvd(0));
  EXPECT_FALSE(day.IsRewradRecvd(1));
  ASSERT_TRUE(day.GetHuoYueDuInfo(kHunt));
  EXPECT_EQ(day.GetHuoYueDuInfo(kHunt)->process(), 4u);
  EXPECT_FALSE(day.GetHuoYueDuInfo(kHunt)->is_finish());
  EXPECT_TRUE(day.GetHuoYueDuInfo(kErrands)->is_finish());
  // Every badge is up again for the new login.
  EXPECT_TRUE(day.newOpen());
  EXPECT_TRUE(day.newGift());
  EXPECT_TRUE(day.hasNewInstance());
  OpenTab(ActivityParam::kDailyPage);
  EXPECT_THAT(player.Texts(WinID::Activity), IsSupersetOf({"4/10", "5/5", "70/100"}));
}

TEST_F(Activities, AWeeksStartMovesTheCalendarsDayAndTheTimedList) {
  Clock::Simulate(DateTime(2024, 5, 19, 23, 59, 55));  // a Sunday
  RunSeconds(1);
  OpenTab(static_cast<int>(ActivityUI::ModuleType::Time));
  EXPECT_THAT(player.Texts(WinID::Activity), Not(Contains("Evening Bell")));
  const auto& week = GeneralActivityMgr::Inst().WeekDataLib();
  EXPECT_TRUE(week->GetItemByType(WeekType::Sunday)->isToday());

  // Past midnight the open window shows Monday's events.
  Clock::Simulate(DateTime(2024, 5, 20, 0, 0, 1));
  RunSeconds(2);
  EXPECT_THAT(player.Texts(WinID::Activity), Contains("Evening Bell"));
  const auto& monday = GeneralActivityMgr::Inst().WeekDataLib();
  EXPECT_TRUE(monday->GetItemByType(WeekType::Monday)->isToday());
  EXPECT_FALSE(monday->GetItemByType(WeekType::Sunday)->isToday());
}

// Today's column has its title in the title colour and its slots in the day's colours; the slot that runs is marked.
TEST_F(Activities, TheCalendarMarksTodayAndTheSlotThatRuns) {
  OpenTab(ActivityParam::kDailyPage);
  player.Tap("Calendar");
  const Ref<Node> window = player.Window<ActivityUI>(WinID::Activity)->GetNode();
  List<std::string> titles;
  for (const auto& column : window->GetComponentsInChildren<ActivityWeekItemUI>()) {
    titles.Add(column->GetNode()->RequireChild("titleObj")->GetComponent<sp2dUILabel>()->GetText());
  }
  EXPECT_THAT(titles, Contains(UIUtility::setTextColor("Wednesday", TextType::LittleTitle)));
  EXPECT_THAT(titles, Contains(UIUtility::setTextColor("Tuesday", TextType::WhiteContent)));
  // By name as it is drawn: the look of each of its slots, marked and running.
  std::map<std::string, List<std::pair<bool, bool>>> slots;
  for (const auto& slot : window->GetComponentsInChildren<ActivityCalendarItemUI>()) {
    const Ref<Node> node = slot->GetNode();
    const std::string name = node->RequireChild("sName")->GetComponent<sp2dUILabel>()->GetText();
    const std::string hours = node->RequireChild("time")->GetComponent<sp2dUILabel>()->GetText();
    slots[name + " " + hours].Add(
        {node->RequireChild("select")->IsActiveSelf(), node->RequireChild("select2")->IsActiveSelf()});
  }
  const auto look = [](const char* name, const char* hours, bool today) {
    return UIUtility::setTextColor(name, today ? TextType::Normal : TextType::Gray) + " " +
           UIUtility::setTextColor(hours, today ? TextType::WhiteContent : TextType::Gray);
  };
  using Marks = std::pair<bool, bool>;
  EXPECT_THAT(slots[look("Noon Watch", "11:45-12:45", true)], ElementsAre(Marks{true, true}));
  EXPECT_THAT(slots[look("Dawn Muster", "06:00-06:30", true)], ElementsAre(Marks{true, false}));
  EXPECT_THAT(slots[look("Noon Watch", "11:45-12:45", false)],
              ElementsAre(Marks{false, false}, Marks{false, false}, Marks{false, false}, Marks{false, false},
                          Marks{false, false}, Marks{false, false}));

  // The calendar's close button hides it and leaves the window.
  const Ref<Node> calendar = window->GetComponentInChildren<ActivityCalendarUI>(Inactive::Include)->GetNode();
  player.Tap(calendar->FindInTree("Close"));
  EXPECT_FALSE(calendar->IsActiveSelf());
  EXPECT_TRUE(player.Shows(WinID::Activity));
}

TEST_F(Activities, TheTeamTabShowsABossFindsATeamAndSetsItsTarget) {
  OpenTab(static_cast<int>(ActivityUI::ModuleType::TeamInstance));
  // A boss of the list is shown in the boss view, by its own id.
  player.Tap("Miller's Ghost");
  ASSERT_TRUE(player.Shows(WinID::BossUI));
  EXPECT_TRUE(player.Sees("He still turns the stones at night."));
  // The view sits inside the team tab, not over the whole interface.
  const Ref<Node> page = player.Window<IWin>(WinID::Activity)->GetNode();
  Ref<Node> above = player.Window<IWin>(WinID::BossUI)->GetNode()->Parent();
  while (above && above != page) above = above->Parent();
  EXPECT_TRUE(above) << "the boss view hangs outside the activity window";
  player.Close(WinID::BossUI);

  // The harder instance: its own mark, entries, bosses and rewards.
  player.Tap("Hard");
  EXPECT_TRUE(Part("hard")->IsActiveSelf());
  EXPECT_FALSE(Part("normal")->IsActiveSelf());
  EXPECT_THAT(player.Texts(WinID::Activity),
              IsSupersetOf({"1/1", "Mill Rat King", "Below the cellar the king of the rats waits."}));
  // The one entry left is not shown as few: the count turns red only once none is left.
  EXPECT_EQ(Part("TeamInstance")->FindInTree("count")->GetComponent<sp2dUILabel>()->GetText(), "1/1");
  EXPECT_THAT(player.Texts(WinID::Activity), Not(Contains("Miller's Ghost")));

  // Alone, the player looks for a team of the instance's kind.
  player.Tap("Find a team");
  EXPECT_TRUE(player.Shows(WinID::FindTeam));
  EXPECT_FALSE(player.Shows(WinID::CreateTeam));
  const auto chosen = player.Find("Find")->GetComponent<BindFindTeamData>()->Chosen();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->TeamObjectID(), 350100015);  // the instance's own target
  player.Close(WinID::FindTeam);
}

// The team tab offers a difficulty for each instance of the team group: Hard for a second, Dream for a third.
TEST_F(Activities, TheTeamTabOffersADifficultyForEachInstanceOfItsGroup) {
  auto& rows = ConfigMgr::Inst().DuplicateDuplicate;
  const auto offered = [&](int instances) {
    OpenTab(static_cast<int>(ActivityUI::ModuleType::TeamInstance));
    const Ref<Node> page = Part("TeamInstance");
    EXPECT_EQ(page->FindInTree("toggle1")->IsActiveSelf(), instances > 1) << instances;
    EXPECT_EQ(page->FindInTree("toggle2")->IsActiveSelf(), instances > 2) << instances;
    player.Close(WinID::Activity);
  };
  auto third = *ConfigMgr::GetDuplicateDuplicateCfg(kDeeperMill);
  third.duplicateID = kDeeperMill + 1;
  rows.Put(third);
  offered(3);
  // Both harder ones moved to another group, and a row more so that the group is read afresh.
  for (const int id : {kDeeperMill, kDeeperMill + 1, kDeeperMill + 2}) {
    auto row = *ConfigMgr::GetDuplicateDuplicateCfg(kDeeperMill);
    row.duplicateID = id;
    row.groupID = 0;
    rows.Put(row);
  }
  offered(1);
}

TEST_F(Activities, ALeaderSetsHisTeamsTargetAndATeamLargeEnoughIsLetOn) {
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  Await("the team", [] { return UITeamMgr::Inst().isHaveTeam; });
  auto mill = *ConfigMgr::GetDuplicateDuplicateCfg(150271001);
  mill.playerAmountLowerLimit = 1;
  mill.TeamObjectID = 350100012;  // the hard fort, from level 30
  ConfigMgr::Inst().DuplicateDuplicate.Put(mill);
  // The team window was last left on its applicants' page.
  const auto applicants = New<CreateTeamIwinParam>();
  applicants->m_Type = 2;
  player.Open(WinID::CreateTeam, applicants).Close(WinID::CreateTeam);
  OpenTab(static_cast<int>(ActivityUI::ModuleType::TeamInstance));
  server.ForgetRequests();
  player.Tap("Find a team");
  const auto setting = server.Expect<ProtoBuf::CWTeamSettingReq>();
  EXPECT_EQ(setting.minLv(), 30u);
  EXPECT_EQ(setting.maxLv(), 100u);
  EXPECT_EQ(setting.teamObject(), 350100012u);
  EXPECT_TRUE(player.Shows(WinID::CreateTeam));
  EXPECT_TRUE(player.CanTap("Set target"));  // on the team's own page
  player.Close(WinID::CreateTeam);

  // A team as large as the instance asks for is let on to the instance's own entry.
  player.Tap("Enter");
  EXPECT_THAT(player.Alert(), Not(HasSubstr("too small")));
}

TEST_F(Activities, TheWindowOpensOnTheDailyTabAndARowAskedForShowsOnlyOnce) {
  server.ForgetRequests();
  player.Open(WinID::Activity);
  server.Expect<ProtoBuf::GetMBInfoReq>();  // the bosses' tab is kept up to date from the opening on
  server.Settle();
  const auto window = player.Window<ActivityUI>(WinID::Activity);
  EXPECT_EQ(window->CurrentModuleType(), ActivityUI::ModuleType::Daily);
  EXPECT_EQ(window->GetNode()->GetComponentInChildren<ToggleGroup>()->SelectedIndex(), 0);
  EXPECT_THAT(player.Texts(WinID::Activity), Contains("Boar hunt"));
  EXPECT_FALSE(Part("Tips")->IsActiveSelf());
  player.Close(WinID::Activity);

  // Opened on a row of the timed tab: its tab is chosen and the row's tips show, for that opening only.
  OpenTab(static_cast<int>(ActivityUI::ModuleType::Time), 650201002);
  EXPECT_EQ(
      player.Window<ActivityUI>(WinID::Activity)->GetNode()->GetComponentInChildren<ToggleGroup>()->SelectedIndex(), 1);
  EXPECT_TRUE(Part("Tips")->IsActiveSelf());
  EXPECT_EQ(Tip("nameObj"), "Lantern Parade");
  player.Tap("Daily").Tap("Timed");
  EXPECT_FALSE(Part("Tips")->IsActiveSelf());

  // The close button closes the window.
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::Activity));
}

// Back on top of the windows, the daily and timed tabs lower their badge and show their lists anew; the others do not.
TEST_F(Activities, TheWindowBackOnTopRefreshesOnlyTheListTabs) {
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  struct Case {
    ActivityUI::ModuleType tab;
    bool giftLowered;
    bool openLowered;
    bool refreshed;
  };
  for (const Case& c :
       {Case{ActivityUI::ModuleType::Daily, true, false, true}, Case{ActivityUI::ModuleType::Time, false, true, true},
        Case{ActivityUI::ModuleType::TeamInstance, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    OpenTab(static_cast<int>(c.tab));
    day.SetNewGift(true);
    day.SetNewOpen(true);
    // A deed done while the pack covers the window is shown once the window is back.
    player.Open(WinID::Package);
    day.huoYuedu = 33;
    player.Close(WinID::Package);
    ASSERT_TRUE(player.Shows(WinID::Activity));
    EXPECT_EQ(!day.newGift(), c.giftLowered);
    EXPECT_EQ(!day.newOpen(), c.openLowered);
    if (c.tab != ActivityUI::ModuleType::TeamInstance) {
      const auto texts = player.Texts(WinID::Activity);
      const auto shown = [&](const char* text) { return std::ranges::find(texts, text) != texts.end(); };
      EXPECT_EQ(shown("33/100"), c.refreshed);
      // Each tab its own list.
      EXPECT_EQ(shown("Boar hunt"), c.tab == ActivityUI::ModuleType::Daily);
      EXPECT_EQ(shown("Noon Watch"), c.tab == ActivityUI::ModuleType::Time);
    }
    day.huoYuedu = 0;
    player.Close(WinID::Activity);
  }
}

TEST_F(Activities, InstanceNewsReachTheirCountersAndTheQueueIsFollowed) {
  ActivityMgr& activities = ActivityMgr::Inst();
  ProtoBuf::Duplicate_UpdateExploitRsp exploit;
  exploit.set_exploit(42);
  bool mallTold = false;
  const auto mall = New<Listener>([&](const Any& obj) {
    const auto news = As<UIMallMgr::MallRetnObj>(obj);
    mallTold = news && news->m_Type == UIMallMgr::MallRetnType::upExploit;
  });
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Mall_Event, {mall.Get(), &Listener::On});
  server.Push(exploit);
  EXPECT_EQ(InstanceMgr::Inst().curExploit, 42);
  EXPECT_TRUE(mallTold);

  heard->types.Clear();
  ProtoBuf::Duplicate_NotifyCampNumRsp camps;
  camps.set_inject_num(3);
  camps.set_survive_num(5);
  server.Push(camps);
  EXPECT_EQ(activities.InjectNum, 3);
  EXPECT_EQ(activities.SurviveNum, 5);
  EXPECT_THAT(heard->types, Contains(Type::DuplicateInfo));

  // The queue: each request goes to the server, and each answer or notice moves the flag.
  activities.RequestJoinQueue();
  server.Expect<ProtoBuf::Duplicate_JoinQueueReq>();
  activities.RequestLeaveQueue();
  server.Expect<ProtoBuf::Duplicate_LeaveQueueReq>();
  heard->types.Clear();
  activities.ResponseJoinQueue({});
  EXPECT_TRUE(activities.isInQueue());
  activities.ResponseLeaveQueue({});
  EXPECT_FALSE(activities.isInQueue());
  activities.JoinQueueNotify({});
  EXPECT_TRUE(activities.isInQueue());
  EXPECT_THAT(heard->types, ElementsAre(Type::ActivityUI, Type::ActivityUI, Type::ActivityUI));

  // Leaving is asked of the server; an activity it does not know is refused with its text.
  activities.RequestLeaveActivity();
  server.Expect<ProtoBuf::LeaveActivityReq>();
  server.Settle();
  EXPECT_EQ(player.Alert(), "");
  activities.RequestEnterActivity(949999, 0);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("That is not ready yet."));

  // A reset forgets the states and the flags.
  server.Push(State(530200001, 1, 60));
  activities.isGetWorldBoss = true;
  ASSERT_TRUE(activities.IsKillingActivity);
  activities.Reset();
  EXPECT_FALSE(activities.IsKillingActivity);
  EXPECT_FALSE(activities.isGetWorldBoss);
  EXPECT_FALSE(activities.GetActivityData(kNoonWatch));
  // So does the module's end, which reports its success.
  server.Push(State(kNoonWatch, 1, 60));
  EXPECT_TRUE(activities.UnInit());
  EXPECT_FALSE(activities.GetActivityData(kNoonWatch));
}

TEST_F(Activities, TheGmVerbsCheckTheirWords) {
  heard->ids.Clear();
  EXPECT_EQ(Gm("activity", {std::to_string(kParade), "1", "90"}), 0u);
  EXPECT_THAT(heard->ids, ElementsAre(static_cast<uint32_t>(kParade)));
  EXPECT_EQ(ActivityMgr::Inst().GetActivityData(kParade)->info->leftTime(), 90u);
  EXPECT_EQ(Gm("activity", {std::to_string(kParade), "0"}), 0u);
  EXPECT_EQ(ActivityMgr::Inst().GetActivityData(kParade)->info->leftTime(), 600u);
  EXPECT_EQ(ActivityMgr::Inst().GetActivityData(kParade)->info->state(), 0u);
  // The schedule took the pushed state as told: the next tick tells nothing new of the parade.
  heard->ids.Clear();
  RunSeconds(2);
  EXPECT_FALSE(heard->ids.Contains(static_cast<uint32_t>(kParade)));
  for (const List<std::string>& words :
       {List<std::string>{"x", "1"}, List<std::string>{"530200031"}, List<std::string>{"530200031", "2"},
        List<std::string>{"530200031", "1", "soon"}}) {
    EXPECT_NE(Gm("activity", words), 0u);
  }
  EXPECT_NE(Gm("deed", {"949999"}), 0u);
  EXPECT_NE(Gm("deed", {std::to_string(kHunt), "many"}), 0u);
  EXPECT_EQ(GeneralActivityMgr::Inst().huoYuedu, 0u);
}

TEST_F(Activities, ALevelThatOpensAnInstanceRaisesItsBadge) {
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  day.SetHasNewInstance(false);
  day.LevelUp(1);
  EXPECT_FALSE(day.hasNewInstance());
  // Level 4 opens no dungeon of its own; level 5 opens the Spire's first floor.
  ASSERT_EQ(Gm("level", {"4"}), 0u);
  EXPECT_FALSE(day.hasNewInstance());
  ASSERT_EQ(Gm("level", {"5"}), 0u);
  EXPECT_TRUE(day.hasNewInstance());
}

// The parade is announced in the eight seconds from 300 seconds before its start, and opens the window in the first
// eight seconds of its run; each of its openings once. Each case is on a day of its own, a slot of its own.
TEST_F(Activities, AnEventIsAnnouncedAndOpensTheWindowOnlyInItsBands) {
  const auto tips =
      player.Window<MainUI>(WinID::Main)->GetNode()->GetComponentInChildren<ActivityShowTips>(Inactive::Include);
  ASSERT_TRUE(tips);
  struct Case {
    int minute;
    double second;
    bool announced;
    bool opened;
  };
  int day = 16;
  for (const Case& c : {Case{24, 59.5, false, false}, Case{25, 0.5, true, false}, Case{25, 7.5, true, false},
                        Case{25, 8.5, false, false}, Case{29, 59.5, false, false}, Case{30, 0.5, false, true},
                        Case{30, 7.5, false, true}, Case{30, 8.5, false, false}}) {
    SCOPED_TRACE(Format("12:{0}:{1}", c.minute, c.second));
    const DateTime moment = DateTime(2024, 5, day++, 12, c.minute, 0).AddSeconds(c.second);
    Clock::Simulate(moment);
    tips->CheckTime();
    player.Settle();
    EXPECT_EQ(player.Shows(WinID::CommonTips), c.announced);
    EXPECT_EQ(player.Shows(WinID::Activity), c.opened);
    if (c.opened) {
      EXPECT_EQ(player.Window<ActivityUI>(WinID::Activity)->CurrentModuleType(), ActivityUI::ModuleType::Time);
      EXPECT_EQ(Tip("nameObj"), "Lantern Parade");
    }
    // Each opening once: closed, the window stays closed at the next check.
    player.Close(WinID::Activity).Close(WinID::CommonTips);
    Clock::Simulate(moment);
    tips->CheckTime();
    player.Settle();
    EXPECT_FALSE(player.Shows(WinID::Activity));
    EXPECT_FALSE(player.Shows(WinID::CommonTips));
  }

  // Inside an instance other than the new role's, the parade still opens the window.
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 949801, .mapInitScript = "DuplicateScene"});
  ASSERT_TRUE(scene.IsDuplicate());
  Clock::Simulate(DateTime(2024, 5, day, 12, 30, 0).AddSeconds(0.5));
  tips->CheckTime();
  scene.mapConfig = town;
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Activity));

  // While the activities are locked to the role, nothing is announced and the lock is not told at each check.
  player.Close(WinID::Activity);
  GameData::Inst().unlockData.Remove(640140001);
  ASSERT_FALSE(Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ACTIVE_OPEN, false));
  Clock::Simulate(DateTime(2024, 5, day + 1, 12, 30, 0).AddSeconds(0.5));
  tips->CheckTime();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Activity));
  EXPECT_EQ(player.Alert(), "");
}

}  // namespace
}  // namespace kelm
