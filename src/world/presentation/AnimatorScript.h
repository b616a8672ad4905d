// Drives a model's animator.
#pragma once

#include "base/Ref.h"

namespace kelm {

class Node;

class AnimatorScript {
 public:
  // Makes it animate even when unseen, and poses it now.
  static void RenderNow(const Ref<Node>& model);
};

}  // namespace kelm
