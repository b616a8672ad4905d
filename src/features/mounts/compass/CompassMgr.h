// The treasure compass.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class CompassMgr : public ISingleton<CompassMgr> {
 public:
  void RequestCompassData();
};

}  // namespace kelm
