// A picture under construction, onto which anti-aliased shapes are painted one over another.
#pragma once

#include <functional>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace kelm {

// How much of the pixel at a point a shape covers, from 0 to 1. Points are in units from the canvas's centre, y up.
using Coverage = std::function<float(Vec2)>;

// The distance from a point to a shape's outline, negative inside.
using Outline = std::function<float(Vec2)>;

Outline RoundedBox(const Rect& box, float radius);
Outline Polygon(std::vector<Vec2> corners, float radius);

// A flat colour, or evenly spaced colours that run over a rectangle.
struct Paint {
  enum class Direction { Down, Across, Radial };

  std::vector<Color> stops;
  Direction direction = Direction::Down;
  Rect area;

  Color At(Vec2 point) const;
};

class Canvas {
 public:
  Canvas(Vec2 size, float pixelsPerUnit);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  float PixelsPerUnit() const { return m_pixelsPerUnit; }

  void Cover(const Coverage& coverage, const Paint& paint);
  void Fill(const Outline& outline, const Paint& paint, float blur);
  void Stroke(const Outline& outline, const Paint& paint, float width);  // along the inside

  // Bottom row first. Clear pixels take the colour of their neighbours, so that filtering leaves no dark fringe.
  std::vector<Color32> Pixels() const;

 private:
  float EdgeCoverage(float distance) const { return Clamp01(0.5f - distance * m_pixelsPerUnit); }
  Color SumAround(int x, int y) const;

  int m_width;
  int m_height;
  float m_pixelsPerUnit;
  std::vector<Color> m_premultiplied;
};

}  // namespace kelm
