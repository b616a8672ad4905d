// The seven-day targets in table order, found by id and by day, and the order in which a target's goals are shown.
#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/activities/SevenDaysActivityItem.h"

namespace kelm {

class SevenDaysActivityLibrary : public BaseCacheLibrary<SevenDaysActivityItem> {
 public:
  // Appends a filled target. Every message looks targets up, so they are indexed as they come.
  void Add(const Ptr<SevenDaysActivityItem>& target);
  // The first target of that id, or nothing.
  Ptr<SevenDaysActivityItem> GetItemByID(int targetId) const;
  // A new list of the day's targets, in library order.
  List<Ptr<SevenDaysActivityItem>> GetItemByDay(int day) const;

 private:
  Dict<int, Ptr<SevenDaysActivityItem>> byId;
  Dict<int, List<Ptr<SevenDaysActivityItem>>> byDay;
};

class SevenDaysActivityChildLibrary {
 public:
  // Goals ready to take first, then those under way, then the rest, each group by goal id.
  static int Compare(const Ptr<SevenDaysChildItem>& x, const Ptr<SevenDaysChildItem>& y);
  // Sorts the list in place and gives it back.
  List<Ptr<SevenDaysChildItem>>& GetItemToSort(List<Ptr<SevenDaysChildItem>>& goals) const;
};

}  // namespace kelm
