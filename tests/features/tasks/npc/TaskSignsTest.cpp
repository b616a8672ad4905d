// The head signs over NPCs, who is needed to see them, and which chapters count as finished.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Npc.h"
#include "core/collections/DataDict.h"
#include "features/tasks/TaskCanGet.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"

namespace kelm {
namespace {

constexpr int kRowan = 140100001;
constexpr int kBram = 140100003;
// The last test also looks Osric up in the NPC table and among the world's actors, so this id must
// exist in both.
constexpr int kOsric = 140100005;
constexpr int kHolt = 140192001;

// Each test starts with both task dictionaries empty, so the signs come only from the tasks it
// adds. The helpers build tasks by hand, without a server message.
class TaskSigns : public InWorld {
 protected:
  TaskSigns() {
    TaskMgr::Inst().GetDataDict(true).Clear(true);
    TaskMgr::Inst().GetDataDict(false).Clear(true);
  }
  // The one id serves as the config id and the dynamic id, and the status picks the dictionary:
  // CanGet goes to the offers, anything else to the held tasks. The status is therefore set before
  // the task is added.
  static Ptr<TaskItemData> Add(int id, enumTaskStatus status, int chapter = 0) {
    auto row = New<TaskDataConfig>();
    row->id = id;
    row->chapter = chapter;
    auto task = New<TaskItemData>();
    task->config = row;
    task->dynamicId = id;
    task->SetId(id);
    task->status(status);
    TaskMgr::Inst().GetDataDict(status == enumTaskStatus::CanGet).Add(task);
    return task;
  }
  // Adds a condition to talk once to the NPC: with done 0 the talk is outstanding, with 1 it is
  // finished.
  static void Talk(const Ptr<TaskItemData>& task, int npc, int done) {
    auto talk = New<TaskComplex>();
    talk->type_0 = 201;
    talk->id_1 = npc;
    talk->finValue_2 = 1;
    talk->curValue = done;
    talk->logic = TaskStatic::Inst().getCond(201, true);
    talk->data(task.Get());
    task->needConds.Add(talk);
  }
  static void Speaker(const Ptr<TaskItemData>& task, int id) {
    auto line = New<TaskMsg>();
    line->id = id;
    task->config->m_receMsg.Add(line);
  }
  // Tests fill in NPCs and conditions after Add, so the rebuild is forced here before the sign is
  // read.
  static enumTaskStatus Sign(int npc) {
    TaskNPCsign& signs = TaskMgr::Inst()._nsign;
    signs.needupdate = true;
    signs.update();
    return TaskMgr::Inst().GetStatusWithNPC(npc, false);
  }
};

TEST_F(TaskSigns, TheHighestLevelOfAllTasksAtAnNpcWins) {
  const auto offered = Add(920001, enumTaskStatus::CanGet);
  offered->config->recenpc = kBram;
  // The ids 0 and 1 name no NPC to be shown; only Holt's line may add someone to the visible set.
  Speaker(offered, 0);
  Speaker(offered, 1);
  Speaker(offered, kHolt);
  const auto running = Add(920002, enumTaskStatus::HasGet);
  running->config->subnpc = kBram;
  // At 0 of 1 this talk gives Rowan the Complete sign, although the task itself is only HasGet.
  Talk(running, kRowan, 0);
  const auto done = Add(920003, enumTaskStatus::Complete);
  done->config->subnpc = kOsric;

  EXPECT_EQ(Sign(kBram), enumTaskStatus::HasGet) << "hands in outrank offers";
  EXPECT_EQ(Sign(kRowan), enumTaskStatus::Complete) << "needed now";
  EXPECT_EQ(Sign(kOsric), enumTaskStatus::Complete);
  EXPECT_EQ(Sign(kHolt), enumTaskStatus::None);
  const TaskNPCsign& signs = TaskMgr::Inst()._nsign;
  EXPECT_TRUE(signs.visiNPC(kHolt)) << "a speaker of the offer must be seen";
  EXPECT_FALSE(signs.visiNPC(1));
  EXPECT_FALSE(signs.visiNPC(0));

  // The held task is listed first, although the offer was added before it.
  EXPECT_THAT(TaskMgr::Inst().getNPCTask(kBram), testing::ElementsAre(running, offered));
  running->needConds[0]->curValue = 1;
  EXPECT_EQ(running->getIconSign(kRowan), 3) << "a finished talk still names its NPC";
  EXPECT_EQ(TaskMgr::Inst().getIconSign({offered, running}, kBram, false), 2);
}

TEST_F(TaskSigns, AHeldChoiceIsListedOnlyAtTheNpcWhoAsksIt) {
  const auto choice = Add(920004, enumTaskStatus::HasGet);
  choice->config->subnpc = kOsric;
  auto ask = New<TaskComplex>();
  // Unlike in Talk, id_1 names none of the test's NPCs here; Osric is tied to the task only
  // through subnpc.
  ask->type_0 = 1201;
  ask->id_1 = 9301;
  ask->logic = TaskStatic::Inst().getCond(1201, true);
  ask->data(choice.Get());
  choice->needConds.Add(ask);
  EXPECT_EQ(choice->getIconSign(kOsric), 3) << "he waits for the answer";
  EXPECT_THAT(TaskMgr::Inst().getNPCTask(kOsric), testing::ElementsAre(choice));
  EXPECT_THAT(TaskMgr::Inst().getNPCTask(kRowan), testing::IsEmpty());
}

TEST_F(TaskSigns, AChapterIsFinishedOnlyWhenNoneOfItsTasksIsHeld) {
  TaskMgr::reqStatus = 0;
  TaskCanGet& chapters = TaskCanGet::Inst();
  // The first number is a base id and the second a bit mask: bit 17 stands for 9184 + 17 = 9201,
  // bit 18 for 9202.
  chapters.initFinish({9184, (1u << 17) | (1u << 18)});  // 9201 and 9202
  // Chapter 9201 is in the list but still has a held task, so it must not count as finished; 9202
  // has none.
  Add(920001, enumTaskStatus::HasGet, 9201);
  EXPECT_FALSE(chapters.hasFinishTaskor({9201}));
  EXPECT_TRUE(chapters.hasFinishTaskor({9201, 9202}));
  EXPECT_FALSE(chapters.hasFinishTaskAnd({9201, 9202}));
  // A chapter id of 0 asks for nothing, so only 9202 decides.
  EXPECT_TRUE(chapters.hasFinishTaskAnd({0, 9202}));
  EXPECT_FALSE(chapters._canget(9201u)) << "taken";
  EXPECT_TRUE(chapters._canget(9203u));

  // The next list, of a new login, replaces the chapters of the last one.
  chapters.initFinish({9184, 1u << 19});  // 9203
  // The new mask has bit 19 alone, so 9202 can be taken again and 9203 no longer can.
  EXPECT_TRUE(chapters._canget(9202u)) << "of the last list only";
  EXPECT_FALSE(chapters._canget(9203u));
  EXPECT_FALSE(chapters.hasFinishTaskor({9202}));
}

// A task taken away takes its sign over the NPC with it.
TEST_F(TaskSigns, ARemovedTaskTakesItsSignAway) {
  const auto held = Add(920005, enumTaskStatus::Complete);
  held->config->subnpc = kOsric;
  // Without this check the None at the end would also pass if the sign had never appeared.
  ASSERT_EQ(Sign(kOsric), enumTaskStatus::Complete);
  TaskMgr::pbRem(920005);
  // Sign is not called after the removal: it would force the rebuild and hide whether removing a
  // task leads to one by itself.
  RunFrames(2);
  EXPECT_EQ(TaskMgr::Inst().GetStatusWithNPC(kOsric, false), enumTaskStatus::None);
}

// An NPC who stands in the world only for tasks shows while a task needs him, and goes when none does.
TEST_F(TaskSigns, AnNpcOfTasksShowsOnlyWhileATaskNeedsHim) {
  const Row<NpcNpcConfig> row = ConfigMgr::GetNpcNpcCfg(kOsric);
  ASSERT_TRUE(row);
  // The row is the table's own, so changing its type affects the NPC; the old value is kept to be
  // put back at the end.
  const int kind = row->npcType;
  row->npcType = 1;
  const Ref<NPC> osric = ActorMgr::Inst().GetNPCbyId(kOsric);
  ASSERT_TRUE(osric);
  // Called for its rebuild alone; the frames after it let the actor's visibility follow.
  Sign(kOsric);
  RunFrames(2);
  EXPECT_FALSE(osric->visible()) << "no task needs him";
  const auto held = Add(920006, enumTaskStatus::Complete);
  held->config->subnpc = kOsric;
  Sign(kOsric);
  RunFrames(2);
  EXPECT_TRUE(osric->visible()) << "the task is handed in to him";
  TaskMgr::pbRem(920006);
  Sign(kOsric);
  RunFrames(2);
  EXPECT_FALSE(osric->visible()) << "the task is gone";
  row->npcType = kind;
}

}  // namespace
}  // namespace kelm
