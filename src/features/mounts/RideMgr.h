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
};

}  // namespace kelm
