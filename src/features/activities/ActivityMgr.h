// The timed activities.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class ActivityMgr : public ISingleton<ActivityMgr> {
 public:
  void RequestActivityInfo(int id);
  void RequestKillingMapInfo(int mapId);
  bool HasKillingStone(bool showTips) const;
  bool IsInCampWarScene() const;
  void RequestLeaveCampWar();
  // The killing event runs on the player's map.
  bool VerifyKillingActivity() const;
  // Asks where the event's target is; the answer opens the map window on it.
  void KillingPosRequest();
};

}  // namespace kelm
