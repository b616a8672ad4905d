// The extra pass that shows the main player's outline through whatever stands in the way.
#pragma once

#include "base/Delegate.h"

namespace kelm {

class Node;

class ActorBR {
 public:
  using InitCB = Delegate<void()>;

  // A step of the start-up, which goes on from the callback whether or not the shader came.
  static void Init(InitCB callback);
  static void Affect(const Ref<Node>& model);
  static void UnAffect(const Ref<Node>& model);
};

}  // namespace kelm
