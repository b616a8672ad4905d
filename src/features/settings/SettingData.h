// The player's options.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class SettingData : public ISingleton<SettingData> {
 public:
  float volume() const;
  float volumeEffect() const;
  bool disabled() const;
  bool disabledEffect() const;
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
  bool showTopNameSelf = true;
};

}  // namespace kelm
