// What the character sheet is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinBagParam : public IWinParam {
 public:
  enum class ModuleType { PlayerAttrsInfo, Skill };

  ModuleType m_Type = ModuleType::PlayerAttrsInfo;
  int m_secondType = 0;
  bool isOPenHighSillUp = false;  // The guild's research of the life skills.
};

}  // namespace kelm
