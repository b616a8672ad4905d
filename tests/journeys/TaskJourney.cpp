// The main story as the tracker of the main screen follows it: the rows of the held tasks, their counts as boars fall,
// the change to done, the next task arriving, and the same rows after a reconnect and after logging in again.
#include "config/tables/Map.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "login/LogicProcessor.h"
#include "protocol/Attributes.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxCombat.h"
#include "sandbox/server/SandboxTasks.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Walking.h"
#include "ui/framework/WinID.h"
#include "world/actors/NPC.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::ElementsAre;

constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr int kEdda = 140100004;
constexpr int kBoar = 150100001;
constexpr int kStrike = 290000111;
constexpr uint32_t kTalkToEdda = 910001;
constexpr uint32_t kKillBoars = 910003;
constexpr uint32_t kBackToEdda = 910004;
constexpr int kMoonpetal = 260100002;  // what the boars' defeat brings up at the Wallow
constexpr Vec3 kWallow{36, 0, 61};

// One row of the tracker as the player reads it.
struct Row {
  std::string title;
  std::string name;
  std::vector<std::string> counts;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.title << " / " << row.name << " " << testing::PrintToString(row.counts);
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Ptr<MainTrackerData>& entry : MainTrackerMgr::Inst().resData) {
    rows.push_back({entry->typeTitle, entry->name, {entry->trackerState.begin(), entry->trackerState.end()}});
  }
  return rows;
}

class StoryInTheVale : public LoggingIn {
 protected:
  StoryInTheVale() {
    Role().info.set_mapId(kField);
    Role().info.set_posX(kWallow.x);
    Role().info.set_posZ(kWallow.z);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 10);
    tasks().Accept(server, kKillBoars);
    EnterWorld();
    Await("the task list", [] { return TaskMgr::reqStatus == 2; });
  }

  SandboxTasks::Role& tasks() { return SandboxTasks::Of(server).roles[Role().info.playerId()]; }

  // The server's fight: the role's blows until the boar falls.
  void KillABoar() {
    const SandboxWorld::Creature boar = world.AddMonster(kBoar, kWallow + Vec3(4, 0, 0));
    for (int blow = 0; blow < 50 && boar->health > 0; ++blow) combat.RoleHits(kStrike, {boar->id});
    ASSERT_EQ(boar->health, 0u);
  }

  void AwaitCount(const std::string& count) {
    Await("the count " + count, [&] { return !Rows().empty() && Rows()[0].counts == std::vector<std::string>{count}; });
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxCombat& combat = SandboxCombat::Of(server);
};

