// The client's copy of the player's camp.
#pragma once

#include <string>
#include "core/ISingleton.h"

namespace kelm {

class CampMgr : public ISingleton<CampMgr> {
 public:
  void SetCampID();
  void CampBaseInfoRequest();
  // 0 without a camp.
  int CampID() const;
  // Of camp 1 or 2; empty for any other.
  std::string GetCampNameByIndex(int index) const;
};

}  // namespace kelm
