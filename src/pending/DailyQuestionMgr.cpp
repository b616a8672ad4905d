/*
 * Reports the daily question as unopened; trying to open it only logs.
 */
#include "features/activities/DailyQuestionMgr.h"

#include "core/Log.h"

namespace kelm {

bool DailyQuestionMgr::HasOpened() const { return false; }
void DailyQuestionMgr::TryOpen() { Log::Info("the daily question is not built yet"); }

}  // namespace kelm
