// What opens the reaction game (window 109): how long the player has, how many symbols, and who hears the result.
#pragma once

#include <cstdint>

#include "base/Delegate.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class QteParam : public IWinParam {
 public:
  uint32_t outTime = 0;  // seconds
  int showCount = 0;     // symbols and buttons, 1 to 5
  // With showCount, and true on success. May be empty.
  Delegate<void(int, bool)> closeRetn;
};

}  // namespace kelm
