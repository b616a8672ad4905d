// Turns a node from one local rotation to another.
#pragma once

#include <optional>

#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Node;

class TweenQuaternion {
 public:
  void start(Quat to, Quat from);
  // Advances by a share of the whole turn. Goes idle at the end, or when the node is gone.
  void tween(float step, const Ref<Node>& node);
  void reset();

 private:
  Quat m_from = kNoRotation;
  Quat m_to = kNoRotation;
  std::optional<float> m_progress;  // Nothing while idle.
};

}  // namespace kelm
