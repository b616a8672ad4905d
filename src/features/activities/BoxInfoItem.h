// A reward for the day's activity points.
#pragma once

#include "base/Object.h"
#include "config/Row.h"

namespace kelm {

struct HuoyueduRewardConfig;

class BoxInfoItem : public Object {
 public:
  Row<HuoyueduRewardConfig> config() const;
  // 1 locked, 2 claimable, 3 taken.
  int state() const;
};

}  // namespace kelm
