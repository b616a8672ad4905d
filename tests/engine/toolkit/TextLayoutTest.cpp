#include "engine/toolkit/text/TextLayout.h"

#include <gmock/gmock.h>

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/ShelfPacker.h"
#include "engine/toolkit/text/DistanceField.h"
#include "engine/toolkit/text/Font.h"
#include "engine/toolkit/text/FontFace.h"

namespace kelm {
namespace {

// A font without faces makes every character 0.6 ems wide: here, 12 units.
constexpr float kCharacterWidth = 12;

TextLayout Columns(int count) {
  return {.font = Font::Placeholder(), .size = 20, .lineWidth = count * kCharacterWidth};
}

Quads Printed(const TextLayout& layout, std::string_view text) {
  Quads quads;
  layout.Print(text, quads);
  return quads;
}

// The value's last `size` bytes, the most significant first (a field wider than the value starts with zeros).
void PutBigEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i) bytes.push_back(i < 4 ? static_cast<uint8_t>(value >> 8 * i) : 0);
}

// A font file of the table form with one blank glyph half an em wide, as little as FreeType takes. With `pictures`
// it also carries a strike of coloured pictures at one size, which FreeType draws in place of the outlines.
std::vector<uint8_t> TableFont(bool pictures) {
  constexpr uint32_t kUnitsPerEm = 1000;
  const auto table = [](std::initializer_list<std::pair<uint32_t, int>> fields) {
    std::vector<uint8_t> bytes;
    for (const auto& [value, size] : fields) PutBigEndian(bytes, value, size);
    return bytes;
  };
  std::vector<std::pair<std::string, std::vector<uint8_t>>> tables{
      {"glyf", {0, 0, 0, 0}},
      // version, revision, checksum adjustment, magic, flags, units per em, dates, box, style, smallest size,
      // direction, long offsets, glyph data format
      {"head", table({{0x10000, 4},
                      {0x10000, 4},
                      {0, 4},
                      {0x5f0f3cf5, 4},
                      {0, 2},
                      {kUnitsPerEm, 2},
                      {0, 8},
                      {0, 8},
                      {0, 2},
                      {0, 2},
                      {kUnitsPerEm, 2},
                      {kUnitsPerEm, 2},
                      {0, 2},
                      {8, 2},
                      {2, 2},
                      {0, 2},
                      {0, 2}})},
      // version, ascender, descender, gap, widest advance, eleven fields of no use here, metrics
      {"hhea", table({{0x10000, 4}, {800, 2}, {0xff38, 2}, {0, 2}, {kUnitsPerEm, 2}, {0, 22}, {1, 2}})},
      {"hmtx", table({{kUnitsPerEm / 2, 2}, {0, 2}})},
      {"loca", table({{0, 2}, {0, 2}})},
      {"maxp", table({{0x5000, 4}, {1, 2}})},
  };
  // version, flags, one strike at byte 12: 16 pixels per em at 72 to the inch, its one glyph of no picture
  if (pictures)
    tables.emplace_back("sbix", table({{1, 2}, {1, 2}, {1, 4}, {12, 4}, {16, 2}, {72, 2}, {12, 4}, {12, 4}}));

  std::vector<uint8_t> file = table({{0x10000, 4}, {uint32_t(tables.size()), 2}, {0, 6}});
  std::vector<uint8_t> data;
  for (const auto& [tag, bytes] : tables) {
    file.insert(file.end(), tag.begin(), tag.end());
    PutBigEndian(file, 0, 4);
    PutBigEndian(file, uint32_t(12 + 16 * tables.size() + data.size()), 4);
    PutBigEndian(file, uint32_t(bytes.size()), 4);
    data.insert(data.end(), bytes.begin(), bytes.end());
    data.resize((data.size() + 3) / 4 * 4);
  }
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  const struct {
    int columns;
    const char* text;
    const char* wrapped;
  } cases[] = {
      {7, "one two three", "one two\nthree"},
      {4, "one   two", "one\ntwo"},
      {4, "abcdefghij", "abcd\nefgh\nij"},
      {6, "  lead on", "  lead\non"},
      {4, "  abcd", "  ab\ncd"},
      {6, "well-known", "well-\nknown"},
      {7, "a\n\nb ", "a\n\nb "},
      {3, "你好世界", "你好世\n界"},
      {3, "你好吗？好", "你好\n吗？好"},
      {3, "你好（世）", "你好\n（世）"},
      {4, "等级100", "等级\n100"},
      // The first ideograph of all breaks like the rest; the syllables of Korean, first to last, break as words do.
      {4, "ab\u2e80cd", "ab\u2e80\ncd"},
      {4, "ab\uac00cd", "ab\uac00c\nd"},
      {4, "ab\ud7afcd", "ab\ud7afc\nd"},
      // A hyphen before a figure is a minus sign, which keeps to its number.
      {4, "ab-0cd", "ab-0\ncd"},
      {4, "ab-9cd", "ab-9\ncd"},
      {3, "[ff0000]one[-] [00FF00]two[-]", "[ff0000]one[-][00FF00]\ntwo[-]"},
      {4, "[hello]", "[hel\nlo]"},
      {0, "ab", "a\nb"},
  };
  for (const auto& [columns, text, wrapped] : cases) {
    const WrappedText result = Columns(columns).Wrap(text);
    EXPECT_EQ(result.text, wrapped);
    EXPECT_TRUE(result.fits) << text;
  }
}

