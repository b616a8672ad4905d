// How the kinds and states of tasks are shown.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "features/tasks/enumTaskStatus.h"

namespace kelm {

struct TaskComplex;
class BaseItemUi;
class TaskItemData;

class TaskTypeInfo {
 public:
  // The sprite above an NPC's head. Empty for none.
  static std::string GetTaskSign(enumTaskStatus status);
  // The words for a task's state, as the tracker shows them.
  static std::string getStatus(enumTaskStatus status, bool tracker, const Ptr<TaskItemData>& task);
  // Binds the item rewards that the player can get to the slots and answers them; isOptional tells whether they are
  // a choice. The chapter's rewards in place of the task's with `chapter`.
  static List<Ptr<TaskComplex>> renderItem(const TaskItemData& task, const List<Ref<BaseItemUi>>& slots,
                                           bool& isOptional, int prof, bool chapter);
};

}  // namespace kelm
