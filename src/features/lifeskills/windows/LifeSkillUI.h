// The life-skill window: gathering, making and forging on three tabs, opened at a skill or a recipe.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class LifeSkillUI : public IWin {
 public:
  // Opens the window on what the parameter names.
  static void Show(const Ptr<IWinParam>& param);
};

}  // namespace kelm
