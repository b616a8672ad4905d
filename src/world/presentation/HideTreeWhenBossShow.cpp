/*
 * Switches off the scenery near a boss, working through `inst`, the component created last. `hide`
 * stores the centre and radius and clears at once. `Update` clears again when the centre has moved
 * far enough, adding to what is hidden, until `show` empties `go` and switches the nodes on.
 */
#include "world/presentation/HideTreeWhenBossShow.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(HideTreeWhenBossShow, Component, OPTIONAL(objects));

namespace {

constexpr float kRecentreDistance = 15;

Ref<HideTreeWhenBossShow> inst;

void walk_recursive_hide(const Ref<Node>& node, float radius, Vec3 centre) {
  if (!node) return;
  // Squares are compared, so no root is taken: with radius 10, an offset of (6, 0, 8) gives 100,
  // which is not below 100, and the node stays.
  if (SqrLength(node->Position() - centre) < radius * radius) node->SetActive(false);
  for (const Ref<Node>& child : node->Children()) walk_recursive_hide(child, radius, centre);
}

void walk_recursive_show(const Ref<Node>& node) {
  if (!node) return;
  node->SetActive(true);
  for (const Ref<Node>& child : node->Children()) walk_recursive_show(child);
}

}  // namespace

void HideTreeWhenBossShow::OnCreated() { inst = this; }

void HideTreeWhenBossShow::hide(const Ref<Node>& centre, float radius) {
  if (!inst) return;
  inst->go = centre;
  inst->radius = radius;
  inst->HideAroundBoss();
}

void HideTreeWhenBossShow::show() {
  if (!inst) return;
  inst->go = nullptr;
  for (const Ref<Node>& root : inst->objects) walk_recursive_show(root);
}

void HideTreeWhenBossShow::Update() {
  if (go && Distance(go->Position(), pre_hide_pos) >= kRecentreDistance) HideAroundBoss();
}

void HideTreeWhenBossShow::HideAroundBoss() {
  pre_hide_pos = go->Position();
  for (const Ref<Node>& root : objects) walk_recursive_hide(root, radius, pre_hide_pos);
}

}  // namespace kelm
