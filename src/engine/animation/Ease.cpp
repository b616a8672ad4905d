/*
 * Maps a tween's progress to an eased value. Eased settles both ends itself, then runs an "in"
 * curve directly or mirrors it through Out or InOut.
 */
#include "engine/animation/Ease.h"

#include <cmath>

namespace kelm {
namespace {

using Shape = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// The 1023 is 2^10 - 1, so the curve runs from 0 to 1.
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }

float Back(float t) {
  constexpr float kPull = 1.70158f;  // a tenth of the way
  // Below 0 until t is about 0.63, and lowest, about -0.1, near 0.42.
  return t * t * ((kPull + 1) * t - kPull);
}

float Out(Shape in, float t) { return 1 - in(1 - t); }
// For Quad, 0.75 gives 1 - 0.25 / 2 = 0.875; the halves meet at 0.5.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
  // NaN also ends up here.
  if (!(progress > 0)) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return progress;
    case Ease::InQuad:
      return Quad(progress);
    case Ease::OutQuad:
      return Out(Quad, progress);
    case Ease::InOutQuad:
      return InOut(Quad, progress);
    case Ease::InCubic:
      return Cubic(progress);
    case Ease::OutCubic:
      return Out(Cubic, progress);
    case Ease::InOutCubic:
      return InOut(Cubic, progress);
    case Ease::OutExpo:
      return Out(Expo, progress);
    case Ease::InBack:
      return Back(progress);
    case Ease::OutBack:
      return Out(Back, progress);
  }
  return progress;
}

}  // namespace kelm
