// One offer of the mall: a row of the mall table with what the server says of it.
#pragma once

#include "base/Object.h"

namespace kelm {

class MallInfoItem : public Object {
 public:
  int id = 0;  // its mall id
  int itemID = 0;
};

}  // namespace kelm
