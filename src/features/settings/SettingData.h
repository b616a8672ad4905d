// The player's options.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class SettingData : public ISingleton<SettingData> {
 public:
  bool showTopNameOtherPlayer = true;
  bool showTopNameMonster = true;
  bool firstRun = false;
  int effectDetail = 1;
  int sameScreenNumber = 20;
  bool reliveToAutoFight = false;
  bool readLoginTerm = false;  // The player has agreed to the terms.
  bool readPushInfo = false;   // The platform knows of the next two.
  bool pushEnable = false;
  bool nightPushEnable = false;
};

}  // namespace kelm
