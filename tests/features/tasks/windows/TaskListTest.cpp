// The task window's list: its groups, and where the open group's rows go when a group has no header.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Map.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktracker.h"
#include "core/events/GameEvent.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/bag/BagItem.h"
#include "features/emblems/glory/UIGlory.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/windows/IconAndText.h"
#include "features/tasks/windows/TaskListUI.h"
#include "features/tasks/windows/TaskRightSideUILogic.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "features/tasks/windows/TasklistUIItem.h"
#include "protocol/Missions.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/TaskConditions.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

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

// A held task of the given row and category (101: a loop task, 102: a bounty), with one target.
Ptr<TaskItemData> HeldTask(TaskDataConfig row, int taskType) {
  row.type = 2;
  row.subtype = 3;
  const auto task = New<TaskItemData>();
  task->config = ConfigMgr::Inst().Task.Put(row);
  task->dynamicId = row.id;
  task->SetId(row.id);
  auto category = New<TaskdynamicTaskConfig>();
  category->taskType = taskType;
  task->dynamic = Row<TaskdynamicTaskConfig>(category);
  task->needConds.Add(MakeCondition(101, 150100001, 3));
  task->needConds[0]->data(task.Get());
  task->status(enumTaskStatus::HasGet);
  return task;
}

Ptr<TaskItemData> HeldBounty(TaskDataConfig row) {
  row.name = "A test bounty";
  return HeldTask(std::move(row), 102);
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

// Each header of the list looks open or shut, and each task's row selected or not, never both; a tap on the open
// header shuts it.
TEST_F(InWorld, TheListsHeadersLookOpenOrShutAndItsRowsSelectedOrNot) {
  player.Open(WinID::Task);
  const Ref<Node> window = player.Window<TaskUIMgr>(WinID::Task)->GetNode();
  // The names of the headers that look open, and of those that look shut.
  const auto headers = [&] {
    std::pair<std::vector<std::string>, std::vector<std::string>> looks;
    for (const auto& header : window->GetComponentsInChildren<TaskSearchItemUI>()) {
      if (!header->GetNode()->IsActiveInHierarchy()) continue;
      const bool open = header->m_selectedBg->IsActiveSelf();
      EXPECT_NE(open, header->m_unSelectedBg->IsActiveSelf()) << header->m_NameTxts[0]->GetText();
      (open ? looks.first : looks.second).push_back(header->m_NameTxts[0]->GetText());
    }
    for (const auto& area : window->GetComponentsInChildren<TaskMapItemUI>()) {
      if (!area->GetNode()->IsActiveInHierarchy()) continue;
      const bool open = area->m_selectObj->IsActiveSelf();
      EXPECT_NE(open, area->m_unselectObj->IsActiveSelf()) << area->m_NameTxts[0]->GetText();
      (open ? looks.first : looks.second).push_back(area->m_NameTxts[0]->GetText());
    }
    return looks;
  };
  const auto selectedRows = [&] {
    int selected = 0;
    for (const auto& row : window->GetComponentsInChildren<TaskItemUI>()) {
      if (!row->GetNode()->IsActiveInHierarchy()) continue;
      const bool on = row->m_selectBg->IsActiveSelf();
      if (row->m_unselectBg) EXPECT_NE(on, row->m_unselectBg->IsActiveSelf()) << row->m_name->GetText();
      selected += on ? 1 : 0;
    }
    return selected;
  };
  auto [open, shut] = headers();
  ASSERT_EQ(open.size(), 1u) << "the group of the story's task";
  EXPECT_FALSE(shut.empty());
  EXPECT_EQ(selectedRows(), 1);
  player.Tap(open[0]);
  EXPECT_TRUE(headers().first.empty()) << "shut by a tap";
  EXPECT_EQ(selectedRows(), 0);

  player.Tap(open[0]);
  ASSERT_EQ(selectedRows(), 1);
  const Ref<TaskItemUI> row = window->GetComponentInChildren<TaskItemUI>();
  player.Tap(row->GetNode());
  EXPECT_EQ(headers().first, open) << "a tap on a task leaves the other groups shut";

  player.Tap("Acceptable");
  EXPECT_THAT(headers().first, testing::ElementsAre("Kelmford")) << "the area of the tasks on offer";
  EXPECT_EQ(selectedRows(), 1);
  const auto rows = window->GetComponentsInChildren<TaskItemUI>();
  const auto unselected = std::ranges::find_if(
      rows, [](const auto& r) { return r->GetNode()->IsActiveInHierarchy() && !r->m_selectBg->IsActiveSelf(); });
  ASSERT_NE(unselected, rows.end()) << "a second task on offer";
  player.Tap((*unselected)->GetNode());
  EXPECT_THAT(headers().first, testing::ElementsAre("Kelmford")) << "a tap on a task leaves its area open";
  EXPECT_EQ(selectedRows(), 1);
}

// The detail panel's two buttons by the selected task's state and row, and what a tap on each does.
class TaskDetail : public InWorld {
 protected:
  // The text of the button, or nothing when it is hidden.
  std::string Button(std::string_view name) {
    const Ref<Node> button = player.Find(name);
    return button ? button->GetComponentInChildren<sp2dUILabel>()->GetText() : std::string();
  }
};

TEST_F(TaskDetail, TheButtonsFollowTheTasksStateAndAct) {
  constexpr int kBram = 140100003;
  enum Does { Nothing, Submits, GivesUp, Routes };
  struct Case {
    const char* what;
    enumTaskStatus status;
    int type, subtype, subnpc, failexec;
    std::string left, right;
    Does tapRight;
  };
  using S = enumTaskStatus;
  const Case cases[] = {
      {"done, handed in on the panel", S::Complete, 2, 2, kBram, 0, "Give up", "Hand in", Submits},
      {"done, handed in at Bram", S::Complete, 2, 3, kBram, 0, "Give up", "Go", Routes},
      {"done, handed in by itself", S::Complete, 2, 1, 0, 0, "Give up", "", Nothing},
      {"a main task under way", S::HasGet, 1, 3, kBram, 0, "", "Go", Routes},
      {"a union task under way", S::HasGet, 5, 3, kBram, 0, "Give up", "Go", Routes},
      {"failed, given up at once", S::Fail, 2, 3, kBram, 1, "", "Give up", GivesUp},
      {"failed, given up on asking", S::Fail, 2, 3, kBram, 0, "Give up", "", Nothing},
  };
  server.Mute<CGSubmitMissionReq>();
  server.Mute<CGAbandonMissionReq>();
  int id = 950950;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaskDataConfig row;
    row.id = ++id;
    row.name = "A test task";
    row.type = c.type;
    row.subtype = c.subtype;
    row.subnpc = c.subnpc;
    row.failexec = c.failexec;
    const auto task = New<TaskItemData>();
    task->config = ConfigMgr::Inst().Task.Put(row);
    task->dynamicId = id;
    task->SetId(id);
    const auto kill = MakeCondition(101, 150100001, 3, c.status == S::Complete ? 3 : 0);
    kill->data(task.Get());
    task->needConds.Add(kill);
    task->status(c.status);
    TaskMgr::Inst().dynamic.GetDataDict().Add(task);
    PlayerAction::Reset(true);
    MapFindCross::Inst().reset();
    server.ForgetRequests();
    TaskUIMgr::ShowAppointedTask(id, true);
    ASSERT_TRUE(player.Shows(WinID::Task));
    ASSERT_EQ(player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData(), task);
    EXPECT_EQ(Button("LeftAction"), c.left);
    EXPECT_EQ(Button("RightAction"), c.right);
    if (!c.right.empty()) player.Tap("RightAction");
    switch (c.tapRight) {
      case Submits:
        EXPECT_EQ(server.Expect<CGSubmitMissionReq>().dynamicid(), static_cast<uint32_t>(id));
        break;
      case GivesUp:
        EXPECT_EQ(server.Expect<CGAbandonMissionReq>().dynamicid(), static_cast<uint32_t>(id));
        EXPECT_EQ(player.Alert(), "") << "without asking";
        break;
      case Routes:
        EXPECT_FALSE(player.Shows(WinID::Task));
        EXPECT_NE(MapFindCross::Inst().type, enumMapFindCrossType::None);
        break;
      default:
        break;
    }
    if (c.left == "Give up") {
      // A failed task goes at once, and one whose kind has no words for it; any other asks in those words.
      TaskUIMgr::ShowAppointedTask(id, true);
      player.Tap("LeftAction");
      if (c.status == S::Fail || c.type == 5) {
        EXPECT_EQ(server.Expect<CGAbandonMissionReq>().dynamicid(), static_cast<uint32_t>(id));
      } else {
        EXPECT_EQ(player.Alert(), "Give up A test task?");
        EXPECT_EQ(server.Unexpected<CGAbandonMissionReq>(), 0);
      }
    }
    UIMgr::Inst().ExitAllAlert();
    UIMgr::Inst().CloseAll();
    player.Settle();
    TaskMgr::Inst().dynamic.GetDataDict().Remove(task, false);
  }
  PlayerAction::Reset(true);
}

