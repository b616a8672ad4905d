// Breaks text into lines, measures it and turns it into quads. Fill in the settings, then ask.
//
// With `markup`, "[rrggbb]" starts a colour and "[-]" returns to the one before; any other bracket is printed.
// A line is as high as the font size. Nothing here depends on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Ptr.h"
#include "engine/toolkit/Quads.h"

namespace kelm {

class Font;

enum class TextAlignment { Left, Center, Right };

struct TextGradient {
  Color top;
  Color bottom;

  bool operator==(const TextGradient&) const = default;
};

struct WrappedText {
  std::string text;  // with the line breaks put in, and without what there was no room for
  bool fits = true;  // nothing was left out
};

struct TextLayout {
  static constexpr float kUnlimited = 1000000;

  // Breaks after spaces and hyphens and between Chinese characters, but keeps punctuation with its neighbour. A word
  // that is longer than a line is cut. Spaces at the start of a paragraph are kept.
  WrappedText Wrap(std::string_view text) const;

  // How many bytes from the start of a paragraph Wrap would put on the first line. For text that continues a line,
  // `mayCut` is false: then it is none, rather than part of a word or more than there is room for.
  size_t BytesForLine(std::string_view text, bool mayCut) const;

  // These two take the text as it is: they break lines only at "\n".
  // The size is rounded up, so the text fits a line of that width. An empty text measures nothing.
  Vec2 Measure(std::string_view text) const;
  // Appends a quad for each visible glyph, from (0, 0) at the upper left downwards. Lines are aligned within
  // `lineWidth`, or within the longest of them when that is unlimited.
  void Print(std::string_view text, Quads& quads) const;

  // The byte from which the rest of the text fits on one line: what an input shows of a long entry.
  size_t OffsetToFit(std::string_view text) const;

  Ptr<Font> font;
  float size = 20;
  TextAlignment alignment = TextAlignment::Left;
  Color tint;
  std::optional<TextGradient> gradient;  // multiplies the colour
  Vec2 spacing{0, 0};                    // added between glyphs and between lines
  float lineWidth = kUnlimited;
  float maxHeight = kUnlimited;
  int maxLines = 0;  // 0 is no limit
  bool markup = true;
};

}  // namespace kelm
