/*
 * Updates do nothing, and UnInit has nothing to release, so it returns true.
 */
#include "world/presentation/GameSpriteModule.h"

namespace kelm {

void GameSpriteModule::cameraUpdateInterface() {}
void GameSpriteModule::Update() {}
bool GameSpriteModule::UnInit() { return true; }

}  // namespace kelm
