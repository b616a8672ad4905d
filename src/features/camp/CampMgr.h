// The client's copy of the player's camp.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class CampMgr : public ISingleton<CampMgr> {
 public:
  void SetCampID();
  void CampBaseInfoRequest();
  // 0 without a camp.
  int CampID() const;
};

}  // namespace kelm
