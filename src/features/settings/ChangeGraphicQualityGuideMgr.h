// Leads the player to the quality settings when the frame rate is low.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class ChangeGraphicQualityGuideMgr : public ISingleton<ChangeGraphicQualityGuideMgr> {
 public:
  void ClearData();
};

}  // namespace kelm
