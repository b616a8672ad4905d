/*
 * Fills the cells of the task list and turns taps into changes of the list's selection. BindData
 * picks the face by the row's mode and remembers that mode, so later taps and deselections reach
 * the same face. The open group, the open area and the selected task live in the shared
 * TaskListUI, and the faces derive their look from it. Tapping a header changes that state and has
 * the list shown again, while tapping a task also updates the detail panel.
 */
#include "features/tasks/windows/TasklistUIItem.h"

#include "config/lookups/Texts.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "engine/scene/Registration.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/windows/TaskListUI.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgLevel = 100146;  // "Lv xxx"

}  // namespace

COMPONENT(TasklistUIItem, BaseItem, FIELDS(m_taskSearchItemUI, m_taskItemUI, m_taskMapItemUI));
COMPONENT(TaskSearchItemUI, Component, FIELDS(m_NameTxts, m_unSelectedBg, m_selectedBg));
COMPONENT(TaskMapItemUI, Component, FIELDS(m_NameTxts, m_selectObj, m_unselectObj));
COMPONENT(TaskItemUI, Component, FIELDS(m_type, m_name, m_selectBg, m_unselectBg));

void TasklistUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  // The row is used without a null test, so the container must be bound to TaskUIItemData rows
  // only.
  const auto row = Cast<TaskUIItemData>(data);
  // Searched for once among the parents of the container and then kept for later bindings. The
  // faces accept a null list: they look closed or unselected and ignore taps.
  if (!m_taskListUI && m_Container) m_taskListUI = m_Container->GetNode()->GetComponentInParent<TaskListUI>();
  mode = row->mode;
  typeId = row->typeId;
  mapId = row->mapId;
  // Exactly the matching face is switched on; with an unknown mode all three stay hidden and the
  // switches do nothing.
  m_taskSearchItemUI->GetNode()->SetActive(mode == TaskUIItemData::kGroupHeader);
  m_taskItemUI->GetNode()->SetActive(mode == TaskUIItemData::kTask);
  m_taskMapItemUI->GetNode()->SetActive(mode == TaskUIItemData::kAreaHeader);
  switch (mode) {
    case TaskUIItemData::kGroupHeader:
      m_taskSearchItemUI->Bind(*row, m_taskListUI);
      break;
    case TaskUIItemData::kTask:
      m_taskItemUI->Bind(*row, m_taskListUI);
      break;
    case TaskUIItemData::kAreaHeader:
      m_taskMapItemUI->Bind(*row, m_taskListUI);
      break;
    default:
      break;
  }
}

void TasklistUIItem::ClickSelItem() {
  switch (mode) {
    case TaskUIItemData::kGroupHeader:
      m_taskSearchItemUI->Tapped();
      break;
    case TaskUIItemData::kTask:
      m_taskItemUI->Tapped();
      break;
    case TaskUIItemData::kAreaHeader:
      m_taskMapItemUI->Tapped();
      break;
    default:
      break;
  }
}

void TasklistUIItem::SetUnSelected() {
  switch (mode) {
    case TaskUIItemData::kGroupHeader:
      m_taskSearchItemUI->Deselected();
      break;
    case TaskUIItemData::kTask:
      m_taskItemUI->Deselected();
      break;
    case TaskUIItemData::kAreaHeader:
      m_taskMapItemUI->Deselected();
      break;
    default:
      break;
  }
}

// Group header.

void TaskSearchItemUI::Bind(const TaskUIItemData& row, const Ref<TaskListUI>& list) {
  m_taskListUI = list;
  m_typeId = row.typeId;
  for (const Ref<sp2dUILabel>& label : m_NameTxts) label->SetText(row.name);
  // Whether the header is open is read from the list, so a cell bound again to another group takes
  // on that group's state.
  LookOpen(m_taskListUI && m_taskListUI->selectTypeId == m_typeId);
}