TEST(TextLayout, LeavesOutWhatExceedsTheLimits) {
  TextLayout layout = Columns(5);
  layout.maxLines = 1;
  EXPECT_THAT(layout.Wrap("one two"), testing::FieldsAre("one t", false));
  EXPECT_THAT(layout.Wrap("one\n"), testing::FieldsAre("one", true));

  layout.maxLines = 0;
  layout.spacing.y = 4;
  layout.maxHeight = 44;
  EXPECT_THAT(layout.Wrap("a\nb\nc"), testing::FieldsAre("a\nb", false));
  layout.maxHeight = 19;
  EXPECT_THAT(layout.Wrap("a"), testing::FieldsAre("", false));
}

TEST(TextLayout, TextOfNoSizeDrawsNothing) {
  TextLayout layout = Columns(5);
  EXPECT_EQ(Printed(layout, "ab").size(), 8u);
  for (const float size : {0.0f, -1.0f}) {
    layout.size = size;
    EXPECT_TRUE(Printed(layout, "ab").empty()) << size;
  }
}

TEST(TextLayout, MeasuresSpacingOnlyBetweenGlyphsAndLines) {
  TextLayout layout = Columns(100);
  layout.spacing = {2, 5};
  EXPECT_EQ(layout.Measure("[ff0000]abc[-]\nd"), Vec2(3 * kCharacterWidth + 2 * 2, 45));
  EXPECT_EQ(layout.Measure(""), Vec2(0, 0));

  // Nor at the start of a line that wrapping began: "cd" just fits.
  layout.lineWidth = 2 * kCharacterWidth + 2;
  EXPECT_EQ(layout.Wrap("ab cd").text, "ab\ncd");
}

// Control characters, zero-width marks and variation selectors take no room, each range to its last character.
TEST(TextLayout, MarksOfNoWidthTakeNoRoom) {
  TextLayout layout = Columns(100);
  layout.spacing.x = 2;  // nor the spacing between glyphs
  const Vec2 plain = layout.Measure("ab");
  for (const std::string_view mark : {"\x01", "\x1f", "\u200b", "\u200f", "\ufe00", "\ufe0f", "\ufeff"}) {
    EXPECT_EQ(layout.Measure(fmt::format("a{}b", mark)), plain) << int(ToUtf16(mark)[0]);
  }
  EXPECT_GT(layout.Measure("a\u2010b").x, plain.x) << "a hyphen just beyond them does";
  EXPECT_EQ(layout.Measure("a\tb"), layout.Measure("a b")) << "a tab is a space";
  EXPECT_EQ(Printed(layout, "a \tb").size(), 8u) << "which draws nothing";
}

TEST(TextLayout, ColourTagsNestAndKeepTheOpacity) {
  TextLayout layout = Columns(100);
  layout.tint = kBlue.WithAlpha(0.5f);
  const Quads quads = Printed(layout, "[ff0000]a [00ff00]b[-]\nc[-][-]d");
  ASSERT_EQ(quads.size(), 16u);
  EXPECT_EQ(quads[0].color, Color32(kRed.WithAlpha(0.5f)));
  EXPECT_EQ(quads[4].color, Color32(kGreen.WithAlpha(0.5f)));
  EXPECT_EQ(quads[8].color, Color32(kRed.WithAlpha(0.5f)));
  EXPECT_EQ(quads[12].color, Color32(layout.tint));

  EXPECT_EQ(Printed(layout, "[ff00zz]").size(), 4u * 8);
  EXPECT_EQ(Printed(layout, "xff0000]a[00ff00]").size(), 4u * 9) << "a tag opens with a bracket and may end the text";
  layout.markup = false;
  EXPECT_EQ(Printed(layout, "[ff0000][-]").size(), 4u * 11);
}

