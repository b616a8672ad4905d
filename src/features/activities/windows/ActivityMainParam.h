// What the main screen's activity banner shows: an event's name and the seconds it has run.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

namespace kelm {

class ActivityMainParam : public Object {
 public:
  std::string name;
  int32_t time = 0;
};

}  // namespace kelm
