// A condition record of a task as the quest file would give it, with its kind attached.
#pragma once

#include "base/Ptr.h"
#include "config/quests/TaskComplex.h"

namespace kelm {

Ptr<TaskComplex> MakeCondition(int type, int id, int target, int current = 0, int param1 = 0);

}  // namespace kelm
