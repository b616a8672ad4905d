#include "world/presentation/GameSpriteModule.h"

namespace kelm {

void GameSpriteModule::cameraUpdateInterface() {}

}  // namespace kelm
