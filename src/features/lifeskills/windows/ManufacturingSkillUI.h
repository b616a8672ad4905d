// The refinement page of the life skills, which the character window and the guild open.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class WinMakeSkillParam : public IWinParam {
 public:
  int parentType = 0;  // 2: inside the character window
  int truingType = 1;  // the refinement's level: 1 normal, 2 high
};

class ManufacturingSkillUI : public Component {
 public:
  void OpenBindDate(const Ptr<WinMakeSkillParam>& param);
};

}  // namespace kelm
