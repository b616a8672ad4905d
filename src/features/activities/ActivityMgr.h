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
};

}  // namespace kelm
