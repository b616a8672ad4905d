/*
 * Writes an info line when asked to open the window, and opens nothing.
 */
#include "features/tasks/categories/TaskDynamic_103_Camp.h"

#include "core/Log.h"

namespace kelm {

void TaskDynamic_103_Camp::TryOpenWindow() { Log::Info("the camp tasks are not built yet"); }

}  // namespace kelm