// The detail's reward slots: the items for everyone and those for the player's own profession, the latter first,
// with their counts; another profession's items and the attribute rewards take no slot. The tip names plain rewards.
TEST_F(TaskDetail, TheRewardSlotsShowTheOwnProfessionsItemsFirstAndNoOneElses) {
  const int profession = static_cast<int>(GameData::playerProperty()->prof());
  TaskDataConfig row;
  row.id = 950990;
  row.name = "A test task";
  row.type = 2;
  row.subtype = 3;
  const auto reward = [&](int type, int item, int count, int forProfession = 0) {
    auto condition = MakeCondition(type, item, count);
    condition->param3_5 = forProfession;
    row.m_sub.Add(condition);
  };
  reward(TaskTypeInfo::Task_item, BagRows::kIronOre, 2);
  reward(TaskTypeInfo::Task_profItem, BagRows::kMana, 5, profession + 1);
  reward(TaskTypeInfo::Task_value, 106, 300);
  reward(TaskTypeInfo::Task_profItem, BagRows::kHealing, 1, profession);
  const auto task = New<TaskItemData>();
  task->config = ConfigMgr::Inst().Task.Put(row);
  task->dynamicId = row.id;
  task->SetId(row.id);
  task->needConds.Add(MakeCondition(101, 150100001, 3));
  task->needConds[0]->data(task.Get());
  task->status(enumTaskStatus::HasGet);
  TaskMgr::Inst().dynamic.GetDataDict().Add(task);
  TaskUIMgr::ShowAppointedTask(row.id, true);
  ASSERT_TRUE(player.Shows(WinID::Task));
  const auto face = player.Window<TaskUIMgr>(WinID::Task)->GetNode()->GetComponentInChildren<TaskRightSideHasGetTask>();
  ASSERT_TRUE(face);
  std::vector<std::pair<int, std::string>> slots;  // the item, and the count it shows
  for (const Ref<BaseItemUi>& slot : face->m_taskBaseItemUI_hasget) {
    if (!slot->GetNode()->IsActiveInHierarchy() || !slot->mItem) continue;
    const bool counted = slot->numObj && slot->numObj->GetNode()->IsActiveInHierarchy();
    slots.emplace_back(slot->mItem->id(), counted ? slot->numObj->GetText() : "");
  }
  EXPECT_THAT(slots, testing::ElementsAre(std::pair(BagRows::kHealing, std::string()),
                                          std::pair(BagRows::kIronOre, std::string("2"))));
  EXPECT_TRUE(player.Sees("Rewards"));
  EXPECT_FLOAT_EQ(face->m_taskAwardT_hasget->LocalPosition().y, -20) << "no chapter's rewards above them";

  // The attribute rewards show their amounts, times the task's ratio; one of nothing shows not.
  task->config->m_sub.Add(MakeCondition(TaskTypeInfo::Task_value, 108, 0));
  task->awardRatio = 1.5f;
  player.Close(WinID::Task);
  TaskUIMgr::ShowAppointedTask(row.id, true);
  ASSERT_TRUE(player.Shows(WinID::Task));
  std::vector<std::string> values;
  for (const Ref<IconAndText>& value : face->m_taskValues_hasget) {
    if (!value->GetNode()->IsActiveInHierarchy()) continue;
    values.push_back(value->m_text->GetText());
    EXPECT_FLOAT_EQ(value->GetNode()->LocalPosition().y, -36) << "on the line the window lays out for them";
  }
  EXPECT_THAT(values, testing::ElementsAre("450"));
  TaskMgr::Inst().dynamic.GetDataDict().Remove(task, false);
}

