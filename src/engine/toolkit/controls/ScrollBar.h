// A thumb that the player drags along a track: a scroll bar or, with a fill, a slider.
//
// The track starts at the origin of the thumb's parent. The thumb's node travels the length less the thumb's own.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"
#include "engine/toolkit/controls/ScrollAxis.h"

namespace kelm {

class Button;
class ProgressBar;

class ScrollBar : public Component {
 public:
  // 0 is the left or the top.
  float Value() const { return m_value; }
  // Clamps to 0..1. Announces a change, and only a change.
  void SetValue(float value);

  // These also stretch the sprite and the hit area of the track and of the thumb. A knob has a length of 0.
  float Length() const { return m_length; }
  void SetLength(float length);
  float ThumbLength() const { return m_thumbLength; }
  void SetThumbLength(float length);

  // Both by the player and by code; `change` is what a template binds, and is called with the bar.
  Signal<Ref<ScrollBar>> changed;
  Handler change;

  ScrollAxis axis = ScrollAxis::YAxis;
  Ref<Button> thumb;
  Ref<Button> track;      // optional: a press on it brings the thumb there
  Ref<ProgressBar> fill;  // optional: follows the value

 protected:
  void OnCreated() override;

 private:
  void Grab(const Ref<Button>& button);
  void Drag();
  float PointerPlace() const;
  float Travel() const;
  void ShowValue();

  float m_value = 0;
  float m_length = 100;
  float m_thumbLength = 0;
  Ref<Button> m_grabbed;
  float m_grip = 0;  // from the thumb's start to the pointer
};

}  // namespace kelm
