// Shows a fraction, by cutting its fill off at the right.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace kelm {

class ClippedSprite;

class ProgressBar : public Component {
 public:
  float Value() const { return m_value; }
  // Clamps to 0..1, and takes 0 for what is not a number. Raises `changed` if it differs.
  void SetValue(float value);

  Signal<Ref<ProgressBar>> changed;

  Ref<ClippedSprite> fill;

 protected:
  void OnCreated() override;

 private:
  void ShowValue();

  float m_value = 0;
};

}  // namespace kelm
