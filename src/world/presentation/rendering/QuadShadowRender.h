// The blob shadows under the actors.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class QuadShadowRender : public Component {
 public:
  using InitCB = Delegate<void()>;

  // A step of the start-up, which goes on from the callback.
  static void Init(InitCB callback);
};

}  // namespace kelm
