// Makes a sprite fade in and out for as long as its node is active.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class TimeUnit;

class BreathingControl : public Component {
 public:
  float m_breathTime() const { return _breathTime; }
  // No fade is shorter than five steps.
  void set_m_breathTime(float seconds);

  Ref<Sprite> m_picture;

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
  void Step();

  float _breathTime = 1;
  Ref<TimeUnit> _ticker;
  bool tickReverse = false;  // Fading out. Kept across activations.
  int _current = 0;
  int _max = 100;
  Color c;
};

}  // namespace kelm
