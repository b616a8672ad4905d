// The task window's list: its groups, and where the open group's rows go when a group has no header.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Tasktracker.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/windows/TaskListUI.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"

namespace kelm {
namespace {

Ptr<TaskItemData> Task(int dynamicId, int showtype) {
  TaskDataConfig row;
  row.id = 950900 + dynamicId;
  row.name = "A test task";
  row.showtype = showtype;
  const auto task = New<TaskItemData>();
  task->config = ConfigMgr::Inst().Task.Put(row);
  task->dynamicId = dynamicId;
  return task;
}

TEST_F(InWorld, TheOpenGroupsTasksGoUnderItsOwnHeaderEvenWhenAnotherGroupHasNone) {
  // Group 1 (errands) has no name, so it has no header: the headers are groups 0 and 2.
  ConfigMgr::Inst().TasktrackerTaskmsg.Put({.id = 1008, .content = ""});
  player.Open(WinID::Task);
  const Ref<TaskListUI> list = player.Window<TaskUIMgr>(WinID::Task)->taskList();
  const auto branch = Task(1, 6);
  const auto story = Task(2, 1);

  list->selectTypeId = 2;
  auto rows = list->FilterList({branch, story});
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows[0]->typeId, 0);
  EXPECT_EQ(rows[1]->typeId, 2);
  EXPECT_EQ(rows[2]->task, branch) << "after its own header, not past the end";

  list->selectTypeId = 0;
  rows = list->FilterList({branch, story});
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows[1]->task, story);
  EXPECT_EQ(rows[2]->typeId, 2);

  // The nameless group's tasks show nowhere.
  list->selectTypeId = 1;
  rows = list->FilterList({Task(3, 3), story});
  EXPECT_EQ(rows.Count(), 2);
  EXPECT_TRUE(TakeErrors().empty());
}

// After the story, with nothing under way, the list says so and points to the other tab, instead of showing nothing.
TEST_F(InWorld, AnEmptyListSaysWhyItIsEmpty) {
  player.Open(WinID::Task);
  const Ref<TaskListUI> list = player.Window<TaskUIMgr>(WinID::Task)->taskList();
  ASSERT_FALSE(list->needList.IsEmpty()) << "the first story task";
  EXPECT_FALSE(player.Sees("No task is under way. The Acceptable tab lists those on offer."));
  list->needList.Clear();
  list->ShowList();
  EXPECT_TRUE(player.Sees("No task is under way. The Acceptable tab lists those on offer."));
  player.Shot("tasks-none-under-way");
}

TEST_F(InWorld, TheTaskWindowFitsASmallScreen) {
  const OffScreen small(854, 480);
  player.Open(WinID::Task);
  server.Settle();
  Photograph("tasks-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace kelm
