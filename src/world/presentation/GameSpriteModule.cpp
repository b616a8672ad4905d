/*
 * Steps the registered pools in the order in which they were added, in one pass for Update and
 * another for the camera. A pool takes part in a pass only while its `state` has that flag.
 */
#include "world/presentation/GameSpriteModule.h"

#include "world/presentation/GameSpritePool.h"

namespace kelm {

bool GameSpriteModule::Add(const Ref<GameSpritePool>& pool) {
  // A pool listed twice would be stepped twice in each pass, and its effects would age at double
  // speed.
  if (m_list.Contains(pool)) return false;
  m_list.Add(pool);
  return true;
}

bool GameSpriteModule::Remove(const Ref<GameSpritePool>& pool) { return m_list.Remove(pool); }

void GameSpriteModule::Update() {
  for (const Ref<GameSpritePool>& pool : m_list) {
    if (pool && pool->state.has(UPDATE)) pool->Update();
  }
}

void GameSpriteModule::CameraUpdate() {
  for (const Ref<GameSpritePool>& pool : m_list) {
    if (pool && pool->state.has(CAMERA_UPDATE)) pool->cameraUpdate();
  }
}

void GameSpriteModule::cameraUpdateInterface() { CameraUpdate(); }

bool GameSpriteModule::UnInit() {
  m_list.Clear();
  return true;
}

}  // namespace kelm
