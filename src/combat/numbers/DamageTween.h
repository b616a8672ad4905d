// The flight of a floating number: keys for its size, place and opacity, played in real time.
#pragma once

#include "base/List.h"
#include "base/Math.h"

namespace kelm {

class DamageTween {
 public:
  enum class Motion { Hit, CriticalHit, Rise, Swell, Sidestep };

  // Starts now.
  void SetData(Motion motion);
  // The seconds that it lasts.
  float MaxTime() const;

  // Lengths are hundredths of a world unit.
  Vec3 curPosition() const;
  float curScale() const;
  float curAlpha() const;

 private:
  float Elapsed() const;

  Motion m_motion = Motion::Hit;
  double fDeltTime = 0;  // The real time of the start.
};

}  // namespace kelm
