/*
 * Maps three task states to the sprite over an NPC; other states give an empty name.
 */
#include "features/tasks/TaskTypeInfo.h"

namespace kelm {

std::string TaskTypeInfo::GetTaskSign(enumTaskStatus status) {
  if (status == enumTaskStatus::Complete) return "renwu_wenh";
  if (status == enumTaskStatus::HasGet) return "renwu_wenh1";
  return status == enumTaskStatus::CanGet ? "renwu_tanh" : "";
}

}  // namespace kelm
