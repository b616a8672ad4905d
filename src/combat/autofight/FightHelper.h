// Chooses the main player's targets and skills, and uses potions for them.
#pragma once

#include "base/Delegate.h"
#include "core/ISingleton.h"

namespace kelm {

class FightHelper : public ISingleton<FightHelper> {
 public:
  bool InMissionFight() const;
  void AutoFightMission(int monsterId);
  void RelAtk(int skillId);
  enum class AutoFightMode { None, Mission, Intelligence, Normal };
  bool Init();
  bool UnInit();
  void ClearMonsterDict();
  void RemoveBottleTimer();
  bool CheckPlayerBuffNotRide();
  bool InIntelligenceFight() const;

  // Set while the skill buttons show: they fire, or forget, the button that was pressed too early.
  Delegate<void()> RelStoredSkill;
  Delegate<void()> ClearStoredSkill;
  AutoFightMode CurrentAFM = AutoFightMode::None;
  bool ReliveToAutoFight = false;
  void StopAutoBottle();
};

}  // namespace kelm
