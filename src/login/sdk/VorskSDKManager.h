// The publisher's account service.
#pragma once

#include "core/ISingleton.h"
#include "login/sdk/TrackingSdk.h"

namespace kelm {

class VorskSDKManager : public ISingleton<VorskSDKManager> {
 public:
  TrackingSdk& track() { return m_track; }

 private:
  TrackingSdk m_track;
};

}  // namespace kelm
