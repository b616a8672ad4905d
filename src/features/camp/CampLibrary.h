// A camp ranking list, in the server's order; the officer order puts the strongest first.
#pragma once

#include "core/collections/BaseCacheLibrary.h"
#include "features/camp/CampItem.h"

namespace kelm {

// Higher level first, then higher fight force, then the lower (higher) peerage row first.
class CampOfficerCmp {
 public:
  int Compare(const Ptr<CampItem>& a, const Ptr<CampItem>& b) const;
};

class CampLibrary : public BaseCacheLibrary<CampItem> {
 public:
  // Reverses the list, then sorts it with the officer order.
  void CampOfficerOrder();

 private:
  Ptr<CampOfficerCmp> cmp;
};

}  // namespace kelm
