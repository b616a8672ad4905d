// One font file, read through FreeType. Metrics are unhinted and in ems, so they are the same on every screen.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/Geometry.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace kelm {

// A one-channel picture of a glyph, top row first.
struct GlyphBitmap {
  int left = 0;  // of the upper left corner, from the pen on the baseline, y up
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  // Zero outside the picture.
  uint8_t At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : 0; }
};

class FontFace {
 public:
  struct Metrics {
    float advance = 0;
    Rect ink;  // from the pen on the baseline, y up; empty for a blank
  };

  // Nothing if the bytes are not a scalable font.
  static std::unique_ptr<FontFace> Open(std::span<const uint8_t> file);

  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  // Zero for a character that the face lacks; that glyph is the face's "missing" box.
  unsigned GlyphIndex(char32_t character) const;
  Metrics Measure(unsigned glyph) const;
  float Kerning(unsigned left, unsigned right) const;
  GlyphBitmap Rasterize(unsigned glyph, float pixelsPerEm) const;

 private:
  FontFace() = default;

  std::vector<uint8_t> m_file;  // FreeType reads from it for as long as the face lives
  FT_LibraryRec_* m_library = nullptr;
  FT_FaceRec_* m_face = nullptr;
};

}  // namespace kelm
