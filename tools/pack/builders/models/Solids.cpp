/*
 * Builds solids as lists of faces, each a loop of corners. Box, Lathe and Prism describe rings
 * that Loft joins, Rod reuses Lathe, and Ball splits an icosahedron. The order of rings and
 * corners decides which way the faces look, so it must be kept when a shape is changed.
 */
#include "tools/pack/builders/models/Solids.h"

#include <algorithm>
#include <cmath>

namespace kelm::Solids {
namespace {

using Ring = std::vector<Vec3>;  // clockwise seen from the end of the solid

void AddFace(Solid& solid, Face face) {
  // Neighbouring corners that coincide are merged, so a quad that ends in a point becomes a
  // triangle and a cap of zero radius vanishes. With a cut of 0, the eight corners of a BoxRing
  // cap become four.
  face.erase(std::unique(face.begin(), face.end()), face.end());
  if (face.front() == face.back()) face.pop_back();
  if (face.size() >= 3) solid.push_back(std::move(face));
}

// Joins each ring to the next and closes both ends.
Solid Loft(const std::vector<Ring>& rings) {
  Solid solid;
  for (size_t level = 0; level + 1 < rings.size(); ++level) {
    const Ring& lower = rings[level];
    const Ring& upper = rings[level + 1];
    // Both rings are indexed by the lower one's count, so all must have equally many corners.
    for (size_t i = 0; i < lower.size(); ++i) {
      const size_t next = (i + 1) % lower.size();
      AddFace(solid, {lower[i], lower[next], upper[next], upper[i]});
    }
  }
  // Reversed, so that this cap looks away from the last one.
  AddFace(solid, {rings.front().rbegin(), rings.front().rend()});
  AddFace(solid, rings.back());
  return solid;
}

Ring BoxRing(Vec2 half, float y, float cut) {
  const float x = half.x;
  const float z = half.y;
  return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
          {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

Solid Icosahedron() {
  // Ten corners lie about 0.894 from the axis and 0.447 above or below the middle, which puts them
  // at distance 1, like the poles.
  const float radius = 2 / std::sqrt(5.0f);
  const auto corner = [&](int step) {
    return HeadingDirection(step % 10 * 36.0f) * radius + kUp * (step % 2 == 0 ? radius : -radius) / 2.0f;
  };
  Solid solid;
  for (int i = 0; i < 10; i += 2) {
    solid.push_back({kUp, corner(i), corner(i + 2)});
    solid.push_back({corner(i), corner(i + 1), corner(i + 2)});
    solid.push_back({corner(i + 1), corner(i + 3), corner(i + 2)});
    solid.push_back({kDown, corner(i + 3), corner(i + 1)});
  }
  return solid;
}

Solid Subdivided(const Solid& sphere) {
  Solid finer;
  for (const Face& face : sphere) {
    // Normalizing keeps the new corners on the unit sphere, so Ball stretches the result only
    // afterwards.
    const Face middles{Normalized(face[0] + face[1]), Normalized(face[1] + face[2]), Normalized(face[2] + face[0])};
    finer.push_back(middles);
    for (int i = 0; i < 3; ++i) finer.push_back({face[i], middles[i], middles[(i + 2) % 3]});
  }
  return finer;
}

template <class Change>
void MoveCorners(Solid& solid, Change change) {
  for (Face& face : solid) std::ranges::transform(face, face.begin(), change);
}

}  // namespace

Solid Box(Vec3 size, Vec2 top, float bevel) {
  const auto ring = [&](float height, float inset, float cut) {
    // With a width of 2 and a top of 0.5, the half width goes from 1 at the base to 0.5 at the
    // top.
    const Vec2 half = Vec2(size.x, size.z) / 2.0f * Lerp(Vec2(1), top, height / size.y);
    return BoxRing(half - inset, height - size.y / 2, cut);
  };
  if (bevel <= 0) return Loft({ring(0, 0, 0), ring(size.y, 0, 0)});
  return Loft({ring(0, bevel, 0), ring(bevel, 0, bevel), ring(size.y - bevel, 0, bevel), ring(size.y, bevel, 0)});
}

Solid Lathe(std::span<const Vec2> profile, int sides) {
  std::vector<Ring> rings;
  for (const Vec2& point : profile) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) ring.push_back(HeadingDirection(360.0f * i / sides) * point.x + kUp * point.y);
  }
  return Loft(rings);
}

Solid Rod(Vec3 from, Vec3 to, float startRadius, float endRadius, int sides) {
  const Vec2 profile[] = {{startRadius, 0}, {endRadius, Distance(from, to)}};
  const Quat aim = FromToRotation(kUp, to - from);
  Solid solid = Lathe(profile, sides);
  MoveCorners(solid, [&](Vec3 corner) { return from + aim * corner; });
  return solid;
}

Solid Ball(Vec3 size, int detail) {
  Solid solid = Icosahedron();
  for (int step = 0; step < detail; ++step) solid = Subdivided(solid);
  // The sphere has radius 1, so halving makes `size` the full width.
  MoveCorners(solid, [&](Vec3 corner) { return corner * size / 2.0f; });
  return solid;
}

Solid Prism(std::vector<Vec2> outline, float depth) {
  Ring back;
  for (const Vec2& point : outline) back.emplace_back(point, -depth / 2);
  // The outline may run either way round; the back ring must look towards the front for Loft.
  if (NormalOf(back).z < 0) std::ranges::reverse(back);
  Ring front = back;
  for (Vec3& corner : front) corner.z = depth / 2;
  return Loft({back, front});
}

float NoiseAt(Vec3 place, int salt) {
  constexpr float kCellsPerUnit = 1024;
  uint32_t hash = salt;
  for (int axis = 0; axis < 3; ++axis) {
    hash = (hash ^ static_cast<uint32_t>(std::lround(place[axis] * kCellsPerUnit))) * 0x9e3779b1u + 0x7f4a7c15u;
    hash ^= hash >> 15;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
  }
  // The low 16 bits are spread over -1..1: 0 gives -1 and 65535 gives 1.
  return (hash & 0xffff) / 32767.5f - 1;
}

void Roughen(Solid& solid, float amount, int salt) {
  MoveCorners(solid, [&](Vec3 corner) {
    // The shift depends only on the place, so corners shared by several faces move together and no
    // gaps open.
    return corner + Vec3(NoiseAt(corner, salt), NoiseAt(corner, salt + 1), NoiseAt(corner, salt + 2)) * amount;
  });
}

Vec3 NormalOf(const Face& face) {
  Vec3 area = kZero;
  for (size_t i = 1; i + 1 < face.size(); ++i) area += Cross(face[i] - face[0], face[i + 1] - face[0]);
  // A face without area has no direction; kUp avoids dividing by zero.
  return area == kZero ? kUp : area / Length(area);
}

}  // namespace kelm::Solids
