// Turns pinches and the mouse wheel into a zoom factor.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;

class TouchScale : public Component {
 public:
  // The fingers have spread by `r` pixels. Positions are on the screen.
  void Touch(float r, Vec2 pos);
  // Adds `r` to the factor.
  void TouchAdd(float r, Vec2 pos);
  void onTouches(Vec2 t1, Vec2 t2);

  Ref<Button> m_box;  // Pinches count on this button and those below it.
  float ScaleParam = 1;
  float ScaleParamMin = 0.5f;
  float ScaleParamMax = 2;
  float ScaleDis = 0.1f;
  Delegate<void(float factor, Vec2 pos)> ScaleCallback;

 private:
  void OnShown() override;
  void LateUpdate() override;
  bool IsPinching() const;
  bool WheelTakenElsewhere() const;

  std::optional<float> m_lastSpread;
};

}  // namespace kelm
