/*
 * A pool that hands out no sprites: creation and lookup both return an empty Ref, and removal
 * returns false.
 */
#include "world/presentation/GameSpritePool.h"

namespace kelm {

// Check the Ref before use, as it is empty for each id.
Ref<GameSprite> GameSpritePool::Creat(uint64_t) { return {}; }
Ref<GameSprite> GameSpritePool::Get(uint64_t) const { return {}; }
bool GameSpritePool::Remove(uint64_t) { return {}; }
Ref<GameSprite> GameSpritePool::CreatUI() { return {}; }
bool GameSpritePool::RemoveUI(const Ref<GameSprite>&) { return {}; }
void GameSpritePool::Clear(bool) {}
void GameSpritePool::Update() {}
void GameSpritePool::cameraUpdate() {}
// The M_foreach argument is ignored, so nothing is visited.
void GameSpritePool::forItem(M_foreach*, bool) {}

GameSpritePool::GameSpritePool() = default;
void GameSpritePool::RemoveAll() {}
void GameSpritePool::standonMap() {}

}  // namespace kelm
