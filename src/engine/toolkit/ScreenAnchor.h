// Keeps its node at a corner or an edge of the screen for as long as it is enabled. The node's z is left alone.
#pragma once

#include "engine/scene/Component.h"
#include "engine/toolkit/Anchor.h"

namespace kelm {

class ScreenAnchor : public Component {
 public:
  // Does not wait for the next frame.
  void Place();

  Anchor anchor = Anchor::MiddleCenter;
  Vec2 offset{0, 0};

 protected:
  void OnShown() override;
  void LateUpdate() override;
};

}  // namespace kelm