TEST(TextLayout, AlignsLinesWithinTheWidth) {
  TextLayout layout = Columns(5);
  const float left = Printed(layout, "a")[0].position.x;
  layout.alignment = TextAlignment::Center;
  EXPECT_FLOAT_EQ(Printed(layout, "a")[0].position.x, left + 2 * kCharacterWidth);
  layout.alignment = TextAlignment::Right;
  EXPECT_FLOAT_EQ(Printed(layout, "a")[0].position.x, left + 4 * kCharacterWidth);
}

// What may go on a line: where the text starts one, as much as Wrap would put there; where it continues one, none
// rather than part of a word or a first character wider than the line.
TEST(TextLayout, GivesTheBytesForALineAndCutsAWordOnlyWhereItStartsOne) {
  const struct {
    float lineWidth;
    const char* text;
    bool mayCut;
    size_t bytes;
  } cases[] = {
      {4 * kCharacterWidth, "ab cdef", false, 3},
      {4 * kCharacterWidth, "ab cdef", true, 3},
      {4 * kCharacterWidth, "abcd", false, 4},
      {4 * kCharacterWidth, "abcdefghij", true, 4},
      {4 * kCharacterWidth, "abcdefghij", false, 0},
      {kCharacterWidth, "你好", false, 3},
      {kCharacterWidth, "你好（", false, 3},
      {2 * kCharacterWidth - 0.01f, "ab", true, 2},
      {kCharacterWidth, "ab", false, 0},
      {0, "a", true, 1},
      {0, "a", false, 0},
      {0, " a", false, 1},
      // A character as wide as the line and the slack that rounding may leave still fits it.
      {kCharacterWidth - 0.01f, "a", false, 1},
      {kCharacterWidth - 0.02f, "a", false, 0},
      {kCharacterWidth, "", false, 0},
  };
  for (const auto& [lineWidth, text, mayCut, bytes] : cases) {
    TextLayout layout = Columns(0);
    layout.lineWidth = lineWidth;
    EXPECT_EQ(layout.BytesForLine(text, mayCut), bytes) << text << " in " << lineWidth << (mayCut ? "" : ", not cut");
  }
}

TEST(TextLayout, FindsTheTailThatFitsOnACharacterBoundary) {
  EXPECT_EQ(Columns(2).OffsetToFit("ab你好"), 2u);
  EXPECT_EQ(Columns(1).OffsetToFit("ab你好"), 5u);
  EXPECT_EQ(Columns(9).OffsetToFit("ab你好"), 0u);
}

TEST(TextLayout, SurvivesBrokenUtf8AndCutTags) {
  const TextLayout layout = Columns(2);
  for (const char* text : {"\xe4\xbd", "\x80\x80z", "\xff[ff00", "[-", "[\xe4\xbd\xa0\xe4\xbd\xa0]"}) {
    EXPECT_FALSE(Printed(layout, layout.Wrap(text).text).empty());
  }
  EXPECT_EQ(Columns(9).Measure("\x80\x80z").x, 2 * kCharacterWidth) << "stray continuations make one broken character";
}

// A face must scale: one of pictures at fixed sizes gives units per em too, and is refused all the same.
TEST(Font, AFaceOpensOnlyWithOutlinesThatScale) {
  const std::unique_ptr<FontFace> outlines = FontFace::Open(TableFont(false));
  ASSERT_TRUE(outlines);
  EXPECT_FLOAT_EQ(outlines->Measure(0).advance, 0.5f);
  EXPECT_FALSE(FontFace::Open(TableFont(true)));
  EXPECT_FALSE(FontFace::Open(AsBytes("not a font")));
}

