#include "features/tasks/TaskTypeInfo.h"

namespace kelm {

void TaskTypeInfo::RenderAllReward(const List<Ref<BaseItemUi>>&, const List<Ptr<TaskComplex>>&) {}
List<Ptr<TaskComplex>> TaskTypeInfo::renderItem(const TaskItemData&, const List<Ref<BaseItemUi>>&, bool& isOptional,
                                                int, bool) {
  isOptional = false;
  return {};
}

}  // namespace kelm
