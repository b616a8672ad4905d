// The player's fashion.
#pragma once

#include "base/Object.h"

namespace kelm {

class FashionData : public Object {
 public:
  static FashionData& Instance();

  void UnInit();
};

}  // namespace kelm
