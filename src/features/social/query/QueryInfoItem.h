// What the server told of another character: its record, and the kind of query it answers.
#pragma once

#include <cstdint>

#include "base/Ptr.h"

namespace kelm {

class PlayerProperty;

class QueryInfoItem : public Object {
 public:
  uint32_t type = 0;  // the query's kind on the wire: 2 role, 6 role and pet
  const Ptr<PlayerProperty> property;
};

}  // namespace kelm
