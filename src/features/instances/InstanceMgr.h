// The instance that the player is in.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class InstanceMgr : public ISingleton<InstanceMgr> {
 public:
  bool IsArenaInstance() const;
};

}  // namespace kelm
