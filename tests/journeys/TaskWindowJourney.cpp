// The task window and the repeatable tasks of the town as a player meets them: the window on the tracked task, the
// acceptable tab with a task it offers itself, giving up, Hale's loop task and its paid skip, Greta's bounty board,
// Ysolde's union tasks and Corin's daily adventure; and the window and the tracker after a lost line, a map change
// and logging in again.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Taskdynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskListUI.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "features/tasks/windows/TaskUI_102_UIMgr.h"
#include "login/LogicProcessor.h"
#include "protocol/Attributes.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr uint32_t kKillBoars = 910003;
constexpr uint32_t kNotice = 970001;  // offered by the window itself (a panel chapter)
constexpr int kHale = 240150101;
constexpr int kYsolde = 240189901;
constexpr int kCorin = 240150160;
constexpr int kGreta = 240150170;
constexpr uint32_t kLoopRows[] = {950101, 950102};
constexpr int kExperience = 106;

bool Contains(const std::vector<std::string>& texts, std::string_view part) {
  return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

class TaskWindow : public LoggingIn {
 protected:
  TaskWindow() {
    Role().info.set_mapId(kTown);
    Role().info.set_posX(60);
    Role().info.set_posZ(52);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 10);
    Role().SetAttribute(PlayerAttr::P_DIAMOND, 500);
    tasks().Accept(server, kKillBoars);
    tasks().Advance(server, [](const CItemInfo& condition) { return condition.type() == 101; }, 2);
    EnterWorld();
    Await("the task list", [] { return TaskMgr::reqStatus == 2; });
    Await("the tracker", [] { return !MainTrackerMgr::Inst().resData.IsEmpty(); });
    Await("the main screen", [&] { return SceneMgr::Inst().IsLoadComplete() && player.CanTap("Quests"); });
  }

  SandboxTasks::Role& tasks() { return SandboxTasks::Of(server).roles[Role().info.playerId()]; }

  // What the window shows: its list's rows and the detail of the selected task.
  std::vector<std::string> Shown() { return player.Texts(WinID::Task); }

  void OpenFromTheTracker() {
    player.Tap("Quests");
    if (!player.Shows(WinID::Task)) player.Tap("Quests");
    ASSERT_TRUE(player.Shows(WinID::Task));
  }

  // Taps an NPC of the town and the function button of its link.
  void AskAt(int npc, std::string_view button) {
    const Ref<NPC> keeper = ActorMgr::Inst().GetNPCbyId(npc);
    ASSERT_TRUE(keeper) << npc << " stands in the town";
    keeper->Selected(true);
    Await("the keeper's window", [&] { return player.Shows(WinID::NPC) && player.CanTap(button); });
    player.Tap(button);
    player.Settle();
  }

  // A new task runs at once; this stops the player wherever that took him.
  void StopRunning() {
    PlayerAction::Reset(true);
    UIMgr::Inst().Close(WinID::NPC);
    RunSeconds(1);
    Await("the main screen",
          [&] { return IsInWorld() && SceneMgr::Inst().IsLoadComplete() && player.CanTap("Quests"); });
    PlayerAction::Reset(true);
  }

  Ptr<TaskItemData> HeldLoopTask() {
    for (const Ptr<TaskItemData>& task : TaskMgr::Inst().GetList(false, false)) {
      if (task->dynamic && std::ranges::count(kLoopRows, static_cast<uint32_t>(task->dynamic->taskID))) return task;
    }
    return nullptr;
  }

  SandboxWorld& world = SandboxWorld::Of(server);
};

JOURNEY(TaskWindow, TaskWindowOnTheTrackedTaskOffersAcceptsAndGivesUp) {
  // 1. The main screen's quest tab opens the window on the tracked task: its chapter, its target with the count.
  OpenFromTheTracker();
  const Ptr<TaskItemData> selected = player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->config->id, static_cast<int>(kKillBoars));
  EXPECT_TRUE(Contains(Shown(), "The Restless Vale")) << testing::PrintToString(Shown());
  EXPECT_TRUE(Contains(Shown(), "2/3") || Contains(Shown(), "2|sprit3"));
  EXPECT_TRUE(player.CanTap("Go"));
  player.Shot("task-window/accepted");

  // 2. The acceptable tab lists the tasks by area; the notice is offered by the window itself.
  player.Tap("Acceptable");
  // An acceptable task is listed by its chapter, with the level it asks for.
  Await("the notice", [&] { return player.CanTap("Lv 1 The Notice Board"); });
  player.Tap("Lv 1 The Notice Board");
  EXPECT_TRUE(Contains(Shown(), "The Notice Board"));
  ASSERT_TRUE(player.CanTap("Accept"));
  player.Shot("task-window/acceptable");
  server.ForgetRequests();
  player.Tap("Accept");
  EXPECT_EQ(server.Expect<CGNpcAcceptMissionReq>().missionid(), kNotice);
  Await("the notice held", [] { return TaskMgr::Inst().GetTask(static_cast<int>(kNotice)) != nullptr; });

  // 3. Giving it up asks first, in the words of its kind, and the list loses it once the server agrees.
  player.Tap("Accepted");
  if (!player.CanTap("Lv 1 The Notice Board")) player.Tap("Repeatable");
  player.Tap("Lv 1 The Notice Board");
  EXPECT_TRUE(Contains(Shown(), "Call on Rowan"));
  ASSERT_TRUE(player.CanTap("Give up"));
  player.Tap("Give up");
  EXPECT_THAT(player.Alert(), HasSubstr("Give up Call on Rowan?"));
  player.Tap("OK");
  EXPECT_EQ(server.Expect<CGAbandonMissionReq>().dynamicid(), kNotice);
  Await("the notice gone", [] { return TaskMgr::Inst().GetTask(static_cast<int>(kNotice)) == nullptr; });
  player.Settle();
  EXPECT_THAT(Shown(), testing::Not(Contains("Lv 1 The Notice Board"))) << "not on the accepted tab any more";
  player.Close(WinID::Task);
  EXPECT_TRUE(player.Sees("Kill Wild Boar at the Wallow")) << "the tracker shows its rows again";
}

