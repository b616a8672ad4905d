// The player's devotion to one god of the camps.
#pragma once

#include <cstdint>

#include "base/Ptr.h"

namespace kelm {

class WorshipData : public Object {
 public:
  uint32_t godsID = 0;  // a row of the gods table
  uint32_t devout = 0;
};

}  // namespace kelm
