// The life skill and recipe that the life-skill window opens on.
#pragma once

#include "features/lifeskills/LifeSkillItem.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class LifeSkillWinParam : public IWinParam {
 public:
  LifeSkilType skillType = LifeSkilType::None;
  int selIndex = 0;
  int level = 0;
  int vocation = 0;
  int itemID = 0;  // 0 for none
  int reelID = 0;
  bool bind = false;
};

}  // namespace kelm
