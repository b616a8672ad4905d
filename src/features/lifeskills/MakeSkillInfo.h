// One making skill at one level, with its row.
#pragma once

#include "base/Object.h"
#include "config/Row.h"

namespace kelm {

struct AvocationAvocationskillConfig;

class MakeSkillInfo : public Object {
 public:
  int skillID = 0;
  int level = 0;
  int skillType = 0;
  Row<AvocationAvocationskillConfig> config;
};

}  // namespace kelm
