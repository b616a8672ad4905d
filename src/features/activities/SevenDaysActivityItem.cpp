/*
 * Answers for a seven-day target by its kind: a Normal target searches its list, the others use
 * their single goal.
 */
#include "features/activities/SevenDaysActivityItem.h"

namespace kelm {

bool SevenDaysActivityItem::canfetch() const {
  if (moduleType != SevenDaysModuleType::Normal) return child && child->canfetch;
  // A missing or empty list has nothing to fetch.
  return childs && childs->Exists([](const Ptr<SevenDaysChildItem>& goal) { return goal->canfetch; });
}

Ptr<SevenDaysChildItem> SevenDaysActivityItem::GoalOf(int goalId) const {
  if (moduleType != SevenDaysModuleType::Normal) return child;
  if (!childs) return nullptr;
  return childs->Find([goalId](const Ptr<SevenDaysChildItem>& goal) { return goal->targetID == goalId; });
}

}  // namespace kelm
