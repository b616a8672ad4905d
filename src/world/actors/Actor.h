// Every living or usable thing in the scene.
#pragma once

#include "base/Object.h"

namespace kelm {

class Actor : public Object {
 public:
  bool AutoFight() const;
};

}  // namespace kelm
