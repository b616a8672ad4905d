// Which potions are drunk automatically, and when.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class BottleSetData : public ISingleton<BottleSetData> {
 public:
  void Init();
  void UnInit();
};

}  // namespace kelm
