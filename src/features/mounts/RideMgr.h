// The player's mounts.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class RideMgr : public ISingleton<RideMgr> {
 public:
  void RequestRideList();
  void rideDown(bool showmsg);
};

}  // namespace kelm
