/*
 * Appends, shifts and copies the vertices of flat quads, which all lie at z = 0 when added.
 */
#include "engine/toolkit/Quads.h"

namespace kelm {

void AddQuad(Quads& quads, const Rect& place, const Rect& uv, Color32 color) {
  AddQuad(quads, place, uv, color, color);
}

void AddQuad(Quads& quads, const Rect& place, const Rect& uv, Color32 bottom, Color32 top) {
  const Vec2 min = place.Min();
  const Vec2 max = place.Max();
  const Vec2 uvMin = uv.Min();
  const Vec2 uvMax = uv.Max();
  quads.push_back({{min.x, min.y, 0}, {uvMin.x, uvMin.y}, bottom});
  quads.push_back({{min.x, max.y, 0}, {uvMin.x, uvMax.y}, top});
  quads.push_back({{max.x, max.y, 0}, {uvMax.x, uvMax.y}, top});
  quads.push_back({{max.x, min.y, 0}, {uvMax.x, uvMin.y}, bottom});
}

void MoveQuads(std::span<Vertex> quads, Vec2 offset) {
  for (Vertex& vertex : quads) vertex.position += Vec3(offset, 0);
}

void AddUnderlays(Quads& quads, std::span<const Vec2> offsets, Color color) {
  // Gathered apart, since inserting into `quads` would invalidate the loop over it.
  Quads underlays;
  underlays.reserve(quads.size() * offsets.size());
  for (const Vec2& offset : offsets) {
    for (Vertex vertex : quads) {
      vertex.position += Vec3(offset, 0);
      // A vertex's alpha runs to 255 and a Color's to 1: 0.5 under a vertex of 128 gives about
      // 0.25.
      vertex.color = color.WithAlpha(color.a * vertex.color.a / 255);
      underlays.push_back(vertex);
    }
  }
  // Placed in front, so that the copies are drawn first and end up beneath.
  quads.insert(quads.begin(), underlays.begin(), underlays.end());
}

// A whole of (10, 0, 100, 50) with fractions (0.5, 0, 0.5, 1) gives (60, 0, 50, 50).
Rect PartOf(const Rect& whole, const Rect& fractions) {
  return {whole.x + whole.width * fractions.x, whole.y + whole.height * fractions.y, whole.width * fractions.width,
          whole.height * fractions.height};
}

}  // namespace kelm
