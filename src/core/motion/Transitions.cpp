/*
 * Computes each eased value from its arguments alone, so times may be asked for in any order.
 */
#include "core/motion/Transitions.h"

#include <cmath>

namespace kelm {
namespace {

// A change that takes no time is over at once.
float Progress(float time, float duration) { return duration == 0 ? 1 : time / duration; }

}  // namespace

float Transitions::linear_easeNone(float time, float start, float change, float duration) {
  return start + (duration == 0 ? change : change * time / duration);
}

float Transitions::quad_easeIn(float time, float start, float change, float duration) {
  const float progress = Progress(time, duration);
  return start + change * progress * progress;
}

float Transitions::cubic_easeInOut(float time, float start, float change, float duration) {
  const float halves = 2 * Progress(time, duration);
  if (halves < 1) return start + change / 2 * halves * halves * halves;
  // Each half covers half of the change: at half the duration, halves is 1, fromEnd is -1 and the
  // result is start + change / 2, where both cubics meet.
  const float fromEnd = halves - 2;
  return start + change / 2 * (fromEnd * fromEnd * fromEnd + 2);
}

float Transitions::expo_easeIn(float time, float start, float change, float duration) {
  // With a duration above 0 the formula would give 2^-10 - 0.001, just below 0, instead of the
  // exact start.
  if (time == 0) return start;
  return start + change * (std::exp2(10 * (Progress(time, duration) - 1)) - 0.001f);
}

}  // namespace kelm
