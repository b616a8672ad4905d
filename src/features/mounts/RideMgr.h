// The player's mounts.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class RideMgr : public ISingleton<RideMgr> {
 public:
  void RequestRideList();
  void rideDown(bool showmsg);
  void rideChange(int mountId, bool showmsg);
  void rideUp(int mountId, bool showmsg);
  bool isOpenning(bool showmsg) const;
  int getAutoRideId() const;

  static inline int pendingUnlockItem = 0;  // The mount card about to be used.
};

}  // namespace kelm
