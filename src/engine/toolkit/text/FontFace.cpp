/*
 * Gives each object its own FreeType library and face: Measure and Kerning read unscaled font
 * units and divide them by the em, and Rasterize renders at a given size. Measure and Rasterize
 * load into the face's one glyph slot, so both copy their result out before the next load replaces
 * it.
 */
#include "engine/toolkit/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace kelm {

std::unique_ptr<FontFace> FontFace::Open(std::span<const uint8_t> file) {
  std::unique_ptr<FontFace> face(new FontFace);
  face->m_file.assign(file.begin(), file.end());
  // On a failure from here on, the destructor frees what was made; FreeType accepts a null library
  // there.
  if (FT_Init_FreeType(&face->m_library) != 0) return nullptr;
  const auto size = static_cast<FT_Long>(file.size());
  if (FT_New_Memory_Face(face->m_library, face->m_file.data(), size, 0, &face->m_face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face->m_face) || face->m_face->units_per_EM == 0) return nullptr;
  return face;
}

// Closing the library also closes its face, and this happens before m_file is destroyed.
FontFace::~FontFace() { FT_Done_FreeType(m_library); }

unsigned FontFace::GlyphIndex(char32_t character) const { return FT_Get_Char_Index(m_face, character); }

FontFace::Metrics FontFace::Measure(unsigned glyph) const {
  if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
  const FT_Glyph_Metrics& metrics = m_face->glyph->metrics;
  const float em = m_face->units_per_EM;
  // FreeType gives the top of the ink, so the height is taken off for the bottom: 700 - 720 in an
  // em of 1000 is -0.02.
  const Rect ink{metrics.horiBearingX / em, (metrics.horiBearingY - metrics.height) / em, metrics.width / em,
                 metrics.height / em};
  return {metrics.horiAdvance / em, ink};
}

float FontFace::Kerning(unsigned left, unsigned right) const {
  FT_Vector kerning{};
  if (FT_Get_Kerning(m_face, left, right, FT_KERNING_UNSCALED, &kerning) != 0) return 0;
  return static_cast<float>(kerning.x) / m_face->units_per_EM;
}

GlyphBitmap FontFace::Rasterize(unsigned glyph, float pixelsPerEm) const {
  constexpr int kFixedPointOne = 64;
  constexpr int kOnePixelPerPoint = 72;
  // In 26.6 fixed point, 80 pixels an em is 5120.
  const FT_F26Dot6 size = std::lround(pixelsPerEm * kFixedPointOne);
  if (FT_Set_Char_Size(m_face, 0, size, kOnePixelPerPoint, kOnePixelPerPoint) != 0) return {};
  // Without hinting the shape agrees with Measure, and embedded bitmaps are passed over for the
  // outline.
  if (FT_Load_Glyph(m_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  const FT_GlyphSlot slot = m_face->glyph;
  GlyphBitmap bitmap;
  bitmap.left = slot->bitmap_left;
  bitmap.top = slot->bitmap_top;
  bitmap.width = static_cast<int>(slot->bitmap.width);
  bitmap.height = static_cast<int>(slot->bitmap.rows);
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    // FreeType's rows may be padded, so they lie pitch bytes apart, not width.
    std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, bitmap.width, bitmap.pixels.begin() + y * bitmap.width);
  }
  return bitmap;
}

}  // namespace kelm
