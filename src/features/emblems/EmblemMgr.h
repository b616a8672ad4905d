// The player's emblems.
#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "core/ISingleton.h"

namespace kelm {

class EmblemMgr : public ISingleton<EmblemMgr> {
 public:
  enum class EModuleType { EInlay, EDisintegrate = 2 };

  void OpenEmblemInfo(EModuleType moduleType);

  Dict<int, List<int>> ConfigItemDict;  // An emblem sub id, and its emblems by level.
};

}  // namespace kelm
