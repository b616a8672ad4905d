// Cuts the quads of sprites and text to a rectangle of the screen before they are drawn, so that what a clip area
// holds can join a merged draw with what lies outside it instead of needing a scissor of its own.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace kelm {

struct Viewpoint;

class QuadCut {
 public:
  // For a mesh placed by `toWorld` and seen from `viewpoint`.
  QuadCut(const Viewpoint& viewpoint, const Mat4& toWorld);

  // Whether cutting the part gives the picture that a scissor would: it is made of quads, each an upright
  // rectangle on the screen whose position, uv and colour change evenly across it, and the view is not in
  // perspective.
  bool Fits(const Mesh& mesh, SubMesh part) const;

  // Appends the part of `part` that lies within `pixels`, edges rounded to whole pixels as a scissor's are, in the
  // mesh's own space. Quads wholly outside are left out.
  void Append(const Mesh& mesh, SubMesh part, const Rect& pixels, std::vector<Vertex>& vertices,
              std::vector<uint32_t>& indices) const;

 private:
  Vec2 ToPixels(Vec3 position) const;

  Mat4 m_toDevice;
  Vec2 m_centre;
  Vec2 m_half;
};

}  // namespace kelm
