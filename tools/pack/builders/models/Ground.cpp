/*
 * Shapes a rectangle of land as a grid of triangles, from a description of hills, level places and
 * paint. ShapedHeight gives the smooth height of a point, Corner samples it at the corners of the
 * grid, and FaceOf forms triangles from those. HeightAt, IsWild and Faces work on the triangles
 * rather than on the smooth shape, so what is placed by them fits the surface that is built.
 */
#include "tools/pack/builders/models/Ground.h"

#include <algorithm>
#include <cmath>

#include "base/Geometry.h"
#include "engine/scene/XmlElement.h"

namespace kelm {
namespace {

constexpr int kMaxCellsAcross = 512;
constexpr float kCliffSlope = 40;   // degrees
constexpr float kSwellLength = 9;   // from one rise of the land to the next
constexpr float kMeadowLength = 6;  // likewise for its lighter and darker spots
constexpr float kMeadowShade = 0.06f;
constexpr float kLevelRim = 1.6f;   // a level place meets the land at this many times its radius
constexpr float kPaintEdge = 0.6f;  // half the width over which paint fades out
constexpr float kSpurLength = 13;
constexpr float kCragLength = 3.3f;
constexpr float kCliffShade = 0.09f;

bool IsCliff(Vec3 normal) { return Angle(normal, kUp) > kCliffSlope; }

// Rolls smoothly through -1..1.
float Waves(Vec2 place, float length) {
  const Vec2 cell = glm::floor(place / length);
  const Vec2 within = place / length - cell;
  // The length is part of the place asked for, so waves of different lengths do not share one
  // pattern. Neighbouring cells get the same noise at a common corner, which lets them join
  // smoothly.
  const auto at = [&](float x, float z) { return Solids::NoiseAt({cell.x + x, length, cell.y + z}, 0); };
  return SmoothStep(SmoothStep(at(0, 0), at(1, 0), within.x), SmoothStep(at(0, 1), at(1, 1), within.x), within.y);
}

}  // namespace

float Ground::Area::DistanceTo(Vec2 place) const {
  float nearest = Distance(place, line.front());
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 span = line[i] - line[i - 1];
    // The quotient is the share of the way along this stretch at which it passes closest to the
    // place.
    const Vec2 foot = Lerp(line[i - 1], line[i], Dot(place - line[i - 1], span) / SqrLength(span));
    nearest = std::min(nearest, Distance(place, foot));
  }
  return nearest;
}

Ground::Ground(const XmlElement& description, const ColorOf& colorOf)
    : m_size(description.Get<Vec2>("size")),
      m_center(description.Get("center", Vec2(0))),
      m_swell(description.Get("swell", 0.0f)),
      m_color(colorOf(description, "color")),
      m_cliffColor(description.Has("cliff") ? colorOf(description, "cliff") : m_color) {
  if (m_size.x <= 0 || m_size.y <= 0) description.Fail("the ground has no size");
  // Rounding up makes cells no larger than asked, up to the limit below: a side of 100 with cells
  // of 3 gets 34.
  const Vec2 cells = glm::ceil(m_size / description.Get("cell", 2.0f));
  m_columns = static_cast<int>(Clamp(cells.x, 1, kMaxCellsAcross));
  m_rows = static_cast<int>(Clamp(cells.y, 1, kMaxCellsAcross));

  for (const XmlElement& element : description.Children()) {
    Area area;
    area.line = element.Get<List<Vec2>>(element.Has("through") ? "through" : "at").View();
    area.radius = element.Has("width") ? element.Get<float>("width") / 2 : element.Get<float>("radius");
    area.height = element.Get("height", 0.0f);
    area.rough = element.Get("rough", 0.0f);
    // DistanceTo starts from the first point, so a line must not be empty.
    if (area.line.empty()) element.Fail("a place is missing");
    if (element.Name() == "hill") {
      m_hills.push_back(area);
    } else if (element.Name() == "level") {
      m_levels.push_back(area);
    } else if (element.Name() == "path" || element.Name() == "patch") {
      area.color = colorOf(element, "color");
      m_paints.push_back(area);
    } else {
      element.Fail("<{}> does not belong in <ground>", element.Name());
    }
  }
}

