/*
 * Each frame levels the direction to the target, takes the root's own rotation out of it and puts
 * the y angle into z.
 */
#include "world/presentation/scenery/NodeForward.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(NodeForward, Component, OPTIONAL(target));

void NodeForward::Update() {
  if (!target) return;
  const Ref<Node> node = GetNode();
  const Vec3 direction = Normalized(Flat(target->Position() - node->Position()));
  const Vec3 angles = ToEuler(LookRotation(direction) * Inverse(node->Root()->LocalRotation()));
  node->SetLocalEuler({angles.x, angles.z, angles.y});
}

}  // namespace kelm
