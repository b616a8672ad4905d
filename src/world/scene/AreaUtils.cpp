/*
 * Tests points against placed areas and draws random points from them, working on the x and z
 * axes. A record's point list starts with the centre; CornersOf takes the four corners after it,
 * which both isInArea and randInArea rely on. A circle needs just the centre and the radius.
 */
#include "world/scene/AreaUtils.h"

#include <array>
#include <cmath>

#include "config/tables/Area.h"
#include "core/Log.h"
#include "engine/scene/Random.h"

namespace kelm {
namespace {

using Corners = std::array<Vec3, 4>;

constexpr float kEdgeTolerance = 0.1f;
constexpr float kRandomMargin = 2;

bool IsCircle(const PlacedArea& area) { return enumAreaType{area.conf->shapeType} == enumAreaType::Circle; }
Vec3 CentreOf(const PlacedArea& area) { return sjo::asVector3(area.data->point.First()); }

// A corner that is missing repeats the point before it.
Corners CornersOf(const PlacedArea& area) {
  const List<Jvector>& points = area.data->point;
  Corners corners;
  // Index 0 is the centre, so five points give corners 1, 2, 3, 4, and three points give 1, 2, 2,
  // 2.
  for (int i = 0; i < std::ssize(corners); ++i)
    corners[i] = sjo::asVector3(points[std::min(i + 1, points.Count() - 1)]);
  return corners;
}

// Far from the origin, the products of single floats would be off by more than the tolerance.
double TwiceTheArea(double ax, double az, double bx, double bz, double cx, double cz) {
  return std::abs((bx - ax) * (cz - az) - (cx - ax) * (bz - az));
}

}  // namespace

bool AreaUtils::isInArea(const Ptr<PlacedArea>& area, Vec3 point) {
  const Jarea& record = *area->data;
  // Compares squares, which saves a root; the rim counts as inside.
  if (IsCircle(*area)) return SqrLength(Flat(point - CentreOf(*area))) <= record.radius * record.radius;

  if (record.point.size() <= Corners().size()) {
    const AreaAreaConfig& row = *area->conf;
    Log::Error("The placed area does not match its row: {0} {1} {2} {3}", row.id, row.name, enumAreaType{row.shapeType},
               record.point.Count());
  }
  const auto [a, b, c, d] = CornersOf(*area);
  return isInRect(a, b, c, d, point, kEdgeTolerance);
}

bool AreaUtils::isInRect(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 p, float tolerance) {
  // Four triangles from p to the sides fill the shape exactly if p is inside, and more if it is
  // not. For a square of side 10, the middle gives 4 x 25 = 100, while a point 1 beyond the middle
  // of a side gives 25 + 5 + 25 + 55 = 110.
  const float fan = triangleArea(a, b, p) + triangleArea(b, c, p) + triangleArea(c, d, p) + triangleArea(d, a, p);
  const float whole = triangleArea(a, b, c) + triangleArea(c, d, a);
  return std::abs(fan - whole) < tolerance;
}

float AreaUtils::triangleArea(Vec3 a, Vec3 b, Vec3 c) { return triangleArea(a.x, a.z, b.x, b.z, c.x, c.z) / 2; }

float AreaUtils::triangleArea(float ax, float az, float bx, float bz, float cx, float cz) {
  return static_cast<float>(TwiceTheArea(ax, az, bx, bz, cx, cz));
}

float AreaUtils::range(float a, float b, float margin) {
  const auto [low, high] = std::minmax(a, b);
  if (low == high || high - low <= margin) return low + (high - low) / 2;
  // For 10 and 4 with a margin of 2, the result lies between 5 and 9.
  return Random::Range(low + margin / 2, high - margin / 2);
}

Vec3 AreaUtils::randInArea(const Ptr<PlacedArea>& area) {
  const Vec3 centre = CentreOf(*area);
  if (IsCircle(*area)) {
    const float angle = Random::Range(0.0f, 2 * kPi);
    return centre + Vec3(std::cos(angle), 0, std::sin(angle)) * area->data->radius;
  }
  const Corners corners = CornersOf(*area);
  // Corners 0 and 2, or 1 and 3, are opposite when the corners go round.
  const int diagonal = Random::Range(0.0f, 1.1f) > 0.5f ? 0 : 1;
  const Vec3 from = corners[diagonal];
  const Vec3 to = corners[diagonal + 2];
  return {range(from.x, to.x, kRandomMargin), centre.y, range(from.z, to.z, kRandomMargin)};
}

int AreaUtils::Area_compare(const Jvector& a, const Jvector& b) {
  const Vec3 difference = sjo::asVector3(a) - sjo::asVector3(b);
  const float order = difference.x != 0 ? difference.x : difference.z;
  // Takes the sign, since a cast to int would make a difference of 0.5 count as equal.
  return (order > 0) - (order < 0);
}

void AreaUtils::sortJarea(Jarea& record) {
  // The record must have at least its centre.
  Jvector centre = record.point.RemoveAt(0);
  record.point.Sort(&Area_compare);
  record.point.Insert(0, std::move(centre));
}

}  // namespace kelm
