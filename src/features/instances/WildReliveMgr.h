// Reviving in the open.
#pragma once

#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class WildReliveMgr : public ISingleton<WildReliveMgr> {
 public:
  void LogDeathInfo(const SynAttrsAllClient& death);
};

}  // namespace kelm
