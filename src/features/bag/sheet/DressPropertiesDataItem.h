// A row of the set bonuses: a bonus the player has now, a dress class of the preview, or one of its piece counts.
#pragma once

#include "base/Dict.h"
#include "core/collections/DataItem.h"

namespace kelm {

class DressPropertiesDataItem : public DataItem {
 public:
  enum Mode { kCurrent, kClass, kThreshold };

  int mode = kCurrent;
  int level = 1;                 // The dress class: a wear level of equipment.
  int number = 0;                // A piece count.
  bool noDressProperty = false;  // The current list has no bonus.
  int attrisNumber = 0;          // The bonuses of a piece count.
  Dict<int, int> attributes;     // Attribute row -> bonus.
};

}  // namespace kelm