// A field stores how deep a texel lies in the ink, in steps of an eighth of the reach, half brightness on the outline.
// Here a square of 16 fine pixels, seen along the row through its middle: outside, each fine pixel is as far from the
// ink as the pixels between; inside, from the paper; a texel averages its two by two.
TEST(Font, TheDistanceFieldGrowsWithTheDepthIntoTheInk) {
  GlyphBitmap square{.left = 0, .top = 16, .width = 16, .height = 16, .pixels = std::vector<uint8_t>(256, 255)};
  const Rect texels{-6, -6, 20, 20};
  const std::vector<uint8_t> field = ComputeDistanceField(square, texels);
  ASSERT_EQ(field.size(), 400u);
  const auto at = [&](int x, int y) { return field[(y - -6) * 20 + (x - -6)]; };
  const struct {
    int texel;
    int depthInFinePixels;  // summed over the texel's four
  } cases[] = {{-5, -38}, {-3, -22}, {-1, -6}, {0, 6}, {1, 14}, {4, 29}, {7, 6}, {8, -6}, {10, -22}};
  for (const auto& [texel, depth] : cases) {
    const float brightness = std::clamp(0.5f + depth / 8.0f / (2 * kFieldReach), 0.0f, 1.0f);
    EXPECT_EQ(at(texel, 4), std::lround(brightness * 255)) << texel;
  }
  EXPECT_EQ(at(4, -5), 0) << "far below";
  EXPECT_EQ(at(4, 3), at(4, 4)) << "the middle rows alike";

  // A dot of one fine pixel, whose every line holds a single seed. Beside it, distances of 2, 1, the root of 5 and
  // the root of 2; on it, 1 inward and 1, 1 and the root of 2 outward.
  const GlyphBitmap dot{.left = 0, .top = 1, .width = 1, .height = 1, .pixels = {255}};
  const std::vector<uint8_t> small = ComputeDistanceField(dot, {-2, -2, 4, 4});
  const auto brightness = [](float depth) { return std::lround((0.5f + depth / 8 / (2 * kFieldReach)) * 255); };
  EXPECT_EQ(small[2 * 4 + 1], brightness(-(2 + 1 + std::sqrt(5.0f) + std::sqrt(2.0f))));
  EXPECT_EQ(small[2 * 4 + 2], brightness(1 - (1 + 1 + std::sqrt(2.0f))));
}

// The interface's faces: the first has pairs that sit closer together, the second none.
TEST(Font, PairsOfOneFaceSitCloserAndFacesDoNotKernWithEachOther) {
  std::vector<std::unique_ptr<FontFace>> faces;
  for (const char* file : {"/usr/share/fonts/truetype/lato/Lato-Semibold.ttf",
                           "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"})
    faces.push_back(FontFace::Open(AsBytes(Files::ReadText(file))));
  const TextLayout layout{.font = New<Font>(std::move(faces)), .size = 100};
  EXPECT_LT(layout.Measure("AV").x, layout.Measure("A").x + layout.Measure("V").x - 1);
  EXPECT_EQ(layout.Measure("V一").x, layout.Measure("V").x + layout.Measure("一").x);
}

// The font's atlas packer puts each glyph on the lowest shelf that holds it, and fills the atlas to its last row and
// column.
TEST(Font, TheAtlasPackerPutsEachGlyphOnTheTightestShelfThatHoldsIt) {
  ShelfPacker packer({10, 10});
  const struct {
    glm::ivec2 size;
    std::optional<glm::ivec2> place;
  } steps[] = {
      {{4, 5}, glm::ivec2(0, 0)}, {{4, 3}, glm::ivec2(4, 0)},  {{4, 3}, glm::ivec2(0, 5)}, {{2, 3}, glm::ivec2(4, 5)},
      {{2, 5}, glm::ivec2(8, 0)}, {{10, 2}, glm::ivec2(0, 8)}, {{11, 1}, std::nullopt},    {{1, 4}, std::nullopt},
      {{4, 3}, glm::ivec2(6, 5)}, {{1, 1}, std::nullopt},
  };
  for (const auto& [size, place] : steps) EXPECT_EQ(packer.Place(size), place) << size.x << " by " << size.y;

  // Of two shelves as tight, the lower.
  ShelfPacker even({10, 10});
  even.Place({6, 3});
  even.Place({6, 3});
  EXPECT_EQ(even.Place({2, 3}), glm::ivec2(6, 0));
}

TEST(Font, AGrowingAtlasKeepsPrintedQuadsRightAndAFullOneStartsAgain) {
  const TextLayout layout{.font = New<Font>(std::vector<std::unique_ptr<FontFace>>(), 256)};
  Font& font = *layout.font;
  const auto inkUnder = [&](const Quads& quad) {
    const Vec2 middle = (quad[0].uv + quad[2].uv) / 2.0f;
    return font.GetTexture()->GetPixel(middle.x, middle.y).a;
  };

  const Quads first = Printed(layout, "a");
  char32_t next = U'一';
  while (font.GetTexture()->Height() < 256) font.Request(ToUtf8(next++));
  EXPECT_EQ(font.Generation(), 0);
  EXPECT_GT(inkUnder(first), 0.9f);

  for (int i = 0; i < 1000 && font.Generation() == 0; ++i) font.Request(ToUtf8(next++));
  EXPECT_EQ(font.Generation(), 1);
  EXPECT_EQ(font.GetTexture()->Height(), 256);
  EXPECT_GT(inkUnder(Printed(layout, "a")), 0.9f);
}

}  // namespace
}  // namespace kelm