// The detail of an accepted task names its chapter, itself and its place, lists one line per target, and gives the
// chapter's rewards their room only when the chapter has any. The detail of one on offer names its chapter alone.
TEST_F(TaskDetail, TheDetailNamesTheChapterTheTaskItsTargetsAndItsPlace) {
  player.Open(WinID::Task);
  const Ref<Node> window = player.Window<TaskUIMgr>(WinID::Task)->GetNode();
  const Ptr<TaskItemData> story = player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData();
  ASSERT_TRUE(story && story->configChapter);
  const auto face = window->GetComponentInChildren<TaskRightSideHasGetTask>();
  ASSERT_TRUE(face);
  const auto y = [](const Ref<Node>& node) { return node->LocalPosition().y; };
  EXPECT_EQ(face->m_title_hasget->GetText(), "[f0ebbc]The Restless Vale: A Word with Edda[-] ");
  EXPECT_EQ(face->m_taskDesc_hasget->GetText(), "Hear what troubles the town.");
  EXPECT_EQ(face->m_mapName_hasget->GetText(), "(Kelmford)");
  std::vector<std::string> targets;
  for (const Ref<RichText>& line : face->m_taskTargets_hasget) {
    if (!line->GetNode()->IsActiveSelf()) continue;
    targets.push_back(line->GetText());
    // Its words stand on the line's own height.
    for (const Ref<Node>& part : line->GetNode()->Children()) EXPECT_FLOAT_EQ(y(part), 0) << part->Name();
  }
  EXPECT_THAT(targets, testing::ElementsAre("Talk to [36ff67]Edda[-] "));
  EXPECT_FALSE(face->m_chapterRewardObj_hasget->IsActiveSelf());
  EXPECT_FALSE(face->m_chapterT_hasget->IsActiveSelf());
  EXPECT_FALSE(face->m_taskRewardObj_hasget->IsActiveSelf());
  EXPECT_FALSE(face->m_taskRewardTip_hasget->GetNode()->IsActiveSelf());
  EXPECT_FLOAT_EQ(face->m_taskContentBg_hasget->Dimensions().y, 405) << "the description takes the chapter's room";
  EXPECT_FLOAT_EQ(y(face->m_mapName_hasget->GetNode()), -184);
  EXPECT_FLOAT_EQ(y(face->m_taskAwardT_hasget), -20);
  EXPECT_FLOAT_EQ(y(face->m_chapterAwardT_hasget), -124);

  // With an item for the chapter's end and one for the task, both sets show, the task's below the chapter's.
  story->configChapter->m_comAward.Add(MakeCondition(TaskTypeInfo::Task_item, BagRows::kIronOre, 2));
  story->config->m_sub.Add(MakeCondition(TaskTypeInfo::Task_item, BagRows::kMana, 1));
  player.Close(WinID::Task);
  player.Open(WinID::Task);
  EXPECT_TRUE(face->m_chapterRewardObj_hasget->IsActiveSelf());
  EXPECT_TRUE(face->m_chapterT_hasget->IsActiveSelf());
  EXPECT_EQ(face->m_chapterRewardTip_hasget->GetText(), "Chapter rewards");
  EXPECT_TRUE(face->m_taskRewardObj_hasget->IsActiveSelf());
  EXPECT_EQ(face->m_taskRewardTip_hasget->GetText(), "Rewards");
  EXPECT_TRUE(face->m_taskRewardTip_hasget->GetNode()->IsActiveSelf());
  EXPECT_FLOAT_EQ(face->m_taskContentBg_hasget->Dimensions().y, 254);
  EXPECT_FLOAT_EQ(y(face->m_mapName_hasget->GetNode()), -42);
  EXPECT_FLOAT_EQ(y(face->m_taskAwardT_hasget), 0);
  EXPECT_FLOAT_EQ(y(face->m_chapterAwardT_hasget), -104);

  // A task of a category shows no chapter's rewards, whatever the detail showed before.
  TaskDataConfig row;
  row.id = 950980;
  const auto bounty = HeldBounty(row);
  TaskMgr::Inst().dynamic.GetDataDict().Add(bounty);
  TaskUIMgr::ShowAppointedTask(row.id, true);
  ASSERT_EQ(player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData(), bounty);
  EXPECT_FALSE(face->m_chapterRewardObj_hasget->IsActiveSelf());
  EXPECT_FALSE(face->m_chapterT_hasget->IsActiveSelf());
  TaskMgr::Inst().dynamic.GetDataDict().Remove(bounty, false);
  story->configChapter->m_comAward.RemoveLast();
  story->config->m_sub.RemoveLast();

  // On offer: the chapter, its description and no place of a tracker; it is accepted from the panel.
  player.Tap("Acceptable");
  const auto offer = window->GetComponentInChildren<TaskRightSideCanGetTask>();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->m_title_canget->GetText(), "[f0ebbc]The Notice Board[-]");
  EXPECT_EQ(offer->m_chapterDesc_canget->GetText(), "A notice in the square asks for someone to call on the elder.");
  EXPECT_TRUE(offer->m_chapterDesc_canget->GetNode()->IsActiveSelf());
  EXPECT_EQ(offer->m_mapName_canget->GetText(), "");
  // One whose tracker names a place shows it.
  const Ptr<TaskItemData> offered = player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData();
  ASSERT_TRUE(offered);
  offered->mainTracker->map = "Kelmford";
  player.Window<TaskUIMgr>(WinID::Task)->UpdateRightSidePanel(offered);
  EXPECT_EQ(offer->m_mapName_canget->GetText(), "(Kelmford)");
  offered->mainTracker->map.clear();
  player.Window<TaskUIMgr>(WinID::Task)->UpdateRightSidePanel(offered);
  EXPECT_FALSE(offer->m_chapterRewardObj_canget->IsActiveSelf());
  EXPECT_EQ(Button("LeftAction"), "");
  EXPECT_EQ(Button("RightAction"), "Accept");
}

