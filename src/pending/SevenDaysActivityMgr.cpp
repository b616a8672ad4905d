#include "features/activities/SevenDaysActivityMgr.h"

namespace kelm {

void SevenDaysActivityMgr::RequestDaysInfo() {}

}  // namespace kelm
