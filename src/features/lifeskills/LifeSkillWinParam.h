// The life skill and recipe that the life-skill window opens on.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

enum class LifeSkillType { None, Collect, Make };

class LifeSkillWinParam : public IWinParam {
 public:
  int vocation = 0;
  LifeSkillType skillType = LifeSkillType::None;
  int selIndex = 0;
  int itemID = 0;  // 0 for none
  int level = 0;
};

}  // namespace kelm