// Hale gives a loop task; the window offers to skip it for diamonds and then selects the next one.
JOURNEY(TaskWindow, TaskLoopSkippedForDiamonds) {
  AskAt(kHale, "Loop tasks");
  Await("the loop task", [&] { return HeldLoopTask() != nullptr; });
  const Ptr<TaskItemData> first = HeldLoopTask();
  StopRunning();
  TaskUIMgr::ShowAppointedTask(first->dynamicId, true);
  ASSERT_TRUE(player.Shows(WinID::Task));
  EXPECT_EQ(player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData(), first);
  ASSERT_TRUE(player.CanTap("Skip")) << "a loop task cannot be given up, only skipped";
  player.Tap("Skip");
  EXPECT_THAT(player.Alert(), HasSubstr("20 diamonds"));
  EXPECT_THAT(player.Alert(), HasSubstr("Skips left this week: 3"));
  player.Shot("task-window/skip");
  player.Tap("OK");
  server.Expect<CGMissionRechargeSkipReq>();
  Await("the next loop task", [&] {
    const Ptr<TaskItemData> next = HeldLoopTask();
    return next && next != first && !TaskMgr::Inst().GetTask(first->dynamicId);
  });
  player.Settle();
  const Ptr<TaskItemData> selected = player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected, HeldLoopTask()) << "the window moves on to the next loop task";
}

// Greta's board: five cards, a free refresh, and a card taken, after which the board is asked for again.
JOURNEY(TaskWindow, TaskBountyBoardAtGreta) {
  AskAt(kGreta, "The bounty board");
  ASSERT_TRUE(player.Shows(WinID::TaskUI_102));
  player.Settle();
  const auto cards = [&] {
    std::vector<int> shown;
    for (const Ref<BountyTaskUIItem>& card :
         player.Window<TaskUI_102_UIMgr>(WinID::TaskUI_102)->GetNode()->GetComponentsInChildren<BountyTaskUIItem>()) {
      if (card->GetNode()->IsActiveInHierarchy() && card->shownTask()) shown.push_back(card->shownTask()->dynamicId);
    }
    return shown;
  };
  const std::vector<int> first = cards();
  EXPECT_EQ(first.size(), 5u);
  player.Shot("task-window/bounty-board");

  player.Tap("Refresh");
  EXPECT_EQ(server.Expect<CGRefreshBountyMissionReq>().npcId(), static_cast<uint64_t>(kGreta));
  Await("the new board", [&] { return cards() != first; });
  EXPECT_EQ(cards().size(), 5u);

  server.ForgetRequests();
  player.Tap("Accept");
  const auto take = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(take.missiontype(), 102u);
  Await("the bounty held", [&] { return TaskMgr::Inst().GetTask(static_cast<int>(take.missionid())) != nullptr; });
  player.Settle();
  server.Expect<CGGetBountyMissionInfoReq>();
  // The taken card keeps the rewards that it had when it was taken.
  const Ptr<TaskItemData> held = TaskMgr::Inst().GetTask(static_cast<int>(take.missionid()));
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->config->m_sub.Exists([](const Ptr<TaskComplex>& reward) {
    return reward->id_1 == kExperience && reward->finValue_2 > 0;
  })) << "the server's record carries them";
  player.Shot("task-window/bounty-taken");
}

bool HoldsOfType(int taskType) {
  for (const Ptr<TaskItemData>& task : TaskMgr::Inst().GetList(false, false)) {
    if (task->dynamic && task->dynamic->taskType == taskType) return true;
  }
  return false;
}

