#include "features/activities/SevenDaysActivityMgr.h"

namespace kelm {

void SevenDaysActivityMgr::RequestDaysInfo() {}
bool SevenDaysActivityMgr::isOverdue() const { return false; }

}  // namespace kelm
