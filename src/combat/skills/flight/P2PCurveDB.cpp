/*
 * Turns a small table of Bezier control points into sampled polylines and hands them out by
 * number. The first GetBasePolyLine call samples the whole table; later calls only look up the
 * shared result.
 */
#include "combat/skills/flight/P2PCurveDB.h"

#include "base/Dict.h"
#include "core/Log.h"
#include "core/motion/PolylinePathway.h"

namespace kelm {

namespace {

// Holds the two inner control points. SampleAll adds the common ends, which makes each curve a
// cubic.
struct Curve {
  int number;
  Vec3 first;
  Vec3 second;
};

const Curve kCurves[] = {
    {1, {0.3f, 0.808f, 0}, {0.68f, 0.309f, 0}},
    {2, {0.3f, -0.208f, 0.708f}, {0.68f, -0.109f, 0.309f}},
    {3, {0.2f, 0.808f, 0.908f}, {0.5f, 0.309f, 0.209f}},
    {4, {0.35f, -0.208f, -0.808f}, {0.75f, -0.109f, -0.209f}},
    {5, {0.35f, 0.708f, 0.708f}, {0.75f, 0.209f, 0.309f}},
    {6, {0.35f, 0, 0}, {0.75f, 0, 0}},
    {10, {0.29f, 0.8f, 0}, {0.47f, 0.75f, 0}},
    {11, {0.14f, 1.42f, 0}, {0.4f, 0.98f, 0}},
    {12, {0.27f, 0.37f, 0}, {0.29f, 0.66f, 0}},
};

Dict<int, Ptr<PolylinePathway>> SampleAll() {
  Dict<int, Ptr<PolylinePathway>> lines;
  for (const Curve& curve : kCurves) {
    const List<Vec3> points = P2PCurveDB::GenerateBezer({kZero, curve.first, curve.second, kRight});
    const Ptr<PolylinePathway> line = New<PolylinePathway>();
    line->ReInitialize(points.Count(), points);
    lines.Set(curve.number, line);
  }
  return lines;
}

// Each pass blends neighbours and leaves one point fewer, overwriting its own copy of the list. At
// t = 0.5, x values of 0, 0.35, 0.75, 1 become 0.175, 0.55, 0.875, then 0.3625, 0.7125, and at
// last 0.5375.
Vec3 PointOnCurve(List<Vec3> points, float t) {
  for (int last = points.Count() - 1; last > 0; --last) {
    for (int i = 0; i < last; ++i) points[i] = Lerp(points[i], points[i + 1], t);
  }
  return points.First();
}

}  // namespace

Ptr<PolylinePathway> P2PCurveDB::GetBasePolyLine(int number) {
  static const Dict<int, Ptr<PolylinePathway>> lines = SampleAll();
  if (lines.Contains(number)) return lines[number];
  Log::Error("Un-defined Bezier curve: {0}", number);
  return nullptr;
}

List<Vec3> P2PCurveDB::GenerateBezer(const List<Vec3>& controls) {
  List<Vec3> points;
  // Both ends count, so 15 segments give 16 points.
  for (int i = 0; i <= mSamplingRate; ++i) points.Add(PointOnCurve(controls, static_cast<float>(i) / mSamplingRate));
  return points;
}

}  // namespace kelm
