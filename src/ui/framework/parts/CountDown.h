// What every count-down label shares: the timer that ticks it, which ends when the component is hidden or destroyed,
// and the test of whether its label is there to be written.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class TimeUnit;
class sp2dUILabel;

class CountDown : public Component {
 protected:
  void OnHidden() override;
  void OnDestroyed() override;
  void StopTimer();
  // Whether the label exists and is shown and enabled.
  static bool Showing(const Ref<sp2dUILabel>& label);

  Ref<TimeUnit> m_Time;
};

}  // namespace kelm