// A finished task's detail has one target: whom to report to. A task above the player's level has one too: the level.
TEST_F(TaskDetail, ADoneOrBlockedTaskShowsOneTargetLineOfWhatComesNext) {
  constexpr int kStory = 910001;
  const auto targets = [&] {
    player.Close(WinID::Task);
    player.Open(WinID::Task);
    const auto face =
        player.Window<TaskUIMgr>(WinID::Task)->GetNode()->GetComponentInChildren<TaskRightSideHasGetTask>();
    std::vector<std::string> shown;
    if (!face) return shown;
    for (const Ref<RichText>& line : face->m_taskTargets_hasget) {
      if (line->GetNode()->IsActiveSelf()) shown.push_back(line->GetText());
    }
    return shown;
  };
  const auto record = [&](enumTaskStatus status) {
    GCUpdateMissionStatusNotify update;
    CMissionTrack track;
    track.set_missionId(kStory);
    track.set_dynamicid(kStory);
    track.set_status(static_cast<uint32_t>(status));
    update.updateList().Add(track);
    server.Push(update);
    player.Settle();
  };
  ASSERT_TRUE(TaskMgr::Inst().GetTask(kStory));
  record(enumTaskStatus::Complete);
  EXPECT_THAT(targets(), testing::ElementsAre("Report to [36ff67]Edda[-] "));

  ConfigMgr::Inst().Task.GetData(kStory)->truelv = 40;
  record(enumTaskStatus::HasGet);
  EXPECT_THAT(targets(), testing::ElementsAre("Reach level 40 to go on. "));
}

