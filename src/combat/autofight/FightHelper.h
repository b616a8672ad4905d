// Chooses the main player's targets and skills, and uses potions for them.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class FightHelper : public ISingleton<FightHelper> {
 public:
  enum class AutoFightMode { None, Mission, Intelligence, Normal };
  bool Init();
  bool UnInit();
  void ClearMonsterDict();
  void RemoveBottleTimer();
  bool CheckPlayerBuffNotRide();
  AutoFightMode CurrentAFM = AutoFightMode::None;
  bool ReliveToAutoFight = false;
};

}  // namespace kelm
