// Turns a glyph's picture into distances from its outline, from which a shader draws sharp edges at any size.
#pragma once

#include "engine/toolkit/text/FontFace.h"

namespace kelm {

// How many texels from the outline the field reaches.
inline constexpr int kFieldReach = 4;

// The field is computed from a picture this many times as fine.
inline constexpr int kFieldOversampling = 2;

// `texels` is the part of the plane to compute, in whole texels from the pen, y up. The result has its bottom row
// first; the outline lies at half brightness, and the inside is brighter.
std::vector<uint8_t> ComputeDistanceField(const GlyphBitmap& fine, const Rect& texels);

}  // namespace kelm