// A row of the list names the kind of its task and, for a task of the story or of a chapter, the chapter after the
// level it asks for; a task of a category is named by itself, with no level.
TEST_F(TaskDetail, ARowNamesItsKindAndItsChapterOrItsCategorysTask) {
  player.Open(WinID::Task);
  const Ref<Node> window = player.Window<TaskUIMgr>(WinID::Task)->GetNode();
  const auto rows = [&] {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& row : window->GetComponentsInChildren<TaskItemUI>()) {
      if (row->GetNode()->IsActiveInHierarchy()) shown.emplace_back(row->m_type->GetText(), row->m_name->GetText());
    }
    return shown;
  };
  EXPECT_THAT(rows(), testing::ElementsAre(std::pair(std::string("[f0ebbc]Story[-]"),
                                                     std::string("[f0ebbc]Lv 1[-] The Restless Vale"))));

  TaskDataConfig row;
  row.id = 950981;
  row.showtype = 1;
  row.truelv = 7;
  const auto bounty = HeldBounty(row);
  bounty->mainTracker->typeName = "[Bounty]";
  TaskMgr::Inst().dynamic.GetDataDict().Add(bounty);
  TaskUIMgr::ShowAppointedTask(row.id, true);
  EXPECT_THAT(rows(), testing::Contains(std::pair(std::string("[f0ebbc][Bounty][-]"), std::string("A test bounty"))));
  TaskMgr::Inst().dynamic.GetDataDict().Remove(bounty, false);
}

