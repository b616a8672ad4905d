/*
 * Builds a task condition from plain numbers and attaches the logic that TaskStatic gives for its
 * type, so the type must be one it knows.
 */
#include "tests/support/TaskConditions.h"

#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"

namespace kelm {

Ptr<TaskComplex> MakeCondition(int type, int id, int target, int current, int param1) {
  auto condition = New<TaskComplex>();
  condition->type_0 = type;
  condition->id_1 = id;
  condition->finValue_2 = target;
  condition->curValue = current;
  condition->param1_3 = param1;
  condition->logic = TaskStatic::Inst().getCond(type, true);
  return condition;
}

}  // namespace kelm
