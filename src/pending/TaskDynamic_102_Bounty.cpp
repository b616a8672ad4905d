/*
 * Answers both bounty reads with fixed values, false and 0, whatever the arguments.
 */
#include "features/tasks/categories/TaskDynamic_102_Bounty.h"

namespace kelm {

bool TaskDynamic_102_Bounty::ReadMultiSign(int, int) { return false; }
int TaskDynamic_102_Bounty::ReadReceiveLev(int, int) { return 0; }

}  // namespace kelm
