/*
 * Builds the rows of the task list for the accepted and the unreceived tab. UpdatePanel fetches
 * the tasks, and ShowList turns them into rows, binds those and passes the selected task to the
 * side panel. At most one group or area is open at a time, with its sorted tasks inserted below
 * its header. The filters also settle the selection, so they have to run before the side panel is
 * updated, and they read the change flags and the appointed task that ShowList resets at its end.
 */
#include "features/tasks/windows/TaskListUI.h"

#include <algorithm>

#include "config/quests/TaskDataConfig.h"
#include "config/tables/Map.h"
#include "engine/scene/Registration.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(TaskListUI, Component, FIELDS(m_SubListContainer, m_TaskUIMgr), OPTIONAL(m_noneAccepted, m_noneAcceptable));

namespace {

constexpr int kTaskMsgGroups[] = {1007, 1008, 1010};

int SortKey(const TaskItemData& task) { return task.config->iscsv ? task.config->showtype : task.taskType(); }

// The special keys come first, in this order.
int Rank(int key) {
  switch (key) {
    case 1:
      return 0;
    case 5:
      return 1;
    case 7:
      return 2;
    default:
      return 3;
  }
}

bool IsSpecial(int key) { return Rank(key) < 3; }

uint64_t AcceptTime(const TaskItemData& task) { return task.mainTracker ? task.mainTracker->acceptTime : 0; }

int CurrentMapNumber() {
  const auto& map = SceneMgr::Inst().mapConfig;
  return map ? map->mapNumber : 0;
}

bool Afresh() { return TaskListUI::hasChangeScene || TaskListUI::hasChangeTab; }

bool HasTask(const List<Ptr<TaskItemData>>& tasks, int dynamicId) {
  return tasks.Exists([&](const Ptr<TaskItemData>& task) { return task->dynamicId == dynamicId; });
}

}  // namespace

// The result doubles as an index into GroupNames, so it has to stay within 0 to 2. A showtype of 6
// lands in the last group, and one not listed here, such as 3, in the middle one.
int TaskListUI::GroupOf(const TaskItemData& task) {
  switch (task.config->showtype) {
    case 1:
    case 2:
    case 5:
    case 7:
      return 0;
    case 6:
      return 2;
    default:
      return 1;
  }
}

// Orders by rank, then by the latest acceptance. Keys 5 and 1 rank 1 and 0, so key 1 goes first;
// keys 2 and 3 both rank 3, so only the time decides. A task without a tracker counts as accepted
// at 0 and sinks to the end of its rank.
bool TaskListUI::GetTask_compare(const Ptr<TaskItemData>& x, const Ptr<TaskItemData>& y) {
  const int a = SortKey(*x);
  const int b = SortKey(*y);
  if ((IsSpecial(a) || IsSpecial(b)) && a != b && Rank(a) != Rank(b)) return Rank(a) < Rank(b);
  return AcceptTime(*x) > AcceptTime(*y);
}

// Ranks as for accepted tasks, but equal ranks go by the higher level and then the higher id, as
// these tasks need no acceptance time.
bool TaskListUI::NoGetTask_compare(const Ptr<TaskItemData>& x, const Ptr<TaskItemData>& y) {
  const int a = SortKey(*x);
  const int b = SortKey(*y);
  if ((IsSpecial(a) || IsSpecial(b)) && a != b && Rank(a) != Rank(b)) return Rank(a) < Rank(b);
  if (x->config->lv() != y->config->lv()) return x->config->lv() > y->config->lv();
  return x->config->id > y->config->id;
}

// Filled on the first call and kept. An empty name keeps its place in the list, so that a position
// still equals the group number.
const List<std::string>& TaskListUI::GroupNames() {
  if (_msgs.IsEmpty()) {
    for (const int id : kTaskMsgGroups) _msgs.Add(TaskStatic::getTaskmsg(id, ""));
  }
  return _msgs;
}

Ptr<TaskUIItemData> TaskListUI::CreateItem(const std::string& name, int typeId) {
  // Null tells AcceptedTaskFilter to leave this header out.
  if (name.empty()) return nullptr;
  const auto row = New<TaskUIItemData>();
  row->mode = TaskUIItemData::kGroupHeader;
  row->typeId = typeId;
  row->name = name;
  return row;
}