// Opened on a task, the window shows the tab of that task's state with the task selected: one on offer on the tab of
// those on offer, a held one on the accepted tab.
TEST_F(TaskDetail, OpenedOnATaskTheWindowShowsItsTabWithItSelected) {
  const auto tab = [&] { return player.Window<TaskUIMgr>(WinID::Task)->TaskUICurStatus(); };
  const auto selected = [&] { return player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData(); };
  const List<Ptr<TaskItemData>> offered = TaskMgr::Inst().GetListCan();
  ASSERT_FALSE(offered.IsEmpty());
  const List<Ptr<TaskItemData>> held = TaskMgr::Inst().GetList(true, false);
  ASSERT_FALSE(held.IsEmpty());
  for (const Ptr<TaskItemData>& task : {offered[offered.Count() - 1], held[0], offered[0]}) {
    SCOPED_TRACE(task->dynamicId);
    ASSERT_TRUE(TaskUIMgr::ShowAppointedTask(task->dynamicId, true));
    ASSERT_TRUE(player.Shows(WinID::Task));
    EXPECT_EQ(tab(), task->status() == enumTaskStatus::CanGet ? TaskUIMgr::EnumTaskUIStatus::unreceived
                                                              : TaskUIMgr::EnumTaskUIStatus::accepted);
    EXPECT_EQ(selected(), task);
    player.Close(WinID::Task);
  }
  // Already open on the accepted tab, it turns to the tab of an offered task and selects that one, not the first.
  ASSERT_GT(offered.Count(), 1);
  player.Open(WinID::Task);
  player.Tap("Accepted");
  ASSERT_EQ(tab(), TaskUIMgr::EnumTaskUIStatus::accepted);
  ASSERT_TRUE(TaskUIMgr::ShowAppointedTask(offered[offered.Count() - 1]->dynamicId, true));
  EXPECT_EQ(tab(), TaskUIMgr::EnumTaskUIStatus::unreceived);
  EXPECT_EQ(selected(), offered[offered.Count() - 1]);
}

// Opened on a task far down a long group, the list scrolls to it: its row is on screen, not only selected.
TEST_F(TaskDetail, OpenedOnATaskFarDownItsGroupTheListScrollsToIt) {
  List<Ptr<TaskItemData>> added;
  for (int i = 0; i < 12; ++i) {
    TaskDataConfig row;
    row.id = 950960 + i;
    const auto bounty = HeldBounty(row);
    bounty->config->name = Format("Bounty {0}", i + 1);
    TaskMgr::Inst().dynamic.GetDataDict().Add(bounty);
    added.Add(bounty);
  }
  const auto onScreen = [&](const std::string& name) {
    for (const auto& row : player.Window<TaskUIMgr>(WinID::Task)->GetNode()->GetComponentsInChildren<TaskItemUI>()) {
      if (row->GetNode()->IsActiveInHierarchy() && row->m_name->GetText().find(name) != std::string::npos) return true;
    }
    return false;
  };
  ASSERT_TRUE(TaskUIMgr::ShowAppointedTask(added[0]->dynamicId, true));
  EXPECT_TRUE(onScreen("Bounty 1"));
  EXPECT_FALSE(onScreen("Bounty 12")) << "the group is longer than the list's view";
  player.Close(WinID::Task);
  ASSERT_TRUE(TaskUIMgr::ShowAppointedTask(added[11]->dynamicId, true));
  EXPECT_EQ(player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData(), added[11]);
  EXPECT_TRUE(onScreen("Bounty 12"));
  for (const Ptr<TaskItemData>& bounty : added) TaskMgr::Inst().dynamic.GetDataDict().Remove(bounty, false);
}

// A link to the selected task in the detail's text leads to it: the window closes and the walk to it begins. A link
// to another task does nothing.
TEST_F(TaskDetail, ALinkToTheSelectedTaskLeadsToItAndOneToAnotherDoesNothing) {
  player.Open(WinID::Task);
  const Ptr<TaskItemData> story = player.Window<TaskUIMgr>(WinID::Task)->CurSelectTaskData();
  ASSERT_TRUE(story);
  const auto tapLink = [&](int taskId) {
    const auto link = New<RichTextCallBack>();
    link->param = Format("{0},{1}", static_cast<int>(enumRichTextLinkType::TaskTracker), taskId);
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_RichTextBindEvent_Event, Any(link));
    player.Settle();
  };
  PlayerAction::Reset(true);
  MapFindCross::Inst().reset();
  tapLink(story->config->id + 1);
  EXPECT_TRUE(player.Shows(WinID::Task)) << "another task's link";
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
  tapLink(story->config->id);
  EXPECT_FALSE(player.Shows(WinID::Task));
  EXPECT_NE(MapFindCross::Inst().type, enumMapFindCrossType::None) << "on the way to Edda";
  PlayerAction::Reset(true);
}

