#include "features/tasks/TaskNet.h"

namespace kelm {

void TaskNet::movePlaneAction() {}
void TaskNet::id2Server0(int64_t) {}

}  // namespace kelm
