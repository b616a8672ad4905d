// The player's emblems.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class EmblemMgr : public ISingleton<EmblemMgr> {
 public:
  enum class EModuleType { EInlay, EDisintegrate = 2 };

  void OpenEmblemInfo(EModuleType moduleType);
};

}  // namespace kelm
