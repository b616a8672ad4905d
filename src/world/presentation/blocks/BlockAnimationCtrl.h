// A gate's four animations. Each is a controller with a state of its own name.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class AnimatorController;

enum class enumBlockState { Opened, Closed, OpenToClose, CloseToOpen };

class BlockAnimationCtrl : public Component {
 public:
  void SetBlockAnimation(enumBlockState state);

  Ptr<AnimatorController> state_off;  // Closed.
  Ptr<AnimatorController> state_on;
  Ptr<AnimatorController> act_close;
  Ptr<AnimatorController> act_open;
};

}  // namespace kelm
