// Slides a node straight towards a goal, keeping it on walkable ground. Its owner steps it every frame.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Node;

class LineMove : public Object {
 public:
  void SetData(float speed, const Ref<Node>& target, Vec3 goal);
  void Update();
  void UnInit();

 private:
  Ref<Node> m_target;
  float m_speed = 1;
  Vec3 m_vnow{0};  // On the straight line, whatever the ground.
  Vec3 m_vtarget{0};
};

}  // namespace kelm
