// The player's options.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

struct AutofightInfoData;

class SettingData : public ISingleton<SettingData> {
 public:
  float volume() const;
  float volumeEffect() const;
  bool disabled() const;
  bool disabledEffect() const;
  bool showTopNameOtherPlayer = true;
  bool showTopNameMonster = true;
  bool hideSelfSkillState = false;
  bool hideOtherSkillState = false;
  bool hideSelfBuffState = false;
  bool hideOtherBuffState = false;
  bool firstRun = false;
  int effectDetail = 1;
  int sameScreenNumber = 20;
  bool readLoginTerm = false;  // The player has agreed to the terms.
  bool readPushInfo = false;   // The platform knows of the next two.
  bool pushEnable = false;
  bool nightPushEnable = false;
  bool showTopNameSelf = true;

  // The automatic fight.
  int fightArea = 1;  // An index of AutoFightSetMgr::fightAreas.
  int pickupItemLevel = 0;
  int pickupPriority = 0;  // 0 or 1.
  int sellEquipQuality = 0;
  bool reliveToAutoFight = false;
  float recoveryHPvalue = 0.5f;  // Fractions of the maximum.
  float recoveryMPvalue = 0.5f;
  std::string totalExp = "0";
  std::string totalMoney = "0";
  // Adds an entry to the stored log. `needReset` empties that first.
  void SaveAutoFightDeathInfo(const Ptr<AutofightInfoData>& info, uint64_t actorId, bool needReset);
  int showHpType = 0;  // 1 shows the target's health in per cent.
};

}  // namespace kelm
