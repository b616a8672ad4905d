/*
 * Stores the seven-day targets in a list with lookups by id and by day, and orders goals for
 * display. Targets have to enter through Add, since the lookups are filled nowhere else in this
 * code.
 */
#include "features/activities/SevenDaysActivityLibrary.h"

namespace kelm {

void SevenDaysActivityLibrary::Add(const Ptr<SevenDaysActivityItem>& target) {
  AddItem(target);
  // For a repeated id the first target stays the one found, while the list and the day take both.
  byId.TryAdd(target->targetID, target);
  byDay.GetOrAdd(target->days).Add(target);
}

Ptr<SevenDaysActivityItem> SevenDaysActivityLibrary::GetItemByID(int targetId) const { return byId.GetOr(targetId); }

List<Ptr<SevenDaysActivityItem>> SevenDaysActivityLibrary::GetItemByDay(int day) const { return byDay.GetOr(day); }

// Complete goals come first, then NotComplete ones, then any other status; within a group the
// lower id leads.
int SevenDaysActivityChildLibrary::Compare(const Ptr<SevenDaysChildItem>& x, const Ptr<SevenDaysChildItem>& y) {
  const auto first = [](bool xIs, bool yIs) { return xIs == yIs ? 0 : (xIs ? -1 : 1); };
  const bool xComplete = x->completeType == SevenDaysCompleteType::Complete;
  const bool yComplete = y->completeType == SevenDaysCompleteType::Complete;
  if (const int order = first(xComplete, yComplete); order != 0) return order;
  if (!xComplete) {
    const int order = first(x->completeType == SevenDaysCompleteType::NotComplete,
                            y->completeType == SevenDaysCompleteType::NotComplete);
    if (order != 0) return order;
  }
  // Equal ids never compare equal: the first is placed after the second.
  return x->targetID < y->targetID ? -1 : 1;
}

List<Ptr<SevenDaysChildItem>>& SevenDaysActivityChildLibrary::GetItemToSort(
    List<Ptr<SevenDaysChildItem>>& goals) const {
  // Sorts the caller's own list in place and returns that same list.
  goals.Sort(&SevenDaysActivityChildLibrary::Compare);
  return goals;
}

}  // namespace kelm
