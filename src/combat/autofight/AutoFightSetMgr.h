// Starts and stops the automatic fight, and keeps its settings and its log.
#pragma once

#include "base/List.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class AutoFightSetMgr : public ISingleton<AutoFightSetMgr> {
 public:
  void StopAutoFight();
  void logDeathInfo(const std::string& killer, uint32_t killerConfigId, bool usedItem, const List<stDropInfo>& lost);
  int fightArea() const;
  void StartTimer(bool start);
  void IsReliveToAutofight();
  int itemPickupQuality() const;
  void logLostConnect();
};

}  // namespace kelm
