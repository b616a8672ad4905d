/*
 * Drops the text, so no tip is added or queued.
 */
#include "features/tasks/windows/TaskChangeTipsUI.h"

namespace kelm {

void TaskChangeTipsUI::addText(const std::string&) {}

}  // namespace kelm
