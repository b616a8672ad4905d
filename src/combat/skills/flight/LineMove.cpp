/*
 * Steps a point along the straight line to the goal and puts the node on the ground nearest to it,
 * so that uneven ground never bends the course.
 */
#include "combat/skills/flight/LineMove.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {

void LineMove::SetData(float speed, const Ref<Node>& target, Vec3 goal) {
  m_target = target;
  m_speed = speed;
  m_vnow = target->Position();
  m_vtarget = goal;
}

void LineMove::Update() {
  const Vec3 kReach{0.5f, 4, 0.5f};
  m_vnow = MoveTowards(m_vnow, m_vtarget, m_speed * Clock::DeltaTime());
  Vec3 onGround{0};
  // Where no ground is within reach the node keeps its place for this frame, while m_vnow moves
  // on.
  if (m_target && MapMgr::Inst().FindNearestPos(m_vnow, onGround, kReach)) m_target->SetPosition(onGround);
}

void LineMove::UnInit() { m_target = nullptr; }

}  // namespace kelm