float Ground::ShapedHeight(Vec2 place) const {
  float height = Waves(place, kSwellLength) * m_swell;
  const float crags = Waves(place, kSpurLength) + Waves(place, kCragLength) / 3;
  for (const Area& hill : m_hills) {
    // Half the height is left at half the radius. Roughness scales this remaining height, so crags
    // fade out towards the foot.
    height += SmoothStep(hill.height, 0, hill.DistanceTo(place) / hill.radius) * (1 + hill.rough * crags);
  }
  // Levels come after the hills to flatten them: a radius of 10 is flat up to 10, halfway to the
  // land at 13 and gives way at 16. Inside its radius a later level replaces an earlier one.
  for (const Area& level : m_levels) {
    const float outside = InverseLerp(level.radius, level.radius * kLevelRim, level.DistanceTo(place));
    height = SmoothStep(level.height, height, outside);
  }
  return height;
}

Vec3 Ground::Corner(int column, int row) const {
  const Vec2 place = m_center + (Vec2(column, row) / Vec2(m_columns, m_rows) - 0.5f) * m_size;
  return {place.x, ShapedHeight(place), place.y};
}

Solids::Face Ground::FaceOf(int column, int row, bool upperHalf) const {
  const Vec3 start = Corner(column, row);
  const Vec3 end = Corner(column + 1, row + 1);
  // Both halves share the edge from start to end and list their corners in the same sense, so
  // their normals point to the same side.
  return upperHalf ? Solids::Face{start, Corner(column, row + 1), end}
                   : Solids::Face{start, end, Corner(column + 1, row)};
}

Solids::Face Ground::FaceAt(Vec2 place) const {
  const Vec2 onGrid = UvAt(place) * Vec2(m_columns, m_rows);
  const Vec2 cell = glm::floor(onGrid);
  // On the grid, (3.2, 5.7) lies in column 3 and row 5, in the upper half because 0.7 is more than
  // 0.2.
  return FaceOf(static_cast<int>(cell.x), static_cast<int>(cell.y), onGrid.y - cell.y > onGrid.x - cell.x);
}

float Ground::HeightAt(Vec2 place) const {
  const Solids::Face face = FaceAt(place);
  const Plane plane = Plane::Through(face[0], Solids::NormalOf(face));
  // Solves the plane for y: its distance from the point at height 0 is minus the rise times
  // normal.y, which is not 0 because no face stands upright.
  return -plane.DistanceTo({place.x, 0, place.y}) / plane.normal.y;
}

bool Ground::IsWild(Vec2 place, float clear) const {
  const auto covers = [&](const Area& area) { return area.DistanceTo(place) < area.radius + clear; };
  return std::ranges::none_of(m_levels, covers) && std::ranges::none_of(m_paints, covers) &&
         !IsCliff(Solids::NormalOf(FaceAt(place)));
}

Color Ground::ColorAt(Vec2 place, Vec3 normal) const {
  // The shade of a cliff depends on its normal alone, so a flat face gets a single shade.
  const Color wild = IsCliff(normal) ? m_cliffColor * (1 + kCliffShade * Solids::NoiseAt(normal, 0))
                                     : m_color * (1 + kMeadowShade * Waves(place, kMeadowLength));
  Color color = wild.WithAlpha(1);
  for (const Area& paint : m_paints) {
    // Paint is absent 0.6 outside its radius, half strong on it and full 0.6 inside; later paint
    // covers earlier paint.
    color = Lerp(color, paint.color, InverseLerp(kPaintEdge, -kPaintEdge, paint.DistanceTo(place) - paint.radius));
  }
  return color;
}

Solids::Solid Ground::Faces() const {
  Solids::Solid faces;
  for (int row = 0; row < m_rows; ++row) {
    for (int column = 0; column < m_columns; ++column) {
      // Corners are computed anew for each face, but the same column and row give the same point,
      // so neighbours meet without gaps.
      for (const bool upperHalf : {false, true}) faces.push_back(FaceOf(column, row, upperHalf));
    }
  }
  return faces;
}

}  // namespace kelm
