// The orders of the bag's lists. Each compares two items: below 0 when the first goes first, 0 for equal keys. The
// equipment orders take equipment only. None is a strict order on every list (EquipCmp mixes worn and bag pieces), so
// sort with List::Sort, which copes with any comparer.
#pragma once

#include "base/Ptr.h"

namespace kelm {

class BagItem;

// Quality, higher first; then id, lower first.
struct ItemCmp {
  int operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const;
};

// Two worn pieces by slot position first; then quality, higher first; position, lower first; id, higher first.
struct EquipCmp {
  int operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const;
};

// Fight power, higher first; then id, higher first.
struct EquipComatCmp {
  int operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const;
};

// Quality, then wear level, then id, each higher first.
struct EquipRecyleCmp {
  int operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const;
};

// Refine level, then id, each higher first.
struct EquipRefineCmp {
  int operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const;
};

}  // namespace kelm
