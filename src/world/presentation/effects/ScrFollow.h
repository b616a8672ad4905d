// Lets its node trail after another.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ScrFollow : public Component {
 public:
  Ref<Node> followed;
  Vec3 off = kZero;

 private:
  void Update() override;
};

}  // namespace kelm
