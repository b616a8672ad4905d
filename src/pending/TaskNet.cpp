/*
 * Sends nothing for either choice and returns false to say so.
 */
#include "features/tasks/TaskNet.h"

namespace kelm {

bool TaskNet::SendTaskAnswer(const Ptr<ChoiceDataItem>&) { return false; }
bool TaskNet::SendTaskSelect(const Ptr<ChoiceDataItem>&) { return false; }

}  // namespace kelm
