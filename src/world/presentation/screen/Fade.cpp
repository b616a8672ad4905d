/*
 * Moves a time between zero and `life`, and gives the share reached as the strength.
 */
#include "world/presentation/screen/Fade.h"

#include "base/Math.h"

namespace kelm {

constexpr float kShortestFade = 0.0001f;

void Fade::In(float seconds) {
  adddir = 1;
  curlife = 0;
  life = std::max(seconds, kShortestFade);
}

void Fade::Out(float seconds) {
  adddir = -1;
  curlife = life = seconds;
}

bool Fade::Advance(float seconds) {
  const float next = curlife + seconds * adddir;
  curlife = Clamp(next, 0, life);
  // Judged before clamping: Out(0.5) with steps of 0.25 gives true, true, then false.
  return next >= 0;
}

float Fade::Strength() const { return life > 0 ? curlife / life : 0; }

}  // namespace kelm
