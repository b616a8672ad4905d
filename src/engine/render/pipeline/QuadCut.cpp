/*
 * Projects the corners of quads to pixels, decides whether cutting them on the CPU would match a
 * scissor, and makes the cut by blending corner values. Append repeats none of the checks in Fits,
 * so it relies on a part that has passed there. Both use the projection taken at construction,
 * which ties an instance to one viewpoint and one transform. The cut vertices stay in the mesh's
 * own space, and the caller still has to place them.
 */
#include "engine/render/pipeline/QuadCut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/Viewpoint.h"

namespace kelm {
namespace {

// Rounding between corners that should line up, in pixels and in uv.
constexpr float kPixelSlack = 1e-3f;
// Serves normals as well, and ten times as much is allowed for positions.
constexpr float kUvSlack = 1e-5f;

using Corners = std::array<const Vertex*, 4>;

bool Near(float a, float b, float slack) { return std::abs(a - b) <= slack; }

bool Near(Vec2 a, Vec2 b, float slack) { return Near(a.x, b.x, slack) && Near(a.y, b.y, slack); }

bool Near(Vec3 a, Vec3 b, float slack) { return Near(Vec2(a), Vec2(b), slack) && Near(a.z, b.z, slack); }

// Whether the two triangles give the quad's inside the same values as a blend of its sides would: then a cut
// through it can take its new corners' values from that blend.
bool IsEven(const Corners& c) {
  // Colours are whole numbers, so their sums must match exactly. Corners of 10, 20, 30, 20 pass,
  // as 10 + 30 equals 20 + 20; with 40 at corner 2 they fail.
  const auto evenColour = [&](auto channel) {
    return channel(c[0]->color) + channel(c[2]->color) == channel(c[1]->color) + channel(c[3]->color);
  };
  // Equal sums of opposite corners mean that corner 2 follows from the other three, which is why
  // Blend never reads it.
  return Near(c[0]->position + c[2]->position, c[1]->position + c[3]->position, kUvSlack * 10) &&
         Near(c[0]->uv + c[2]->uv, c[1]->uv + c[3]->uv, kUvSlack) &&
         Near(c[0]->lightmapUv + c[2]->lightmapUv, c[1]->lightmapUv + c[3]->lightmapUv, kUvSlack) &&
         Near(c[0]->normal + c[2]->normal, c[1]->normal + c[3]->normal, kUvSlack) &&
         evenColour([](Color32 color) { return int{color.r}; }) &&
         evenColour([](Color32 color) { return int{color.g}; }) &&
         evenColour([](Color32 color) { return int{color.b}; }) &&
         evenColour([](Color32 color) { return int{color.a}; });
}

// Whether a side runs along one axis of the screen.
bool IsUpright(Vec2 side) { return Near(side.x, 0, kPixelSlack) || Near(side.y, 0, kPixelSlack); }

// The differences are computed as int, so a falling channel goes negative instead of wrapping:
// from 200 towards 100 at s = 0.25 gives 175. The clamp comes before the narrowing, which would
// wrap a value that rounding pushed past either end.
uint8_t Blend(uint8_t origin, uint8_t along, uint8_t across, float s, float t) {
  const float value = origin + (along - origin) * s + (across - origin) * t;
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

// The vertex at `s` along the side from corner 0 to 1 and `t` along the side from corner 0 to 3.
Vertex Blend(const Corners& c, float s, float t) {
  const Vertex& o = *c[0];
  const Vertex& a = *c[1];
  const Vertex& b = *c[3];
  const auto mix = [&](auto origin, auto along, auto across) {
    return origin + (along - origin) * s + (across - origin) * t;
  };
  return {.position = mix(o.position, a.position, b.position),
          .uv = mix(o.uv, a.uv, b.uv),
          .color = {Blend(o.color.r, a.color.r, b.color.r, s, t), Blend(o.color.g, a.color.g, b.color.g, s, t),
                    Blend(o.color.b, a.color.b, b.color.b, s, t), Blend(o.color.a, a.color.a, b.color.a, s, t)},
          .normal = mix(o.normal, a.normal, b.normal),
          .lightmapUv = mix(o.lightmapUv, a.lightmapUv, b.lightmapUv)};
}

// As a scissor rounds its edges.
float Whole(float pixels) {
  // Results of lround are unspecified beyond the range of long, so distant edges are first brought
  // within 32768 pixels. Halves round away from zero: 10.5 becomes 11.
  constexpr float kFarOutside = 1 << 15;
  return static_cast<float>(std::lround(std::clamp(pixels, -kFarOutside, kFarOutside)));
}

}  // namespace

QuadCut::QuadCut(const Viewpoint& viewpoint, const Mat4& toWorld)
    : m_toDevice(viewpoint.viewProjection * toWorld),
      m_centre(viewpoint.pixels.Center()),
      m_half(viewpoint.pixels.Size() / 2.0f) {}

// Drops w without dividing by it, which holds only while w is 1, as Fits demands. With a viewport
// of 800 by 600 at the origin, device position (-0.5, 1) lands on pixel (200, 600).
Vec2 QuadCut::ToPixels(Vec3 position) const { return m_centre + Vec2(m_toDevice * Vec4(position, 1)) * m_half; }

bool QuadCut::Fits(const Mesh& mesh, SubMesh part) const {
  // The last elements of the four columns form the row that yields w. With 0, 0, 0, 1 there, w is
  // 1 for any point.
  const bool affine = m_toDevice[0][3] == 0 && m_toDevice[1][3] == 0 && m_toDevice[2][3] == 0 && m_toDevice[3][3] == 1;
  if (!affine || part.firstIndex % Mesh::kQuadCorners.size() != 0 || part.indexCount % Mesh::kQuadCorners.size() != 0) {
    return false;
  }
  const auto vertices = mesh.Vertices();
  const auto indices = mesh.Indices().subspan(part.firstIndex, part.indexCount);
  for (size_t first = 0; first < indices.size(); first += Mesh::kQuadCorners.size()) {
    // The first index is taken as corner 0, with the other corners in the three vertices after it.
    // The indices must then follow the shared pattern, since Append writes that same pattern back.
    const uint32_t corner = indices[first];
    if (corner + 3 >= vertices.size()) return false;
    for (size_t i = 0; i < Mesh::kQuadCorners.size(); ++i) {
      if (indices[first + i] != corner + Mesh::kQuadCorners[i]) return false;
    }
    const Corners c{&vertices[corner], &vertices[corner + 1], &vertices[corner + 2], &vertices[corner + 3]};
    const Vec2 origin = ToPixels(c[0]->position);
    const Vec2 along = ToPixels(c[1]->position) - origin;
    const Vec2 across = ToPixels(c[3]->position) - origin;
    // A quad of no area draws nothing, and is left out when cut.
    if (std::abs(along.x * across.y - along.y * across.x) < kPixelSlack) continue;
    // Just one of the two sides may lack width. Along (10, 0) with across (0, 5) passes, and so
    // does a quad on its side with (0, 10) and (5, 0); two parallel sides do not.
    const bool perpendicular = Near(along.x, 0, kPixelSlack) != Near(across.x, 0, kPixelSlack);
    if (!IsUpright(along) || !IsUpright(across) || !perpendicular || !IsEven(c)) return false;
  }
  return true;
}

void QuadCut::Append(const Mesh& mesh, SubMesh part, const Rect& pixels, std::vector<Vertex>& vertices,
                     std::vector<uint32_t>& indices) const {
  // Edges are rounded, not the size: x = 10.4 and width 5.3 give 10 and 16, where a rounded width
  // would end at 15.
  const Vec2 low(Whole(pixels.x), Whole(pixels.y));
  const Vec2 high(Whole(pixels.x + pixels.width), Whole(pixels.y + pixels.height));
  const auto own = mesh.Vertices();
  const auto ownIndices = mesh.Indices().subspan(part.firstIndex, part.indexCount);
  for (size_t first = 0; first < ownIndices.size(); first += Mesh::kQuadCorners.size()) {
    const uint32_t corner = ownIndices[first];
    const Corners c{&own[corner], &own[corner + 1], &own[corner + 2], &own[corner + 3]};
    const Vec2 origin = ToPixels(c[0]->position);
    const Vec2 along = ToPixels(c[1]->position) - origin;
    const Vec2 across = ToPixels(c[3]->position) - origin;
    // Adding both sides to the origin gives corner 2, diagonally opposite. Taking minimum and
    // maximum of the pair gives the bounds even if the quad is flipped or turned on the screen.
    const Vec2 min = glm::max(glm::min(origin, origin + along + across), low);
    const Vec2 max = glm::min(glm::max(origin, origin + along + across), high);
    // Also drops quads that only touch the edge, and all of them when the rectangle is empty.
    if (min.x >= max.x || min.y >= max.y) continue;

    const auto start = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
      // Each corner moves to the nearest point of the cut, which keeps the quad's turn.
      const Vec2 place = glm::clamp(ToPixels(c[i]->position), min, max) - origin;
      // The side from corner 0 to 1 may run along either screen axis, so s and t are measured on
      // the axis that their side follows. If it runs from x = 0 to 100 and the cut begins at 25,
      // corner 0 gets s = 0.25 and takes values a quarter of the way to corner 1.
      const bool alongX = !Near(along.x, 0, kPixelSlack);
      const float s = alongX ? place.x / along.x : place.y / along.y;
      const float t = alongX ? place.y / across.y : place.x / across.x;
      vertices.push_back(Blend(c, s, t));
    }
    for (const uint32_t offset : Mesh::kQuadCorners) indices.push_back(start + offset);
  }
}

}  // namespace kelm
