// The task window: the accepted and the acceptable tasks in two tabs, the list on the left and the selected task's
// detail on the right. It picks the tab and the task to select when it opens, rebuilds both halves when the tasks
// change, and lets other code open it at a tab or on a task.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "ui/framework/IWin.h"

namespace kelm {

struct TaskComplex;
class Button;
class TaskItemData;
class TaskListUI;
class TaskRightSideUILogic;
class ToggleGroup;
class sp2dUILabel;

namespace TaskUIDefine {

enum class EnumTaskUIStatus { accepted = 0, unreceived = 1, none = 2 };

}  // namespace TaskUIDefine

class TaskUIParam : public IWinParam {
 public:
  int openType = 0;        // the tab, an EnumTaskUIStatus
  int appointedTask = -1;  // the dynamic id of the task to select, -1 for none
};

// The two reward sets of the daily adventure window.
class AdventureTaskWinParam : public IWinParam {
 public:
  List<Ptr<TaskComplex>> normalRewards;
  List<Ptr<TaskComplex>> advanceRewards;
};

class TaskUIMgr : public IWin {
 public:
  using EnumTaskUIStatus = TaskUIDefine::EnumTaskUIStatus;

  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;
  void ReSet() override;

  void SetCurUIStatus(EnumTaskUIStatus tab);
  void UpdateRightSidePanel(const Ptr<TaskItemData>& task);
  void UpdateTaskInfo(const Any& change);
  void selectShowTaskType(const Ref<ToggleGroup>& group);
  void CloseBtnCallBack();
  void OnClickFame();

  EnumTaskUIStatus TaskUICurStatus() const { return m_taskUICurStatus; }
  const Ptr<TaskItemData>& CurSelectTaskData() const { return m_CurSelectTaskData; }
  const Ref<TaskListUI>& taskList() const { return m_taskListUI; }

  // Selects the task in the shown window, or opens the window on it with needOpen. False for a task not known.
  static bool ShowAppointedTask(int taskId, bool needOpen);
  // Opens the window at that tab, unless it is shown already.
  static void OpenTaskUIByTabId(int tabId);

  static inline Ref<TaskUIMgr> script;
  // Set by the task manager's reset: the next opening starts on the accepted tab with a fresh list.
  static inline bool hasBackToLogin = false;
  // Set after a paid skip; the task manager turns it into lastTaskType when the skipped task goes.
  static inline bool logLastType = false;
  // The type whose next new task the window selects when it arrives, or -1.
  static inline int lastTaskType = -1;
  // The task to select at the next list display, or -1.
  static inline int appointedTaskId = -1;
  // The parameter with which the main screen opens the window.
  static inline Ptr<TaskUIParam> openParm = New<TaskUIParam>();
  // The acceptable tab lists the tasks of every map; off, only the current map's.
  static inline bool showAllCanGetTask = true;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<TaskRightSideUILogic> m_taskUIRightSide;
  Ref<TaskListUI> m_taskListUI;
  Ref<ToggleGroup> m_ToggleButtonGroup;
  Ref<Button> m_clostBtn;
  EnumTaskUIStatus m_taskUICurStatus = EnumTaskUIStatus::accepted;
  List<Ref<sp2dUILabel>> m_getToggleWord;
  List<Ref<sp2dUILabel>> m_cangetToggleWord;
  Ptr<TaskItemData> m_CurSelectTaskData;
  bool m_settingTab = false;  // the tab group announces the change that SetCurUIStatus makes itself
};

}  // namespace kelm
