/*
 * Gives a single task fixed answers: the condition lookups return null, the attempts to get,
 * submit, give up or change it fail, and the tracking calls do nothing. No body reads or writes
 * the task's fields, so a call leaves the task as it was.
 */
#include "features/tasks/TaskItemData.h"

#include "config/quests/TaskComplex.h"
#include "features/tasks/MainTrackerData.h"

namespace kelm {

Ptr<TaskComplex> TaskItemData::GetNeedTrackLogic() const { return nullptr; }
Ptr<TaskComplex> TaskItemData::CanGet() const { return nullptr; }
Ptr<TaskComplex> TaskItemData::GetReceCond(int) const { return nullptr; }
bool TaskItemData::CanChange(int) { return false; }
// The one bool here that is true, so a caller that stops on false goes on past this check.
bool TaskItemData::CanPutRewardsIntoBag(bool) { return true; }
bool TaskItemData::_canGiveUp() { return false; }
bool TaskItemData::TryGet() { return false; }
bool TaskItemData::TrySubmit(int, bool, bool) { return false; }
bool TaskItemData::TryGiveUp() { return false; }
Ptr<TaskComplex> TaskItemData::TryChange(int) { return nullptr; }
void TaskItemData::ToPlane() {}
void TaskItemData::DoTracker(int) {}
void TaskItemData::autoTracker() {}
void TaskItemData::tryAutoSubmit() {}
void TaskItemData::TryFailed() {}
void TaskItemData::AfterCondDlg(int) {}
int TaskItemData::getIconSign(int) { return 0; }
// The int passed by reference is not written, so it needs a value before the call.
int TaskItemData::getIconSign(int, int&) { return 0; }

}  // namespace kelm
