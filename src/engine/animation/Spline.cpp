/*
 * Joins the points with cubic Bézier segments and measures the curve once, while it is being
 * built. A distance is turned into a place by PlaceAt, and the place into a position by
 * PositionAt. The constructor fills the distance table through PositionAt, so m_points has to be
 * set before it samples.
 */
#include "engine/animation/Spline.h"

#include <algorithm>

namespace kelm {
namespace {

constexpr int kSamplesPerSegment = 32;

}  // namespace

Spline::Spline(std::vector<Vec3> points) : m_points(std::move(points)) {
  if (m_points.empty()) return;
  // Three points give 64 samples, so 65 distances with the leading 0; a single point leaves just
  // that 0.
  const int samples = (static_cast<int>(m_points.size()) - 1) * kSamplesPerSegment;
  Vec3 previous = m_points.front();
  m_distances.push_back(0);
  for (int sample = 1; sample <= samples; ++sample) {
    const Vec3 position = PositionAt(static_cast<float>(sample) / kSamplesPerSegment);
    m_distances.push_back(m_distances.back() + Distance(previous, position));
    previous = position;
  }
}

float Spline::PlaceAt(float distance) const {
  if (m_points.empty() || !(distance > 0)) return 0;
  // The entry found is strictly greater than the one before it, even where repeated points add no
  // length, so the interpolation below never spans zero. Beyond the last entry the place is the
  // last point.
  const auto after = std::ranges::upper_bound(m_distances, distance);
  if (after == m_distances.end()) return static_cast<float>(m_points.size() - 1);
  const auto before = after - 1;
  // With 32 samples to a segment, a distance equal to entry 48 gives place 48 / 32 = 1.5.
  return (static_cast<float>(before - m_distances.begin()) + InverseLerp(*before, *after, distance)) /
         kSamplesPerSegment;
}

Vec3 Spline::PositionAt(float place) const {
  if (m_points.empty()) return kZero;
  place = Clamp(place, 0, static_cast<float>(m_points.size() - 1));
  const int segment = static_cast<int>(place);
  const float t = place - segment;
  const float u = 1 - t;
  const Vec3 from = Point(segment);
  // At the last place segment + 1 runs past the end; Point clamps it, and t is 0 there.
  const Vec3 to = Point(segment + 1);
  const float length = Distance(from, to);
  const Vec3 leaving = from + Tangent(segment, length) / 3.0f;
  const Vec3 arriving = to - Tangent(segment + 1, length) / 3.0f;
  return u * u * u * from + 3 * u * u * t * leaving + 3 * u * t * t * arriving + t * t * t * to;
}

Vec3 Spline::Point(int index) const { return m_points[Clamp(index, 0, static_cast<int>(m_points.size()) - 1)]; }

// Sized by the segment it serves, so that a short one beside a long one does not swing out into a loop.
Vec3 Spline::Tangent(int index, float segmentLength) const {
  const Vec3 incoming = Normalized(Point(index) - Point(index - 1));
  const Vec3 outgoing = Normalized(Point(index + 1) - Point(index));
  return Normalized(incoming + outgoing) * segmentLength;
}

}  // namespace kelm
