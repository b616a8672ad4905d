// The system's rumours.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class RumorMgr : public ISingleton<RumorMgr> {
 public:
  void Init();
};

}  // namespace kelm