JOURNEY(StoryInTheVale, TaskTrackerFollowsTheMainStory) {
  // 1. The held task is the tracker's first row: its chapter, its name and its count.
  Await("the tracker", [] { return !Rows().empty(); });
  EXPECT_THAT(Rows(), ElementsAre(Row{"The Restless Vale", "Kill 3 Wild Boars", {"0/3"}}));
  EXPECT_TRUE(player.Sees("Kill 3 Wild Boars"));
  EXPECT_TRUE(player.Sees("Story")) << "the kind of the task, by its chapter";
  player.Shot("task-1-tracker");

  // 2. A boar falls in the vale.
  KillABoar();
  AwaitCount("1/3");
  EXPECT_TRUE(player.Sees("1/3"));

  // 3. The third one: the task is done, its line names whom to report to, and its effect brings up a moonpetal.
  KillABoar();
  AwaitCount("2/3");
  KillABoar();
  Await("the task done", [] {
    const Ptr<TaskItemData> task = TaskMgr::Inst().GetTask(static_cast<int>(kKillBoars));
    return task && task->status() == enumTaskStatus::Complete;
  });
  const Ptr<TaskItemData> task = TaskMgr::Inst().GetTask(static_cast<int>(kKillBoars));
  ASSERT_TRUE(task);
  EXPECT_EQ(task->status(), enumTaskStatus::Complete);
  EXPECT_THAT(task->mainTracker->trackerbar, ElementsAre(testing::HasSubstr("Finn")));
  const auto moonpetals = [] {
    int count = 0;
    for (const Ref<NormalThings>& thing : ThingsResourceMgr::Inst().NormalThingsList()) {
      count += thing->configID == kMoonpetal ? 1 : 0;
    }
    return count;
  };
  Await("the moonpetal", [&] { return moonpetals() > 0; });
  player.Shot("task-2-done");

  // 4. The server hands the task in and gives the next: the row goes, the new task takes its place.
  tasks().Remove(server, kKillBoars);
  tasks().Accept(server, kBackToEdda);
  Await("the next task", [] { return !Rows().empty() && Rows()[0].name == "Back to Edda"; });
  EXPECT_THAT(Rows(), ElementsAre(Row{"The Restless Vale", "Back to Edda", {""}}));
  EXPECT_FALSE(TaskMgr::Inst().GetTask(static_cast<int>(kKillBoars)));

  // 5. A cut line: the client gets back in, asks for the list again, and shows the same rows.
  const std::vector<Row> before = Rows();
  server.ForgetRequests();
  server.Peer()->Cut();
  LogicProcessor::Inst().ApplyPingServer();
  server.Expect<CGQueryMissionListReq>();
  Await("the list again", [] { return TaskMgr::reqStatus == 2; });
  EXPECT_EQ(Rows(), before);
  for (const std::string& line : TakeErrors()) {
    EXPECT_THAT(line, testing::ContainsRegex("DisConnect with Server|socket send error"));
  }
}

JOURNEY(StoryInTheVale, TaskRowsOutlastALogOut) {
  Await("the tracker", [] { return !Rows().empty(); });
  KillABoar();
  AwaitCount("1/3");
  const std::vector<Row> before = Rows();

  player.Tap("Portrait").Tap("Settings").Tap("Log out").Tap("OK");
  Await("the login scene", IsAtLoginScene);
  EXPECT_TRUE(MainTrackerMgr::Inst().resData.IsEmpty() || TaskMgr::Inst().GetList(false, false).IsEmpty());
  EnterWorld();
  Await("the same rows", [&] { return Rows() == before; });
}

// Sent back to Edda from the vale, the player asks to be taken to her very spot: he comes out beside her, near enough
// to talk, and not inside her.
JOURNEY(StoryInTheVale, TaskBackToEddaArrivesBesideHer) {
  tasks().Remove(server, kKillBoars);
  tasks().Accept(server, kBackToEdda);
  Await("the row", [] { return !Rows().empty() && Rows()[0].name == "Back to Edda"; });
  player.Tap("Back to Edda");
  Await("the town",
        [] { return SceneMgr::Inst().mapConfig && SceneMgr::Inst().mapConfig->mapId == kTown && IsInWorld(); });
  Await("Edda", [] { return static_cast<bool>(ActorMgr::Inst().GetNPCbyId(kEdda)); });
  const Vec3 edda = ActorMgr::Inst().GetNPCbyId(kEdda)->GetPosition();
  const float apart = GroundDistance(ActorMgr::Inst().GetPlayerMain()->GetPosition(), edda);
  EXPECT_GT(apart, 1.2f);
  EXPECT_LT(apart, 3.f);
  Await("her words", [&] { return player.Shows(WinID::NPC); });
  player.Shot("task-back-to-edda");
}

// A new role holds no main task: the first of the story is taken at once, and the server's record brings its row.
JOURNEY(InWorld, TaskFirstOfTheStoryIsTakenAtOnce) {
  Await("the first task", [] {
    const Ptr<TaskItemData> task = TaskMgr::Inst().GetTask(static_cast<int>(kTalkToEdda));
    return task && task->status() == enumTaskStatus::HasGet;
  });
  EXPECT_TRUE(SandboxTasks::Of(server).Playing(server).Find(kTalkToEdda));
  Await("its row", [] { return !Rows().empty() && Rows()[0].name == "A Word with Edda"; });
}

}  // namespace
}  // namespace kelm
