// The members of a condition record that need the task code.
#include "config/quests/TaskComplex.h"

#include <algorithm>

#include "base/Format.h"
#include "config/quests/TaskDataConfig.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/kinds/interfaceTaskComplexData.h"

namespace kelm {

namespace {
constexpr int kTalkToNpc = 201;
}

// Both casts run on each call, so a new owner of another type leaves the matching pointer null.
// Where both are set, the getters below answer from task.
void TaskComplex::data(Object* owner) {
  _data = owner;
  task = dynamic_cast<TaskItemData*>(owner);
  tcData = dynamic_cast<interfaceTaskComplexData*>(owner);
}

int TaskComplex::id() const {
  if (task) return task->dynamicId;
  if (tcData) return tcData->id;
  return 0;
}

int TaskComplex::configId() const {
  if (task) return task->config ? task->config->id : 0;
  if (tcData) return tcData->configId;
  return 0;
}

int TaskComplex::fly() const { return task ? task->fly() : 0; }

std::string TaskComplex::GetProgress(std::string_view separator, bool fullCount) const {
  // The test for 1 keeps a record at 0 of 0 from reading as complete; it falls to the next line
  // and gives an empty text.
  if (curValue >= 1 && curValue >= finValue_2 && !fullCount) return TaskStatic::GetStrCondComplete();
  if (finValue_2 == 0 || type_0 == kTalkToNpc) return {};
  if (logic && logic->getFinValue(*this) == 0) return {};
  int shown = curValue;
  if (fullCount) {
    shown = finValue_2;
  } else if (logic) {
    // The logic may count differently from curValue, so its number is capped: 7 against a
    // finValue_2 of 5 shows as 5.
    shown = std::min(logic->getCurVale(*this), finValue_2);
  }
  return Format("{0}{1}{2}", shown, separator, finValue_2);
}

}  // namespace kelm
