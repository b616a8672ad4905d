/*
 * Slerps a node between two rotations; start only arms the turn, and tween moves the node.
 */
#include "core/motion/TweenQuaternion.h"

#include "engine/scene/Node.h"

namespace kelm {

void TweenQuaternion::start(Quat to, Quat from) {
  m_to = to;
  m_from = from;
  m_progress = 0;
}

void TweenQuaternion::tween(float step, const Ref<Node>& node) {
  // Clearing the progress makes the next line return before a missing node is used.
  if (!node) reset();
  if (!m_progress) return;
  *m_progress += step;
  const bool done = *m_progress >= 1;
  node->SetLocalRotation(done ? m_to : Slerp(m_from, m_to, *m_progress));
  if (done) reset();
}

void TweenQuaternion::reset() { m_progress.reset(); }

}  // namespace kelm