// The tasks on offer go under the headers of their areas, the player's own area first and then the others by number.
TEST_F(TaskDetail, TheTasksOnOfferGoUnderTheirAreasWithThePlayersOwnFirst) {
  const auto areas = [&] {
    player.Open(WinID::Task);
    player.Tap("Acceptable");
    player.Tap(player.Window<TaskUIMgr>(WinID::Task)->GetNode()->GetComponentInChildren<TaskMapItemUI>()->GetNode());
    std::vector<std::pair<float, std::string>> shown;  // from the top of the list down
    for (const auto& area :
         player.Window<TaskUIMgr>(WinID::Task)->GetNode()->GetComponentsInChildren<TaskMapItemUI>()) {
      if (area->GetNode()->IsActiveInHierarchy()) {
        shown.emplace_back(-area->GetNode()->Position().y, area->m_NameTxts[0]->GetText());
      }
    }
    std::ranges::sort(shown);
    std::vector<std::string> names;
    for (const auto& [y, name] : shown) names.push_back(name);
    player.Close(WinID::Task);
    return names;
  };
  EXPECT_THAT(areas(), testing::ElementsAre("Kelmford", "Boarwood Vale"));
  // In the vale's area, the vale's header comes first.
  const auto here = SceneMgr::Inst().mapConfig;
  ASSERT_TRUE(here);
  const int number = here->mapNumber;
  here->mapNumber = 2;
  EXPECT_THAT(areas(), testing::ElementsAre("Boarwood Vale", "Kelmford"));
  here->mapNumber = number;
}

// A held loop task is skipped for diamonds: the player is asked first with the price of the week's next skip and the
// skips left; past the last price it cannot be skipped.
TEST_F(TaskDetail, ALoopTaskIsSkippedForTheWeeksNextPriceUntilNoneIsLeft) {
  const Ptr<TaskDynamicByType> loop = TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::Loop);
  ASSERT_TRUE(loop);
  TaskDataConfig row;
  row.id = 950984;
  row.name = "A test loop task";
  const auto task = HeldTask(row, 101);
  task->progressData = loop;
  TaskMgr::Inst().dynamic.GetDataDict().Add(task);
  server.Mute<CGMissionRechargeSkipReq>();
  const int skipped = loop->skipCompleteTimes;
  struct Case {
    int skipped;
    const char* price;  // nothing: no skip is left
  };
  for (const Case& c : {Case{0, "20"}, Case{2, "80"}, Case{3, nullptr}}) {
    SCOPED_TRACE(c.skipped);
    loop->skipCompleteTimes = c.skipped;
    TaskUIMgr::ShowAppointedTask(row.id, true);
    ASSERT_EQ(Button("LeftAction"), "Skip");
    player.Tap("LeftAction");
    if (c.price) {
      EXPECT_THAT(player.Alert(), testing::HasSubstr(Format("{0} diamonds", c.price)));
      EXPECT_THAT(player.Alert(), testing::HasSubstr(Format("Skips left this week: {0}", 3 - c.skipped)));
      player.Tap("Cancel");
    } else {
      EXPECT_EQ(player.Alert(), "This task cannot be skipped now.");
    }
    EXPECT_EQ(server.Unexpected<CGMissionRechargeSkipReq>(), 0);
    UIMgr::Inst().ExitAllAlert();
    UIMgr::Inst().CloseAll();
    player.Settle();
  }
  loop->skipCompleteTimes = 0;
  TaskUIMgr::ShowAppointedTask(row.id, true);
  player.Tap("LeftAction");
  player.Tap("OK");
  server.Expect<CGMissionRechargeSkipReq>();
  loop->skipCompleteTimes = skipped;
  TaskMgr::Inst().dynamic.GetDataDict().Remove(task, false);
}

