#include "features/tasks/TaskTypeInfo.h"

#include "config/quests/TaskComplex.h"

namespace kelm {

List<Ptr<TaskComplex>> TaskTypeInfo::renderValue(const Ptr<TaskItemData>&, const List<Ref<IconAndText>>&, float, bool,
                                                 bool) {
  return {};
}

List<Ptr<TaskComplex>> TaskTypeInfo::renderItem(const Ptr<TaskItemData>&, const List<Ref<BaseItemUi>>&, bool& option,
                                                int, bool) {
  option = false;
  return {};
}

}  // namespace kelm
