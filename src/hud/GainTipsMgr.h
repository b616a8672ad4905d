// Shows what the player gains.
#pragma once

#include <string>
#include "core/ISingleton.h"

namespace kelm {

class GainTipsMgr : public ISingleton<GainTipsMgr> {
 public:
  void Init();
  void AddItem(const std::string& icon);
};

}  // namespace kelm
