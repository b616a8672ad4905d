// The main player's skills.
#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "protocol/Forward.h"

namespace kelm {

class SkillData : public Object {
 public:
  void SetSkillList(const List<SkillCell>& skills);
};

}  // namespace kelm
