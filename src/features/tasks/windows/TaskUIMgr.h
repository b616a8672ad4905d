// The task window, and how others open it.
#pragma once

#include "base/Ptr.h"
#include "ui/framework/IWin.h"

namespace kelm {

class TaskUIParam : public IWinParam {
 public:
  int openType = 0;        // the tab
  int appointedTask = -1;  // the dynamic id of the task to select, -1 for none
};

class TaskUIMgr : public IWin {
 public:
  // Set by the task manager's reset: the next opening starts on the accepted tab with a fresh list.
  static inline bool hasBackToLogin = false;
  // Set after a paid skip; the task manager turns it into lastTaskType when the skipped task goes.
  static inline bool logLastType = false;
  // The type whose next new task the window selects when it arrives, or -1.
  static inline int lastTaskType = -1;
  // The parameter with which the main screen opens the window.
  static inline Ptr<TaskUIParam> openParm = New<TaskUIParam>();
};

}  // namespace kelm
