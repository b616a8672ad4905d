// The data of the skill window.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class UISkillMgr : public ISingleton<UISkillMgr> {
 public:
  void InitSkillData();
};

}  // namespace kelm
