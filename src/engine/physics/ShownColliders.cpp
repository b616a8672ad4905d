/*
 * Keeps shown colliders in one list and sorts them by layer only when a ray asks after a change.
 */
#include "engine/physics/ShownColliders.h"

#include "engine/physics/Collider.h"

namespace kelm {

ShownColliders& ShownColliders::Inst() {
  // Never destroyed: colliders may outlast any static object.
  static auto* const instance = new ShownColliders;
  return *instance;
}

void ShownColliders::Add(Collider& collider) {
  if (collider.m_place) return;
  collider.m_place = m_all.size();
  m_all.push_back(&collider);
  m_sorted = false;
}

void ShownColliders::Remove(Collider& collider) {
  if (!collider.m_place) return;
  // The last collider fills the gap, which spares moving the rest. If the removed one is itself
  // last, its place must be reset after this.
  m_all[*collider.m_place] = m_all.back();
  m_all.back()->m_place = collider.m_place;
  m_all.pop_back();
  collider.m_place.reset();
  m_sorted = false;
}

std::span<Collider* const> ShownColliders::OnLayer(int layer) {
  // A collider's node may change layer without Add or Remove, hence the second test.
  if (!m_sorted || m_layerChanges != Node::LayerChanges()) SortByLayer();
  return m_byLayer[layer];
}

void ShownColliders::SortByLayer() {
  for (auto& colliders : m_byLayer) colliders.clear();
  for (Collider* collider : m_all) m_byLayer[collider->OwnNode().GetLayer()].push_back(collider);
  m_layerChanges = Node::LayerChanges();
  m_sorted = true;
}

}  // namespace kelm
