/*
 * Paints shapes from signed distances. An outline tells how far a point lies from a shape's edge,
 * Fill and Stroke turn that distance into coverage, and Cover blends the paint into the pixels by
 * that coverage. Each call lies over the earlier ones, so the order of calls is the order of
 * layers. Pixels are held with their colour multiplied by alpha, which keeps blending simple, and
 * Pixels() divides it out again at the end.
 */
#include "tools/pack/builders/sprites/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace kelm {

// The radius is cut to half the shorter side, so an infinite one gives fully round ends. A box of
// 10 by 6 gets radius 3 and a core of half-size (2, 0); the point 5 to the right of the centre
// then yields 3 - 3 = 0, on the edge.
Outline RoundedBox(const Rect& box, float radius) {
  radius = std::min({radius, box.width / 2, box.height / 2});
  return [center = box.Center(), core = box.Size() / 2.0f - radius, radius](Vec2 point) {
    const float x = std::abs(point.x - center.x) - core.x;
    const float y = std::abs(point.y - center.y) - core.y;
    return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - radius;
  };
}

// Takes the distance to the nearest edge, and its sign from counting the edges to the right of the
// point, so the corners may run either way round. There must be at least one corner. Unlike in
// RoundedBox, the radius grows the shape outwards beyond its corners.
Outline Polygon(std::vector<Vec2> corners, float radius) {
  return [corners = std::move(corners), radius](Vec2 point) {
    float nearest = kInfinity;
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
      const Vec2 edge = to - from;
      const float along = Clamp01(Dot(point - from, edge) / SqrLength(edge));
      nearest = std::min(nearest, Distance(point, from + edge * along));
      // Counts a corner that lies exactly on the row for one side only, and passes over level
      // edges, so the division by edge.y below never meets zero.
      const bool spansRow = (from.y > point.y) != (to.y > point.y);
      if (spansRow && point.x < from.x + edge.x * (point.y - from.y) / edge.y) inside = !inside;
      from = to;
    }
    return (inside ? -nearest : nearest) - radius;
  };
}

Color Paint::At(Vec2 point) const {
  if (stops.size() == 1) return stops.front();

  // y points up, so "down" starts at the top edge. Radial runs from 0 at the centre to 1 at the
  // middle of each side; the corners lie beyond 1 and are clamped to the last stop.
  float progress = 1 - (point.y - area.y) / area.height;
  if (direction == Direction::Across) progress = (point.x - area.x) / area.width;
  if (direction == Direction::Radial) progress = 2 * Length((point - area.Center()) / area.Size());

  const float position = Clamp01(progress) * (stops.size() - 1);
  // Three stops at progress 0.75 give position 1.5, halfway between the second and third. The
  // limit keeps `before + 1` within the list at progress 1.
  const size_t before = std::min(static_cast<size_t>(position), stops.size() - 2);
  const Color from = stops[before];
  const Color to = stops[before + 1];

  // The more opaque end has more say in the hue, or a gloss from white to black would pass through a grey haze.
  const float t = position - before;
  // From opaque white to a clear black, halfway, alpha is 0.5 and the hue's weight 0.5 * 0 / 0.5 =
  // 0, so the colour stays white. Where alpha is 0 the plain t avoids dividing by zero.
  const float alpha = Lerp(from.a, to.a, t);
  return Lerp(from, to, alpha > 0 ? t * to.a / alpha : t).WithAlpha(alpha);
}

Canvas::Canvas(Vec2 size, float pixelsPerUnit)
    : m_width(static_cast<int>(std::lround(size.x * pixelsPerUnit))),
      m_height(static_cast<int>(std::lround(size.y * pixelsPerUnit))),
      m_pixelsPerUnit(pixelsPerUnit),
      m_premultiplied(m_width * m_height, kClear) {}

void Canvas::Cover(const Coverage& coverage, const Paint& paint) {
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      // Samples the pixel's centre: on a canvas 4 pixels wide at 2 per unit, the first column lies
      // at (0.5 - 2) / 2 = -0.75. Row 0 is the bottom one.
      const Vec2 point{(x + 0.5f - m_width / 2.0f) / m_pixelsPerUnit, (y + 0.5f - m_height / 2.0f) / m_pixelsPerUnit};
      const float covered = coverage(point);
      if (covered <= 0) continue;
      const Color color = paint.At(point);
      const float alpha = color.a * covered;
      Color& pixel = m_premultiplied[y * m_width + x];
      pixel = color.WithAlpha(1) * alpha + pixel * (1 - alpha);
    }
  }
}

void Canvas::Fill(const Outline& outline, const Paint& paint, float blur) {
  if (blur > 0) {
    // The ramp reaches full coverage `blur` units inside the edge and none `blur` units outside
    // it, with one half on the edge itself.
    Cover([&](Vec2 point) { return SmoothStep(0, 1, 0.5f - outline(point) / (2 * blur)); }, paint);
  } else {
    Cover([&](Vec2 point) { return EdgeCoverage(outline(point)); }, paint);
  }
}

void Canvas::Stroke(const Outline& outline, const Paint& paint, float width) {
  const auto band = [&](Vec2 point) {
    const float distance = outline(point);
    // Takes the shape shrunk by `width` away from the whole shape, which leaves a band with both
    // edges smoothed.
    return EdgeCoverage(distance) - EdgeCoverage(distance + width);
  };
  Cover(band, paint);
}

std::vector<Color32> Canvas::Pixels() const {
  std::vector<Color32> pixels;
  pixels.reserve(m_premultiplied.size());
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      const Color own = m_premultiplied[y * m_width + x];
      // The sum is weighted by alpha, so opaque neighbours count for more in the borrowed hue. The
      // pixel keeps its own alpha of 0 and stays invisible.
      const Color source = own.a > 0 ? own : SumAround(x, y);
      pixels.emplace_back(source.a > 0 ? (source * (1 / source.a)).WithAlpha(own.a) : kClear);
    }
  }
  return pixels;
}

Color Canvas::SumAround(int x, int y) const {
  Color sum = kClear;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_width - 1); ++column) {
      sum = sum + m_premultiplied[row * m_width + column];
    }
  }
  return sum;
}

}  // namespace kelm