// The order of a group's rows: the story (1), then kinds 5 and 7, then the others; among those the accepted tasks
// newest first and the acceptable ones by level, then by id, both descending.
TEST(TaskListOrder, TheStoryLeadsThenKindsFiveAndSevenThenTheRest) {
  struct Row {
    int id, showtype;
    uint64_t accepted;
    int level;
  };
  const auto make = [](const Row& r) {
    auto row = New<TaskDataConfig>();
    row->id = r.id;
    row->iscsv = true;
    row->showtype = r.showtype;
    row->truelv = r.level;
    const auto task = New<TaskItemData>();
    task->config = row;
    task->dynamicId = r.id;
    task->mainTracker->acceptTime = r.accepted;
    return task;
  };
  const auto order = [&](std::initializer_list<Row> rows, bool accepted) {
    List<Ptr<TaskItemData>> tasks;
    for (const Row& r : rows) tasks.Add(make(r));
    tasks.Sort(accepted ? &TaskListUI::GetTask_compare : &TaskListUI::NoGetTask_compare);
    std::vector<int> ids;
    for (const auto& task : tasks) ids.push_back(task->config->id);
    return ids;
  };
  const std::initializer_list<Row> rows = {{1, 3, 100, 12}, {2, 7, 50, 1}, {3, 6, 300, 9},
                                           {4, 1, 10, 2},   {5, 5, 20, 1}, {6, 2, 200, 9}};
  EXPECT_THAT(order(rows, true), testing::ElementsAre(4, 5, 2, 3, 6, 1)) << "the rest newest first";
  EXPECT_THAT(order(rows, false), testing::ElementsAre(4, 5, 2, 1, 6, 3)) << "the rest by level, then id";
}

// After a new login the window opens on the accepted tab once; from then on it opens on the tab it was left on.
TEST_F(TaskDetail, AfterALoginTheWindowOpensOnTheAcceptedTabOnceThenOnTheLastOne) {
  TaskUIMgr::hasBackToLogin = true;  // as the task manager leaves it when the role logs out
  player.Open(WinID::Task);
  const auto tab = [&] { return player.Window<TaskUIMgr>(WinID::Task)->TaskUICurStatus(); };
  EXPECT_EQ(tab(), TaskUIMgr::EnumTaskUIStatus::accepted);
  player.Tap("Acceptable");
  EXPECT_EQ(tab(), TaskUIMgr::EnumTaskUIStatus::unreceived);
  EXPECT_THAT(player.Texts(WinID::Task), testing::Contains("Kelmford")) << "the tasks on offer go under their area";
  player.Close(WinID::Task);
  player.Open(WinID::Task);
  EXPECT_EQ(tab(), TaskUIMgr::EnumTaskUIStatus::unreceived) << "the tab it was left on";
}

// The window's fame button opens the glory window on its fame page, whose way back opens the task window on the tasks
// on offer.
TEST_F(TaskDetail, FameLeadsToTheFamePageAndBackToTheTasksOnOffer) {
  player.Open(WinID::Task);
  player.Tap("Fame");
  ASSERT_TRUE(player.Shows(WinID::Glory));
  EXPECT_TRUE(player.Window<UIGlory>(WinID::Glory)->famePage->IsActiveInHierarchy());
  player.Tap("Earn fame");
  ASSERT_TRUE(player.Shows(WinID::Task));
  EXPECT_EQ(player.Window<TaskUIMgr>(WinID::Task)->TaskUICurStatus(), TaskUIMgr::EnumTaskUIStatus::unreceived);
}

// A tab with nothing to list shows no detail beside it, not the one of the tab before.
TEST_F(TaskDetail, AnEmptyTabShowsNoDetail) {
  player.Open(WinID::Task);
  ASSERT_TRUE(player.CanTap("RightAction")) << "the story's task in detail";
  constexpr std::string_view kNoneOnOffer = "Nothing is on offer now. New tasks come as you grow.";
  EXPECT_FALSE(player.Sees(kNoneOnOffer)) << "not on the accepted tab";
  player.Tap("Acceptable");
  EXPECT_FALSE(player.Sees(kNoneOnOffer)) << "tasks are on offer";
  player.Tap("Accepted");
  TaskMgr::Inst().ClearGetCanList();
  player.Tap("Acceptable");
  EXPECT_FALSE(player.CanTap("RightAction"));
  EXPECT_FALSE(player.Sees("Hear what troubles the town.")) << "the story task's description";
  EXPECT_TRUE(player.Sees(kNoneOnOffer));
  EXPECT_FALSE(player.Sees("No task is under way. The Acceptable tab lists those on offer."));
}

}  // namespace
}  // namespace kelm
