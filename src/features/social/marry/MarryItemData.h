// One condition of a marriage application, and whether it is met.
#pragma once

#include <string>

#include "base/Object.h"

namespace kelm {

class MarryItemData : public Object {
 public:
  static constexpr int kNotMet = 0;
  static constexpr int kMet = 1;
  static constexpr int kUnknown = 2;  // the partner is out of sight

  std::string desc;
  int showtrue = kNotMet;
};

}  // namespace kelm
