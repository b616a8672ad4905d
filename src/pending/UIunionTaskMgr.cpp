/*
 * Ignores the flag and leaves the task display as it is.
 */
#include "features/tasks/windows/UIunionTaskMgr.h"

namespace kelm {

void UIunionTaskMgr::UpdateShow(bool) {}

}  // namespace kelm