void TaskSearchItemUI::Tapped() {
  if (!m_taskListUI) return;
  // A second tap closes the group, with -1 standing for no open group. If group 4 is open, tapping
  // 4 gives -1 and tapping 7 gives 7, so at most one is open at a time.
  m_taskListUI->selectTypeId = m_taskListUI->selectTypeId == m_typeId ? -1 : m_typeId;
  m_taskListUI->ShowList();
}

// Losing the selection does not close the group: the look is derived again from the list, and the
// header stays open while its type is the selected one.
void TaskSearchItemUI::Deselected() { LookOpen(m_taskListUI && m_taskListUI->selectTypeId == m_typeId); }

void TaskSearchItemUI::LookOpen(bool open) {
  m_selectedBg->SetActive(open);
  m_unSelectedBg->SetActive(!open);
}

// Area header.

void TaskMapItemUI::Bind(const TaskUIItemData& row, const Ref<TaskListUI>& list) {
  m_taskListUI = list;
  m_mapId = row.mapId;
  for (const Ref<sp2dUILabel>& label : m_NameTxts) label->SetText(row.name);
  LookOpen(m_taskListUI && m_taskListUI->selectMapId == m_mapId);
}

void TaskMapItemUI::Tapped() {
  if (!m_taskListUI) return;
  // Toggles like the group header, but on selectMapId, so an area opens and closes without
  // changing the selected group.
  m_taskListUI->selectMapId = m_taskListUI->selectMapId == m_mapId ? -1 : m_mapId;
  m_taskListUI->ShowList();
}

void TaskMapItemUI::Deselected() { LookOpen(m_taskListUI && m_taskListUI->selectMapId == m_mapId); }

void TaskMapItemUI::LookOpen(bool open) {
  m_selectObj->SetActive(open);
  m_unselectObj->SetActive(!open);
}

// Task row.

void TaskItemUI::Bind(const TaskUIItemData& row, const Ref<TaskListUI>& list) {
  m_taskListUI = list;
  // The task and its config are used without a test here, so a row in task mode must carry both; a
  // missing mainTracker merely leaves the type name empty.
  task = row.task;
  const std::string typeName = task->mainTracker ? task->mainTracker->typeName : std::string();
  m_type->SetText("[f0ebbc]" + typeName + "[-]");
  const int level = task->config->lv();
  // The level is said as everywhere else ("Lv 1"): a bare "[1]" before the name reads as a number of the list.
  const std::string prefix =
      !task->dynamic && level >= 1 ? "[f0ebbc]" + Utility::getMsgContentFromId(kMsgLevel, level) + "[-] " : "";
  // Dynamic tasks name themselves and get no level prefix. Others take the name of their chapter,
  // so one at level 12 reads "Lv 12 " and the chapter name; without a chapter only the prefix
  // remains, and at level 0 nothing.
  std::string name;
  if (task->dynamic) {
    name = task->GetTaskName();
  } else if (task->configChapter) {
    name = task->configChapter->name;
  }
  m_name->SetText(prefix + name);
  LookSelected(IsSelected());
}

bool TaskItemUI::IsSelected() const {
  return m_taskListUI && task && m_taskListUI->SelectedTaskId() == task->dynamicId;
}

void TaskItemUI::Tapped() {
  // Unlike a header, a selected task does not toggle: tapping it again does nothing and the detail
  // panel is left alone.
  if (!m_taskListUI || !task || IsSelected()) return;
  LookSelected(true);
  // The list takes the new id before the panel is updated, so IsSelected already holds for this
  // row if it is asked on the way.
  m_taskListUI->SelectTask(task->dynamicId);
  m_taskListUI->m_TaskUIMgr->UpdateRightSidePanel(task);
}

// Asks the list again instead of clearing the look, so a row whose task is still the selected one
// stays highlighted.
void TaskItemUI::Deselected() { LookSelected(IsSelected()); }

void TaskItemUI::LookSelected(bool selected) {
  m_selectBg->SetActive(selected);
  // The unselected background is optional, unlike the selected one.
  if (m_unselectBg) m_unselectBg->SetActive(!selected);
}

}  // namespace kelm
