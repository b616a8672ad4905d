// The direction in which something scrolls: to the right, or downwards.
#pragma once

#include "base/Math.h"

namespace kelm {

enum class ScrollAxis { XAxis, YAxis };

// Of the coordinate that scrolls.
inline int IndexOf(ScrollAxis axis) { return axis == ScrollAxis::YAxis ? 1 : 0; }

// How far a point lies in that direction.
inline float Along(ScrollAxis axis, Vec2 point) { return axis == ScrollAxis::YAxis ? -point.y : point.x; }

// Into 0..1. A division of nothing by nothing, as an empty list gives, counts as the start.
inline float ToFraction(float value) { return value > 0 ? Clamp01(value) : 0; }

}  // namespace kelm
