// The camp tasks: cards drawn by dice, and the chest that their hand-ins fill.
#pragma once

#include "base/Delegate.h"
#include "features/tasks/TaskDynamicByType.h"

namespace kelm {

class TaskDynamic_103_Camp : public TaskDynamicByType {
 public:
  int currentBoxes = 0;                  // hand-ins towards the chest
  int selectedDynamicId = 0;             // the card the dice drew
  Delegate<void()> getCampTaskCallBack;  // set by the card window

  // Opens the card window, or asks for the cards first.
  void TryOpenWindow();
};

}  // namespace kelm
