// The refinement page of the character window.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class WinMakeSkillParam : public IWinParam {
 public:
  int parentType = 0;  // 2 in the character window.
  int truingType = 1;  // 2 for the high level.
};

class ManufacturingSkillUI : public Component {
 public:
  void OpenBindDate(const Ptr<WinMakeSkillParam>& param);
};

}  // namespace kelm