Ptr<TaskUIItemData> TaskListUI::CreateItem(const Ptr<TaskItemData>& task) {
  const auto row = New<TaskUIItemData>();
  row->mode = TaskUIItemData::kTask;
  row->task = task;
  row->typeId = GroupOf(*task);
  row->mapId = task->config->area;
  return row;
}

Ptr<TaskUIItemData> TaskListUI::CreateItem(int mapGroupId) {
  const auto row = New<TaskUIItemData>();
  row->mode = TaskUIItemData::kAreaHeader;
  row->mapId = mapGroupId;
  row->name = TaskStatic::GetTaskMapName(mapGroupId);
  return row;
}

// Each tab remembers its own selection, so switching tabs does not overwrite the other's.
int TaskListUI::SelectedTaskId() const {
  return m_TaskUIMgr->TaskUICurStatus() == TaskUIMgr::EnumTaskUIStatus::accepted ? selectAcceptedTaskId
                                                                                 : selectUnreceivedTaskId;
}

void TaskListUI::SelectTask(int dynamicId) {
  (m_TaskUIMgr->TaskUICurStatus() == TaskUIMgr::EnumTaskUIStatus::accepted ? selectAcceptedTaskId
                                                                           : selectUnreceivedTaskId) = dynamicId;
}

void TaskListUI::UpdatePanel() {
  TaskMgr& tasks = TaskMgr::Inst();
  needList = m_TaskUIMgr->TaskUICurStatus() == TaskUIMgr::EnumTaskUIStatus::unreceived ? tasks.GetListCan()
                                                                                       : tasks.GetList(true, false);
  ShowList();
}

void TaskListUI::ResetLookState() { hasChangeTab = true; }

void TaskListUI::ShowList() {
  m_SubListContainer->clickSelIndex = ItemContainer::kNone;
  m_SubListContainer->BindData(FilterList(needList));
  m_SubListContainer->Show();
  // The groups' headers show without tasks under them, so it is the tasks that tell an empty list.
  const bool accepted = m_TaskUIMgr->TaskUICurStatus() == TaskUIMgr::EnumTaskUIStatus::accepted;
  if (m_noneAccepted) m_noneAccepted->SetActive(needList.IsEmpty() && accepted);
  if (m_noneAcceptable) m_noneAcceptable->SetActive(needList.IsEmpty() && !accepted);
  // Has to follow the filtering above, which may just have changed the selected id.
  m_TaskUIMgr->UpdateRightSidePanel(TaskMgr::Inst().GetTask(SelectedTaskId(), true));
  hasChangeScene = false;
  hasChangeTab = false;
  // An appointment serves one showing; left set, it would pull the selection back at each refresh.
  TaskUIMgr::appointedTaskId = -1;
}

List<Ptr<TaskUIItemData>> TaskListUI::FilterList(const List<Ptr<TaskItemData>>& tasks) {
  return m_TaskUIMgr->TaskUICurStatus() == TaskUIMgr::EnumTaskUIStatus::unreceived ? UnReceivedTaskFilter(tasks)
                                                                                   : AcceptedTaskFilter(tasks);
}

void TaskListUI::SelectAmong(const List<Ptr<TaskItemData>>& group, int& selected, bool afresh,
                             const Ptr<TaskItemData>& appointed) {
  if (group.IsEmpty()) return;
  // A selection that is still in the group survives a refresh; otherwise the first task after
  // sorting takes over. An appointed task in the group overrides both.
  if (afresh || !HasTask(group, selected)) selected = group[0]->dynamicId;
  if (appointed && group.Contains(appointed)) selected = appointed->dynamicId;
}

void TaskListUI::ScrollToAppointed(const List<Ptr<TaskUIItemData>>& rows, const Ptr<TaskItemData>& appointed) {
  if (!appointed) return;
  const int at = rows.FindIndex([&](const Ptr<TaskUIItemData>& row) { return row->task == appointed; });
  // Points at the row above the task: a task in row 4 gives 3, and row 0 stays 0.
  if (at >= 0) m_SubListContainer->selIndex = std::max(at - 1, 0);
}

