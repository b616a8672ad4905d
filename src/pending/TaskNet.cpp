#include "features/tasks/TaskNet.h"

namespace kelm {

void TaskNet::movePlaneAction() {}
void TaskNet::TryNPC(int, uint64_t, int) {}
void TaskNet::RequestSubmitGoods(int, int, int) {}
bool TaskNet::SendTaskAnswer(const Ptr<ChoiceDataItem>&) { return false; }
bool TaskNet::SendTaskSelect(const Ptr<ChoiceDataItem>&) { return false; }
void TaskNet::ShowItemTracker(int, int) {}
void TaskNet::id2Server0(int64_t) {}

}  // namespace kelm
