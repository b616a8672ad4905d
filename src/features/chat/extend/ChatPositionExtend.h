// The buttons that put the player's position into the input, each with a caption of its own.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ChatPositionExtend : public Component {
 public:
  void PositionClick(const Ref<Node>& control);
};

}  // namespace kelm