List<Ptr<TaskUIItemData>> TaskListUI::AcceptedTaskFilter(const List<Ptr<TaskItemData>>& tasks) {
  List<Ptr<TaskUIItemData>> rows;
  const List<std::string>& names = GroupNames();
  for (int group = 0; group < names.Count(); ++group) {
    if (auto header = CreateItem(names[group], group)) rows.Add(header);
  }
  const bool afresh = Afresh();
  if (afresh) {
    selectTypeId = 0;
    m_SubListContainer->selIndex = 0;
  }
  Ptr<TaskItemData> appointed;
  if (TaskUIMgr::appointedTaskId != -1) appointed = TaskMgr::Inst().GetTask(TaskUIMgr::appointedTaskId, true);
  // Comes after the reset to group 0, so that an appointed task opens its own group even on a
  // fresh list.
  if (appointed) selectTypeId = GroupOf(*appointed);
  // -1 means that no group is open, and only the headers show.
  if (selectTypeId == -1) return rows;

  List<Ptr<TaskItemData>> group;
  for (const Ptr<TaskItemData>& task : tasks) {
    if (GroupOf(*task) == selectTypeId) group.Add(task);
  }
  group.Sort(&TaskListUI::GetTask_compare);
  SelectAmong(group, selectAcceptedTaskId, afresh, appointed);

  // Headers whose group has no name are left out, so the open group's header is found by its group.
  const int header = rows.FindIndex([&](const Ptr<TaskUIItemData>& row) { return row->typeId == selectTypeId; });
  if (header < 0) {
    m_SubListContainer->selIndex = 0;
    return rows;
  }
  // Counting up from the header keeps the sorted order: with the header in row 1, the tasks take
  // rows 2, 3 and so on, and later headers move down.
  for (int i = 0; i < group.Count(); ++i) rows.Insert(header + 1 + i, CreateItem(group[i]));
  ScrollToAppointed(rows, appointed);
  return rows;
}

List<Ptr<TaskUIItemData>> TaskListUI::UnReceivedTaskFilter(const List<Ptr<TaskItemData>>& tasks) {
  List<Ptr<TaskUIItemData>> rows;
  const int here = CurrentMapNumber();
  List<int> areas;
  for (const Ptr<TaskItemData>& task : tasks) {
    const int area = task->config->area;
    // Unless all acceptable tasks are to show, only the current map's area gets a header; each
    // area is listed once.
    if ((TaskUIMgr::showAllCanGetTask || area == here) && !areas.Contains(area)) areas.Add(area);
  }
  // Leaves before areas[0] is read below.
  if (areas.IsEmpty()) return rows;
  areas.Sort();
  // The current map's area moves to the front if it has tasks: on map 5, areas 3, 5, 9 become 5,
  // 3, 9.
  if (areas.Remove(here)) areas.Insert(0, here);

  const bool afresh = Afresh();
  if (afresh) {
    selectMapId = areas[0];
    m_SubListContainer->selIndex = 0;
  }
  Ptr<TaskItemData> appointed;
  if (TaskUIMgr::appointedTaskId != -1) appointed = TaskMgr::Inst().GetTask(TaskUIMgr::appointedTaskId, true);
  if (appointed) selectMapId = appointed->config->area;
  for (const int area : areas) rows.Add(CreateItem(area));
  if (selectMapId == -1) return rows;

  List<Ptr<TaskItemData>> group;
  for (const Ptr<TaskItemData>& task : tasks) {
    if (task->config->area == selectMapId) group.Add(task);
  }
  group.Sort(&TaskListUI::NoGetTask_compare);
  SelectAmong(group, selectUnreceivedTaskId, afresh, appointed);

  // So far rows holds exactly one header per area in the same order, so the area's index is also
  // its header's row. An open area that is not listed leaves the headers alone.
  const int header = areas.IndexOf(selectMapId);
  if (header < 0) return rows;
  for (int i = 0; i < group.Count(); ++i) rows.Insert(header + 1 + i, CreateItem(group[i]));
  ScrollToAppointed(rows, appointed);
  return rows;
}

}  // namespace kelm
