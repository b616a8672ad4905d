// What the growth checks share: the server counts the progress in some feature outside the tasks, and a tap on the
// tracker either opens the window where it is done or routes to the NPC who offers it (param1_3 in both cases).
#pragma once

#include "features/tasks/kinds/TaskType.h"

namespace kelm {

class GrowthKind : public TaskType {
 protected:
  // Opens the function's window, unless that would lead out of a dungeon.
  void OpenWindow(TaskComplex& tc);
  void RouteToNpc(TaskComplex& tc);
};

}  // namespace kelm
