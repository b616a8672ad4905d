// The camp tasks: drawn by dice from a board of cards at the camp NPCs.
#pragma once

#include "features/tasks/TaskDynamicByType.h"

namespace kelm {

class TaskDynamic_103_Camp : public TaskDynamicByType {
 public:
  // Opens the card window, or asks for the cards first.
  void TryOpenWindow();
};

}  // namespace kelm
