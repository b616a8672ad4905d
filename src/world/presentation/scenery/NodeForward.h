// Turns a part whose own z axis points up, such as a turret, towards a target.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class NodeForward : public Component {
 public:
  Ref<Node> target;

 private:
  void Update() override;
};

}  // namespace kelm