// Ysolde's union panel gives the union task.
JOURNEY(TaskWindow, TaskUnionAtYsolde) {
  // She keeps the union's corner, north of the square.
  world.Transfer(kTown, {44, 0, 80});
  Await("her corner", [&] { return IsInWorld() && SceneMgr::Inst().IsLoadComplete() && player.CanTap("Quests"); });
  const Ref<NPC> ysolde = ActorMgr::Inst().GetNPCbyId(kYsolde);
  ASSERT_TRUE(ysolde);
  ysolde->Selected(true);
  Await("the union panel", [&] { return player.Shows(WinID::NPC) && player.Sees("Guild tasks"); });
  player.Shot("task-window/union");
  player.Tap("Guild tasks");
  EXPECT_EQ(server.Expect<CGNpcAcceptMissionReq>().missiontype(), 104u);
  Await("the union task", [&] { return HoldsOfType(104); });
}

// Corin's daily adventure asks which rewards, and then offers to set out.
JOURNEY(TaskWindow, TaskDailyAdventureAtCorin) {
  AskAt(kCorin, "The day's task");
  Await("the adventure window", [&] { return player.Shows(WinID::TaskUI_109); });
  player.Shot("task-window/daily");
  server.ForgetRequests();
  player.Tap("Primary");
  const auto ask = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(ask.npcid(), static_cast<uint64_t>(kCorin));
  EXPECT_EQ(ask.missiontype(), 109u);
  EXPECT_EQ(ask.daily_reward_type(), 1u);
  Await("the daily task", [&] { return HoldsOfType(109); });
  ASSERT_TRUE(player.CanTap("OK")) << "it offers to set out at once";
  player.Tap("OK");
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind) || MapFindCross::Inst().targetMapId != 0)
      << "the adventure runs";
}

// The window and the tracker show the same after a lost line, a map change and logging in again, and still act.
JOURNEY(TaskWindow, TaskWindowAndTrackerOutlastALostLineAMapChangeAndALogOut) {
  // A loop task of Hale's besides the story's.
  CMissionTrack loop;
  loop.set_missionId(kLoopRows[0]);
  loop.set_textid(95001);
  loop.set_status(2);
  CItemInfo kill;
  kill.set_type(101);
  kill.set_id(150100001);
  kill.set_finValue(2);
  loop.itemInfo().Add(kill);
  tasks().Take(server, loop, 101);
  Await("the loop task", [&] { return HeldLoopTask() != nullptr; });
  StopRunning();

  const auto tracker = [] {
    std::vector<std::string> rows;
    for (const Ptr<MainTrackerData>& entry : MainTrackerMgr::Inst().resData) {
      std::string row = entry->typeTitle + "/" + entry->name;
      for (const std::string& state : entry->trackerState) row += " " + state;
      rows.push_back(row);
    }
    return rows;
  };
  // The window as it opens on the story's task.
  const auto window = [&] {
    TaskUIMgr::ShowAppointedTask(static_cast<int>(kKillBoars), true);
    EXPECT_TRUE(player.Shows(WinID::Task));
    std::vector<std::string> rows = Shown();
    player.Close(WinID::Task);
    return rows;
  };
  // A tap on the tracker's first row still sends the player on his way.
  const auto tapLeads = [&] {
    Await("the tracker to take taps", [&] { return player.CanTap("The Restless Vale"); });
    PlayerAction::Reset(true);
    const Ptr<TaskItemData> task = TaskMgr::Inst().GetTask(static_cast<int>(kKillBoars));
    ASSERT_TRUE(task);
    const int map = SceneMgr::Inst().m_sceneID;
    player.Tap("The Restless Vale");
    RunSeconds(1);
    EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind) || ActorMgr::Inst().GetPlayerMain()->IsMove() ||
                SceneMgr::Inst().m_sceneID != map || !SceneMgr::Inst().IsLoadComplete())
        << "on his way to the boars from map " << map;
    StopRunning();
  };
  const std::vector<std::string> rows = tracker();
  const std::vector<std::string> listed = window();
  ASSERT_FALSE(listed.empty());
  tapLeads();

  server.ForgetRequests();
  server.Peer()->Cut();
  LogicProcessor::Inst().ApplyPingServer();
  server.Expect<CGQueryMissionListReq>();
  Await("the rows again", [&] { return tracker() == rows; });
  EXPECT_EQ(window(), listed) << "after a lost line";
  tapLeads();
  for (const std::string& line : TakeErrors()) {
    EXPECT_THAT(line, testing::ContainsRegex("DisConnect with Server|socket send error"));
  }

  const int other = SceneMgr::Inst().m_sceneID == kField ? kTown : kField;
  world.Transfer(other, {36, 0, 61});
  Await("the other map", [&] {
    return IsInWorld() && SceneMgr::Inst().m_sceneID == other && SceneMgr::Inst().IsLoadComplete() &&
           player.CanTap("Quests");
  });
  Await("the rows on the other map", [&] { return tracker() == rows; });
  EXPECT_EQ(window(), listed) << "after a map change";
  tapLeads();

  player.Tap("Portrait").Tap("Settings").Tap("Log out").Tap("OK");
  Await("the login scene", IsAtLoginScene);
  EnterWorld();
  Await("the rows after logging in", [&] { return tracker() == rows && player.CanTap("Quests"); });
  EXPECT_EQ(window(), listed) << "after logging in again";
}

}  // namespace
}  // namespace kelm
