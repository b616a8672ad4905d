/*
 * Sorts a ranking through a comparer made on first use.
 */
#include "features/camp/CampLibrary.h"

namespace kelm {

// A negative result puts a first. Level 80 comes before 79 whatever the fight force, which counts
// only between equal levels.
int CampOfficerCmp::Compare(const Ptr<CampItem>& a, const Ptr<CampItem>& b) const {
  if (a->level != b->level) return a->level > b->level ? -1 : 1;
  if (a->fightForce != b->fightForce) return a->fightForce > b->fightForce ? -1 : 1;
  if (a->peerage != b->peerage) return a->peerage < b->peerage ? -1 : 1;
  return 0;
}

void CampLibrary::CampOfficerOrder() {
  if (!cmp) cmp = New<CampOfficerCmp>();
  mList.Reverse();
  mList.Sort([this](const Ptr<CampItem>& a, const Ptr<CampItem>& b) { return cmp->Compare(a, b); });
}

}  // namespace kelm
