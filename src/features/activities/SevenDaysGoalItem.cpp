/*
 * Derives a box's state from the manager's list of taken boxes and its rounded-down percentage.
 */
#include "features/activities/SevenDaysGoalItem.h"

#include "features/activities/SevenDaysActivityMgr.h"

namespace kelm {

int SevenDaysGoalItem::state() const {
  const SevenDaysActivityMgr& goals = SevenDaysActivityMgr::Inst();
  // Checked first, since a taken box normally still has enough progress and would otherwise count
  // as claimable.
  if (goals.GetAwardsList().Contains(id)) return kTaken;
  return goals.ProgressPercent() < activeScore ? kLocked : kClaimable;
}

}  // namespace kelm
