// Reviving in the open.
#pragma once

#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class WildReliveMgr : public ISingleton<WildReliveMgr> {
 public:
  void LogDeathInfo(const SynAttrsAllClient& death);

  bool ShowDeathTips = true;  // whether a death shows its tips; the death log turns them off while it is read
};

}  // namespace kelm
