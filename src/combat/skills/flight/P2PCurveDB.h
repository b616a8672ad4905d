// The curves that missiles fly. Each runs from the origin to (1, 0, 0), with y up and z sideways.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"

namespace kelm {

class PolylinePathway;

namespace P2PCurveDB {

inline constexpr int mSamplingRate = 15;

// Shared by all flights. An unknown number is logged, and gives nothing.
Ptr<PolylinePathway> GetBasePolyLine(int number);
// The ends of `mSamplingRate` segments along the Bezier curve, of any degree, with these control points.
List<Vec3> GenerateBezer(const List<Vec3>& controls);

}  // namespace P2PCurveDB

}  // namespace kelm
