/*
 * Fills no item slots, returns an empty list and sets isOptional to false, so the caller's flag
 * has a value.
 */
#include "features/tasks/TaskTypeInfo.h"

namespace kelm {

List<Ptr<TaskComplex>> TaskTypeInfo::renderItem(const TaskItemData&, const List<Ref<BaseItemUi>>&, bool& isOptional,
                                                int, bool) {
  isOptional = false;
  return {};
}

}  // namespace kelm
