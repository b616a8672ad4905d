// A magic ball that an actor carries.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class SkillBall : public Component {
 public:
  void UnInit();
};

}  // namespace kelm
