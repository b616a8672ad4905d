#include "features/tasks/TaskTypeInfo.h"

namespace kelm {

std::string TaskTypeInfo::getStatus(enumTaskStatus, bool, const Ptr<TaskItemData>&) { return {}; }
List<Ptr<TaskComplex>> TaskTypeInfo::renderItem(const TaskItemData&, const List<Ref<BaseItemUi>>&, bool& isOptional,
                                                int, bool) {
  isOptional = false;
  return {};
}

}  // namespace kelm
