// The sandbox's answers to the NPC dialogue: a right answer counts for its question, a wrong one does not, and a
// chosen branch ends its task and starts the one it leads to.
#include <gmock/gmock.h>

#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "features/activities/ChoiceData.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxTasks.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

constexpr uint32_t kRiddleTask = 930003;
constexpr uint32_t kFork = 930004;
constexpr uint32_t kRiddle = 9301;  // the right answer is the second option

class TaskDialogReplies : public InWorld {
 protected:
  SandboxTasks::Role& Tasks() { return SandboxTasks::Of(server).Playing(server); }
  static void Answer(uint32_t option, uint32_t question = kRiddle) {
    CGMissionAnswerReq answer;
    answer.set_questionId(question);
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

// A question that the tables do not know has no right answer: it is answered, and nothing counts.
TEST_F(TaskDialogReplies, AQuestionOfNoTableHasNoRightAnswer) {
  ASSERT_TRUE(Tasks().Accept(server, kRiddleTask));
  server.Settle();
  constexpr uint32_t kUnknown = 9399;
  Answer(2, kUnknown);
  server.Expect<CGMissionAnswerReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(Tasks().Find(kRiddleTask)->status(), 2u);
}

// The fork offers its two ways, and its unused places offer nothing and are no fault.
TEST_F(TaskDialogReplies, TheForkOffersItsTwoWays) {
  ASSERT_TRUE(Tasks().Accept(server, kFork));
  server.Settle();
  const auto fork = TaskMgr::Inst().GetTask(static_cast<int>(kFork));
  ASSERT_TRUE(fork);
  const auto branch = fork->needConds.Find([](const Ptr<TaskComplex>& condition) { return condition->type_0 == 1201; });
  ASSERT_TRUE(branch);
  ChoiceData ways;
  ChoiceData::getTaskCond(*branch, ways);
  ASSERT_EQ(ways.choices.Count(), 2);
  EXPECT_EQ(ways.choices[1]->dataid, 9302);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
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
