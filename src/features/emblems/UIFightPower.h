// The pop-up that shows a change of the combat rating.
#pragma once

#include "base/Object.h"

namespace kelm {

class UIFightPower : public Object {
 public:
  static void Show(uint32_t oldRating, uint32_t newRating);
};

}  // namespace kelm
