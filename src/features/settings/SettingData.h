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
};

}  // namespace kelm
