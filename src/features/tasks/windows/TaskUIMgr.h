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
  // The parameter with which the main screen opens the window.
  static inline Ptr<TaskUIParam> openParm = New<TaskUIParam>();
};

}  // namespace kelm
