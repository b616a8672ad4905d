/*
 * Runs the task window: it picks the tab, holds the selected task and passes it between the list
 * and the detail panel. Open and the toggle group settle on a tab and SetCurUIStatus applies it,
 * refreshing the list; UpdateRightSidePanel takes the selected task and redraws the details. The
 * Task_Update event clears the selection and refreshes the list again. The static entry points
 * reach the open window through script, or open it with openParm.
 */
#include "features/tasks/windows/TaskUIMgr.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/emblems/GloryParam.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/windows/TaskListUI.h"
#include "features/tasks/windows/TaskRightSideUILogic.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(TaskUIMgr, IWin,
          FIELDS(m_taskUIRightSide, m_taskListUI, m_ToggleButtonGroup, m_clostBtn, m_getToggleWord, m_cangetToggleWord),
          HANDLERS(selectShowTaskType, CloseBtnCallBack, OnClickFame));

namespace {

constexpr int kTaskMsgUnreceivedTab = 1012;
constexpr int kTaskMsgAcceptedTab = 1013;

using EnumTaskUIStatus = TaskUIDefine::EnumTaskUIStatus;

// Only tasks still to be taken lie on the unreceived tab; finished and failed ones count as
// accepted.
EnumTaskUIStatus TabOf(const TaskItemData& task) {
  return task.status() == enumTaskStatus::CanGet ? EnumTaskUIStatus::unreceived : EnumTaskUIStatus::accepted;
}

}  // namespace

void TaskUIMgr::OnCreated() {
  IWin::OnCreated();
  for (const Ref<sp2dUILabel>& label : m_cangetToggleWord) {
    label->SetText(TaskStatic::getTaskmsg(kTaskMsgUnreceivedTab, std::to_string(kTaskMsgUnreceivedTab)));
  }
  for (const Ref<sp2dUILabel>& label : m_getToggleWord) {
    label->SetText(TaskStatic::getTaskmsg(kTaskMsgAcceptedTab, std::to_string(kTaskMsgAcceptedTab)));
  }
}

void TaskUIMgr::OnDestroyed() {
  if (m_clostBtn) m_clostBtn->clicked -= {this, &TaskUIMgr::CloseBtnCallBack};
  // Cleared only by the instance it points to, so destroying another one leaves it intact.
  if (script.Get() == this) script = nullptr;
  IWin::OnDestroyed();
}

bool TaskUIMgr::Init() {
  if (!script) script = this;
  ReSet();
  m_clostBtn->clicked += {this, &TaskUIMgr::CloseBtnCallBack};
  GameEvent::Inst().AddEventListener(enumGameEvent::Task_Update, {this, &TaskUIMgr::UpdateTaskInfo});
  return true;
}

bool TaskUIMgr::UnInit() {
  ReSet();
  GameEvent::Inst().RemoveEventListener(enumGameEvent::Task_Update, {this, &TaskUIMgr::UpdateTaskInfo});
  return true;
}

void TaskUIMgr::ReSet() {
  m_CurSelectTaskData = nullptr;
  if (m_taskUIRightSide) m_taskUIRightSide->HideContent();
}

void TaskUIMgr::Open(const Ptr<IWinParam>& param) {
  // Later rules override earlier ones: the last tab, then accepted if a task is being run or after
  // a return to login, then the tab asked for by the parameter, and last the tab on which the
  // appointed task actually lies.
  EnumTaskUIStatus tab = m_taskUICurStatus;
  if (PlayerAction::state_task().nowId() != 0) tab = EnumTaskUIStatus::accepted;
  if (hasBackToLogin) {
    tab = EnumTaskUIStatus::accepted;
    hasBackToLogin = false;
    m_taskListUI->ResetLookState();
  }
  if (const Ptr<TaskUIParam> opening = As<TaskUIParam>(param)) {
    tab = static_cast<EnumTaskUIStatus>(opening->openType);
    appointedTaskId = opening->appointedTask;
    if (appointedTaskId != -1) {
      if (const auto task = TaskMgr::Inst().GetTask(appointedTaskId, true)) tab = TabOf(*task);
    }
  }
  IWin::Open(param);
  SetCurUIStatus(tab);
}

void TaskUIMgr::Close() { IWin::Close(); }

void TaskUIMgr::SetCurUIStatus(EnumTaskUIStatus tab) {
  m_taskUICurStatus = tab;
  {
    // Guards against the toggle group reporting this change to selectShowTaskType, which would
    // clear the selection and set the tab again. The earlier value is put back rather than false,
    // so a nested call doesn't lift the guard.
    const bool before = std::exchange(m_settingTab, true);
    m_ToggleButtonGroup->SetSelectedIndex(tab == EnumTaskUIStatus::accepted ? 0 : 1);
    m_settingTab = before;
  }
  m_taskListUI->UpdatePanel();
}

void TaskUIMgr::UpdateRightSidePanel(const Ptr<TaskItemData>& task) {
  if (!task) return;
  // Must be set before UpdatePanel, which reads the task back through CurSelectTaskData.
  m_CurSelectTaskData = task;
  m_taskUIRightSide->UpdatePanel();
  m_taskUIRightSide->ShowContent();
}

void TaskUIMgr::UpdateTaskInfo(const Any&) {
  // Clears first, so the details stay hidden unless the refreshed list selects a task again.
  ReSet();
  m_taskListUI->UpdatePanel();
}

void TaskUIMgr::selectShowTaskType(const Ref<ToggleGroup>& group) {
  if (m_settingTab) return;
  ReSet();
  m_taskListUI->ResetLookState();
  SetCurUIStatus(group->SelectedIndex() != 0 ? EnumTaskUIStatus::unreceived : EnumTaskUIStatus::accepted);
}

void TaskUIMgr::CloseBtnCallBack() { UIMgr::Inst().Close(WinID::Task); }

void TaskUIMgr::OnClickFame() {
  const auto param = New<GloryParam>();
  param->type = GloryType::Fame;
  UIMgr::Inst().Open(WinID::Glory, param);
}

// Returns whether the task exists, not whether it is shown: with the window closed and needOpen
// false it still gives true.
bool TaskUIMgr::ShowAppointedTask(int taskId, bool needOpen) {
  const auto task = TaskMgr::Inst().GetTask(taskId, true);
  if (!task) return false;
  if (UIMgr::Inst().GetWinShow(WinID::Task)) {
    // An open window doesn't pass through Open again, so the task is appointed here and the switch
    // of tab refreshes the list.
    appointedTaskId = taskId;
    if (script) script->SetCurUIStatus(TabOf(*task));
  } else if (needOpen) {
    openParm->appointedTask = taskId;
    UIMgr::Inst().Open(WinID::Task, openParm);
  }
  return true;
}

// Does nothing while the window is already shown; tabId is later cast to EnumTaskUIStatus in Open,
// so it must be one of its values.
void TaskUIMgr::OpenTaskUIByTabId(int tabId) {
  if (UIMgr::Inst().GetWinShow(WinID::Task)) return;
  openParm->openType = tabId;
  UIMgr::Inst().Open(WinID::Task, openParm);
}

}  // namespace kelm
