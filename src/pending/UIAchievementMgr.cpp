/*
 * Requests no achievement data and reports nothing as ready to collect.
 */
#include "features/emblems/UIAchievementMgr.h"

namespace kelm {

void UIAchievementMgr::RequestAchiementData() {}
bool UIAchievementMgr::CanCollectAchievementToSingle(int) const { return false; }

}  // namespace kelm
