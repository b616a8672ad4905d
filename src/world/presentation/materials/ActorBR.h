// Gives actors' models their shader.
#pragma once

#include "base/Delegate.h"

namespace kelm {

class ActorBR {
 public:
  using InitCB = Delegate<void()>;

  // A step of the start-up, which goes on from the callback.
  static void Init(InitCB callback);
};

}  // namespace kelm
