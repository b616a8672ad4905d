// Shrinks its node a little while the node's button is pressed. Disable it to keep the button still.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PressTween : public Component {
 public:
  float pressedScale = 0.94f;
  float seconds = 0.08f;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Begin();
  void Step();
  void SetFactor(float factor);

  float m_factor = 1;
  Vec3 m_restScale = kOne;
};

}  // namespace kelm
