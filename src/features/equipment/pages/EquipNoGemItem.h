// The only child of a gem type in the gem list while the bag holds no gem of it.
#pragma once

#include "base/Object.h"

namespace kelm {

struct EquipNoGemItem : Object {
  int gemType = 0;
};

}  // namespace kelm
