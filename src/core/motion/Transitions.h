// Easing curves: the value at `time` of a change from `start` that takes `duration`. They do not clamp.
#pragma once

namespace kelm::Transitions {

float linear_easeNone(float time, float start, float change, float duration);
float quad_easeIn(float time, float start, float change, float duration);
float cubic_easeInOut(float time, float start, float change, float duration);
// Ends a thousandth of the change short.
float expo_easeIn(float time, float start, float change, float duration);

}  // namespace kelm::Transitions
