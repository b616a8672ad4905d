// The joystick of the main screen.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class CtrolMove : public Component {
 public:
  static Ref<CtrolMove> inst();
  void UpMove();
  void RemoveMove();
};

}  // namespace kelm
