// A smooth line through a row of points, measured so that it can be travelled at an even speed.
#pragma once

#include <vector>

#include "base/Math.h"

namespace kelm {

class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<Vec3> points);

  float Length() const { return m_distances.empty() ? 0 : m_distances.back(); }

  // A place counts points: 1.5 lies between the second and the third.
  float PlaceAt(float distance) const;
  Vec3 PositionAt(float place) const;

 private:
  Vec3 Point(int index) const;
  Vec3 Tangent(int index, float segmentLength) const;

  std::vector<Vec3> m_points;
  std::vector<float> m_distances;  // from the start, at evenly spaced places
};

}  // namespace kelm
