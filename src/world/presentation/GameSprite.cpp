/*
 * Fits a sprite to life in a pool: a loaded model takes on the sprite's layer before the base
 * class handles it, and ReSet parks the node under the stage's cache.
 */
#include "world/presentation/GameSprite.h"

#include "core/utility/Nodes.h"
#include "world/presentation/Stage.h"

namespace kelm {

GameSprite::GameSprite() : SpriteL(true) {}

void GameSprite::SetLayer(int layer) { set_layer(layer); }

void GameSprite::updateUI() {}

bool GameSprite::cameraUpdate() { return true; }

void GameSprite::ReSet() {
  if (m_go) m_go->SetParent(Stage::inst()->cache()->gameObject());
  SpriteL::ReSet();
}

bool GameSprite::OnLoadComplete(const Ref<Node>& model) {
  Utility::SetLayer(model, layer());
  return SpriteL::OnLoadComplete(model);
}

}  // namespace kelm
