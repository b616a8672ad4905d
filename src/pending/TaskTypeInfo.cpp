#include "features/tasks/TaskTypeInfo.h"

namespace kelm {

void TaskTypeInfo::RenderAllReward(const List<Ref<BaseItemUi>>&, const List<Ptr<TaskComplex>>&) {}

}  // namespace kelm
