// One attribute row of the lists that equipment derives from its attributes, and the order in which they are shown.
#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"

namespace kelm {

// Pooled: a reused row keeps the values that it last held, and each builder sets only what it names.
struct AttriData : Object {
  int type = 0;  // the attribute, as the player's attributes number it
  int baseValue = 0;
  int nowValue = 0;
  int nextAddValue = 0;  // what the next level adds
  int slotValue = 0;     // a percentage shown beside the row
  float nowShow = 0;     // the percentages now and at the next level
  float nextShow = 0;
  bool max = false;       // the row can rise no further
  bool isReduce = false;  // a gem of a higher grade than the equipment gives less
  bool islock = false;    // kept through a scrutiny
};

// By the attribute table's priority, smaller first. A row whose attribute the table lacks is logged and counts as
// equal to every other, so the order is not strict: sort with List::Sort, which allows that.
class EquipAttriCmp {
 public:
  int operator()(const Ptr<AttriData>& a, const Ptr<AttriData>& b) const;
};

namespace Utility {

// The fight value of the rows for a profession, truncated; a profession of 0 is logged and gives 0.
int GetComat(const List<Ptr<AttriData>>& rows, int profession);

}  // namespace Utility
}  // namespace kelm
