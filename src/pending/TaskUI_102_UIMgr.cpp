/*
 * Accepts the window's update call and changes nothing on screen.
 */
#include "features/tasks/windows/TaskUI_102_UIMgr.h"

namespace kelm {

void TaskUI_102_UIMgr::UpdateUI() {}

}  // namespace kelm
