/*
 * Turns a distance walked along a polyline into a point, and a point into the distance of its
 * nearest place on the line. ReInitialize stores a running length beside each point, so the
 * lookups work from the two ends of a segment. The lengths start at 0 and never fall.
 */
#include "core/motion/PolylinePathway.h"

#include <algorithm>

namespace kelm {

void PolylinePathway::ReInitialize(int count, const List<Vec3>& points) {
  m_points.clear();
  m_distances.clear();
  for (int i = 0; i < count; ++i) {
    m_points.push_back(points[i]);
    m_distances.push_back(i == 0 ? 0 : m_distances.back() + Distance(points[i - 1], points[i]));
  }
}

float PolylinePathway::GetTotalPathLength() const { return m_distances.empty() ? 0 : m_distances.back(); }

Vec3 PolylinePathway::MapPathDistanceToPoint(float distance, int& index) const {
  index = -1;
  if (m_points.empty()) return kZero;
  if (distance < 0) return m_points.front();
  if (!(distance < GetTotalPathLength())) return m_points.back();

  // The first length above the distance ends the segment: with 0, 3, 7 and a distance of 3, that
  // is index 2. The checks above keep the index from 1 to the last point, and a segment of no
  // length is never picked.
  index = static_cast<int>(std::ranges::upper_bound(m_distances, distance) - m_distances.begin());
  const float along = InverseLerp(m_distances[index - 1], m_distances[index], distance);
  return Lerp(m_points[index - 1], m_points[index], along);
}

Vec3 PolylinePathway::MapPathDistanceToPoint(float distance) const {
  int index = 0;
  return MapPathDistanceToPoint(distance, index);
}

float PolylinePathway::MapPointToPathDistance(Vec3 point) const {
  float smallestGap = kInfinity;
  float distance = 0;
  for (size_t i = 1; i < m_points.size(); ++i) {
    const Vec3 start = m_points[i - 1];
    const Vec3 direction = Normalized(m_points[i] - start);
    const float along = Clamp(Dot(point - start, direction), 0, m_distances[i] - m_distances[i - 1]);
    const float gap = Distance(point, start + direction * along);
    // On a tie the earlier segment wins.
    if (gap >= smallestGap) continue;
    smallestGap = gap;
    distance = m_distances[i - 1] + along;
  }
  return distance;
}

}  // namespace kelm
