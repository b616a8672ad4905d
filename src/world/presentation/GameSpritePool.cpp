/*
 * Keeps the sprites in use in two sets, `m_active` by id for the scene and `m_ui` without ids for
 * windows, both filled through `Malloc`. A sprite goes back through `_toPool`, which calls `Free`
 * and then parks it. Ticks and bulk returns go through `WalkBackwards`, where `_isinPool` tells
 * which sprites have left since the walk began.
 */
#include "world/presentation/GameSpritePool.h"

#include "world/actors/Actor.h"
#include "world/presentation/GameSpriteModule.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// Last to first, over the sprites that were there at the start and still are.
template <class Step>
void WalkBackwards(const List<Ptr<GameSprite>>& sprites, Step step) {
  // A walk in progress pins the list's items, and a sprite that is held is not handed out again.
  [[maybe_unused]] const auto pin = sprites.begin();
  const std::vector<Ptr<GameSprite>>& pinned = sprites.View();
  for (auto sprite = pinned.rbegin(); sprite != pinned.rend(); ++sprite) {
    // Tested at each step, since an earlier sprite's step may have returned this one while the
    // pinned list still holds it.
    if (!(*sprite)->_isinPool) Guarded("a sprite's step", [&] { step(**sprite); });
  }
}

}  // namespace

GameSpritePool::GameSpritePool() {
  state.add(GameSpriteModule::UPDATE, GameSpriteModule::UPDATE);
  state.add(GameSpriteModule::CAMERA_UPDATE, GameSpriteModule::CAMERA_UPDATE);
}

Ref<GameSprite> GameSpritePool::Creat(uint64_t id) {
  Ptr<GameSprite> sprite = m_active.Get(id);
  if (!sprite) {
    sprite = Malloc();
    sprite->set_id(id);
    // `CreatUI` draws on the same `Malloc`, so both paths set the flag, whatever the sprite's last
    // use was.
    sprite->set_isui(false);
    m_active.Add(id, sprite);
  }
  // Outside the branch, so that asking again for a known id stamps its sprite with the current
  // scene.
  if (const auto placed = As<SceneSprite>(sprite)) placed->sceneId = SceneMgr::Inst().m_sceneID;
  return sprite;
}

Ref<GameSprite> GameSpritePool::Get(uint64_t id) const { return m_active.Get(id); }

bool GameSpritePool::Remove(uint64_t id) {
  const Ptr<GameSprite> sprite = m_active.Remove(id);
  return sprite && _toPool(sprite);
}

Ref<GameSprite> GameSpritePool::CreatUI() {
  const Ptr<GameSprite> sprite = Malloc();
  sprite->set_isui(true);
  m_ui.Add(sprite);
  return sprite;
}

bool GameSpritePool::RemoveUI(const Ref<GameSprite>& sprite) {
  const int index = sprite ? m_ui.IndexOf(sprite.Get()) : -1;
  return index >= 0 && _toPool(m_ui.RemoveAt(index));
}

void GameSpritePool::RemoveAll() {
  WalkBackwards(m_active.list(), [this](GameSprite& sprite) { _toPool(Share(&sprite)); });
  m_active.Clear();
  WalkBackwards(m_ui, [this](GameSprite& sprite) { _toPool(Share(&sprite)); });
  m_ui.Clear();
}

void GameSpritePool::Clear(bool onlypool) {
  if (!onlypool) RemoveAll();
  // Comes last, so that the sprites `RemoveAll` has just returned are destroyed too.
  ClearIdle();
}

void GameSpritePool::Update() {
  WalkBackwards(m_active.list(), [](GameSprite& sprite) { sprite.Update(); });
  WalkBackwards(m_ui, [](GameSprite& sprite) { sprite.updateUI(); });
}

void GameSpritePool::cameraUpdate() {
  WalkBackwards(m_active.list(), [](GameSprite& sprite) { sprite.cameraUpdate(); });
}

void GameSpritePool::standonMap() {
  WalkBackwards(m_active.list(), [](GameSprite& sprite) {
    Cast<SceneSprite>(Ref(&sprite))->standOnMap();
    sprite.set_visible(true);
  });
}

void GameSpritePool::forItem(M_foreach* visitor, bool sortActor) {
  if (visitor) {
    for (const Ptr<GameSprite>& sprite : m_active.list()) {
      if (!sprite->_isinPool) visitor->exec(sprite);
    }
  }
  // Waits until the visits are over, because sorting replaces the list being walked.
  if (sortActor) SortByDistance();
}

// Reads each distance once and sorts indexes, leaving the list alone if it is in order already.
// What is no Actor counts as 0: distances 5, 0, 2 give the order 1, 2, 0.
void GameSpritePool::SortByDistance() {
  List<Ptr<GameSprite>>& sprites = m_active.list();
  std::vector<float> distances;
  distances.reserve(sprites.size());
  for (const Ptr<GameSprite>& sprite : sprites.View()) {
    const auto* actor = dynamic_cast<const Actor*>(sprite.Get());
    distances.push_back(actor ? actor->_dis_player : 0);
  }
  if (std::ranges::is_sorted(distances)) return;

  List<Ptr<GameSprite>> sorted;
  sorted.Reserve(sprites.Count());
  const auto nearer = [&](int a, int b) { return distances[a] < distances[b]; };
  for (const int index : SortedOrder(sprites.Count(), nearer)) sorted.Add(sprites[index]);
  sprites = std::move(sorted);
}

bool GameSpritePool::_toPool(const Ptr<GameSprite>& sprite) {
  if (!Free(sprite)) return false;
  sprite->Park();
  return true;
}

}  // namespace kelm
