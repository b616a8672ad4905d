// Ticks the pools of sprites.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class GameSpriteModule : public ISingleton<GameSpriteModule> {
 public:
  void cameraUpdateInterface();
};

}  // namespace kelm
