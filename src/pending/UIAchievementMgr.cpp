#include "features/emblems/UIAchievementMgr.h"

namespace kelm {

void UIAchievementMgr::RequestAchiementData() {}

}  // namespace kelm
