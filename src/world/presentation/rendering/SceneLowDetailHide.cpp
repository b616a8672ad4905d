/*
 * Keeps a list of the marked nodes and switches them all when the level of detail changes: off at
 * level 0, on at the others.
 */
#include "world/presentation/rendering/SceneLowDetailHide.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(SceneLowDetailHide, Component);

namespace {

constexpr int kLowestDetail = 0;

List<Ref<Node>> instances;
int CurSceneDetailLevel = 2;

}  // namespace

void SceneLowDetailHide::SetSceneDetail(int level) {
  if (std::exchange(CurSceneDetailLevel, level) == level) return;
  for (const Ref<Node>& node : instances) {
    if (node) node->SetActive(level != kLowestDetail);
  }
}

void SceneLowDetailHide::OnCreated() { instances.Add(GetNode()); }

// Takes the node out, so that the list does not grow with scenery that is gone.
void SceneLowDetailHide::OnDestroyed() { instances.Remove(GetNode()); }

}  // namespace kelm
