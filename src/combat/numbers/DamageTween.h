// The flight of a floating number: keys for its size, place and opacity, played in real time.
#pragma once

#include "base/List.h"
#include "base/Math.h"

namespace kelm {

// A value at a time, counted in steps of 0.033 s.
template <class Value>
struct DamageModifyData {
  float frame;
  Value data;
};

class DamageTween {
 public:
  enum class Motion { Hit, CriticalHit, Rise, Swell, Sidestep };

  // Between keys the values go in straight lines; before the first and after the last they hold. With no key of
  // opacity, it stays 1.
  struct Keys {
    List<DamageModifyData<float>> scale;
    List<DamageModifyData<Vec3>> position;
    List<DamageModifyData<float>> alpha;
  };

  // Starts now.
  void SetData(Motion motion);
  void SetData(Keys keys);
  // The seconds that it lasts: to the latest of the last keys.
  float MaxTime() const;

  // Lengths are hundredths of a world unit.
  Vec3 curPosition() const;
  float curScale() const;
  float curAlpha() const;

 private:
  float Elapsed() const;

  Keys m_keys;
  double fDeltTime = 0;  // The real time of the start.
};

}  // namespace kelm
