// What the character sheet is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinBagParam : public IWinParam {
 public:
  // Also the index of the page's tab.
  enum class ModuleType { PlayerAttrsInfo, Skill, Godship, SillUp };

  ModuleType m_Type = ModuleType::PlayerAttrsInfo;
  // On the attribute page, 0 the base attributes and 1 the details; on the refinement page, 1 keeps the normal level.
  int m_secondType = 0;
  bool isOpenPoint = false;  // Straight to the attribute points.
  bool isOPenHighSillUp = false;
};

}  // namespace kelm
