// The sandbox's answers to the NPC dialogue: a right answer counts for its question, a wrong one does not, and a
// chosen branch ends its task and starts the one it leads to.
#include <gmock/gmock.h>

#include "config/quests/TaskDataConfig.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxTasks.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

constexpr uint32_t kRiddleTask = 930003;
constexpr uint32_t kFork = 930004;
constexpr uint32_t kRiddle = 9301;  // the right answer is the second option

class TaskDialogReplies : public InWorld {
 protected:
  SandboxTasks::Role& Tasks() { return SandboxTasks::Of(server).Playing(server); }
  static void Answer(uint32_t option) {
    CGMissionAnswerReq answer;
    answer.set_questionId(kRiddle);
    answer.answerIds().Add(option);
    GameNetWork::Inst().SendDataToLogicServer(answer);
  }
};

TEST_F(TaskDialogReplies, OnlyTheRightAnswerCountsForItsQuestion) {
  ASSERT_TRUE(Tasks().Accept(server, kRiddleTask));
  server.Settle();
  Answer(3);
  server.Expect<CGMissionAnswerReq>();
  server.Settle();
  EXPECT_EQ(Tasks().Find(kRiddleTask)->status(), 2u);
  Answer(2);
  server.Expect<CGMissionAnswerReq>();
  server.Settle();
  const CMissionTrack* riddle = Tasks().Find(kRiddleTask);
  ASSERT_TRUE(riddle);
  EXPECT_EQ(riddle->itemInfo()[0].curValue(), 1u);
  EXPECT_EQ(riddle->status(), 3u);
  const auto task = TaskMgr::Inst().GetTask(static_cast<int>(kRiddleTask));
  ASSERT_TRUE(task);
  EXPECT_EQ(task->status(), enumTaskStatus::Complete) << "the client has heard of it";
}

TEST_F(TaskDialogReplies, AChosenBranchEndsItsTaskAndStartsTheNext) {
  ASSERT_TRUE(Tasks().Accept(server, kFork));
  server.Settle();
  CGMissionSelReq choose;
  choose.set_dynamicid(kFork);
  choose.set_sel_id(9302);  // the ridge path
  GameNetWork::Inst().SendDataToLogicServer(choose);
  server.Expect<CGMissionSelReq>();
  server.Settle();
  EXPECT_FALSE(Tasks().Find(kFork));
  EXPECT_FALSE(TaskMgr::Inst().GetTask(static_cast<int>(kFork)));
  const List<Ptr<TaskItemData>>& held = TaskMgr::Inst().GetList(true, false);
  EXPECT_TRUE(held.Exists([](const Ptr<TaskItemData>& task) { return task->config && task->config->id == 930006; }))
      << "the ridge path";
}

}  // namespace
}  // namespace kelm
