// While enabled, asks at every fixed step whether its actor's animator is ready.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;

class ActorAnimatorScript : public Component {
 public:
  void FixedStep() override;

  Ref<Actor> actor;
};

}  // namespace kelm
