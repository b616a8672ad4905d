// What the character sheet is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinBagParam : public IWinParam {
 public:
  enum class ModuleType { PlayerAttrsInfo, Skill, Godship, SillUp };

  ModuleType m_Type = ModuleType::PlayerAttrsInfo;
  // The page's own sub-page: of the attributes for PlayerAttrsInfo; for SillUp, any value but 1 opens the refinement.
  int m_secondType = 0;
  // Goes on to the attribute points of the base attributes.
  bool isOpenPoint = false;
  // Opens the refinement at its higher level.
  bool isOPenHighSillUp = false;
};

}  // namespace kelm
