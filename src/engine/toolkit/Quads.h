// The geometry of sprites and text: a list of vertices, four to a quad.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace kelm {

// Each quad runs lower left, upper left, upper right, lower right.
using Quads = std::vector<Vertex>;

void AddQuad(Quads& quads, const Rect& place, const Rect& uv, Color32 color);
void AddQuad(Quads& quads, const Rect& place, const Rect& uv, Color32 bottom, Color32 top);
void MoveQuads(std::span<Vertex> quads, Vec2 offset);

// Puts a copy of all the quads beneath them for each offset: one makes a shadow, several an outline.
// A copy has `color`, and fades with the quad above it.
void AddUnderlays(Quads& quads, std::span<const Vec2> offsets, Color color);

// The part of `whole` that `fractions` would be of the unit square.
Rect PartOf(const Rect& whole, const Rect& fractions);

}  // namespace kelm
