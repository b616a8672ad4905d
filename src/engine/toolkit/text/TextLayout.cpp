/*
 * Turns text into tokens, splits them into paragraphs at line breaks, and then wraps, measures or
 * prints them. Tokens view the caller's string and point to glyphs in the font, so both must
 * outlive them. Wrap puts its breaks into a new string, which Measure and Print then take as it
 * is. These three advance with the same Pen, so their widths agree.
 */
#include "engine/toolkit/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/Text.h"
#include "engine/toolkit/text/Font.h"

namespace kelm {
namespace {

// Below the top of the line, in ems. It centres capitals and Chinese characters alike.
constexpr float kBaseline = 0.85f;

// Room around a glyph's ink for its smooth edge, in ems. Bounds include it, so it stays near a letter's side bearing.
constexpr float kEdgeRoom = 0.05f;

// Lets a text fit a line of exactly its own width in spite of float rounding.
constexpr float kRoundingSlack = 0.01f;

constexpr std::string_view kColorEnd = "[-]";
constexpr size_t kColorTagLength = 8;

// A character or a colour tag.
struct Token {
  enum class Kind { Character, ColorStart, ColorEnd };

  Kind kind = Kind::Character;
  std::string_view source;
  char32_t character = 0;
  Color color;
  const Glyph* glyph = nullptr;
  float lead = 0;  // spacing and kerning after the character before it; does not count at the start of a line
  float advance = 0;

  bool IsCharacter() const { return kind == Kind::Character; }
  bool IsSpace() const { return character == U' '; }
};

using Line = std::span<const Token>;

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

// Needs a text that is not empty. A bracket that forms no tag falls through and is read as a plain
// character.
Token ReadToken(std::string_view text, bool markup) {
  if (markup && text.starts_with(kColorEnd)) return {Token::Kind::ColorEnd, text.substr(0, kColorEnd.size())};
  if (markup && text.size() >= kColorTagLength && text[0] == '[' && text[kColorTagLength - 1] == ']') {
    if (const auto color = Color::FromHex(text.substr(1, kColorTagLength - 2))) {
      return {Token::Kind::ColorStart, text.substr(0, kColorTagLength), 0, *color};
    }
  }
  if (static_cast<uint8_t>(text[0]) < 0x80) return {Token::Kind::Character, text.substr(0, 1), char32_t(text[0])};

  size_t length = 1;
  while (length < text.size() && IsContinuation(text[length])) ++length;
  const std::string_view bytes = text.substr(0, length);
  return {Token::Kind::Character, bytes, ToCodePoints(bytes)[0]};
}

std::vector<Token> Tokenize(std::string_view text, const TextLayout& layout) {
  Font& font = *layout.font;
  std::vector<Token> tokens;
  tokens.reserve(text.size());
  const Glyph* previous = nullptr;
  while (!text.empty()) {
    Token& token = tokens.emplace_back(ReadToken(text, layout.markup));
    text.remove_prefix(token.source.size());
    if (!token.IsCharacter()) continue;

    token.glyph = &font.GetGlyph(token.character);
    token.advance = token.glyph->advance * layout.size;
    // Tags leave `previous` alone, so kerning reaches across them. At size 20, with spacing 2 and
    // kerning of -0.05 em, the lead is 1. Characters without an advance get no lead, so they add
    // no width.
    if (previous && token.advance > 0) token.lead = layout.spacing.x + previous->KerningTo(*token.glyph) * layout.size;
    previous = token.glyph;
  }
  return tokens;
}

// Tags have character 0 and never match. The line break itself belongs to no paragraph, and "a\n"
// gives two, the second empty.
std::vector<Line> Paragraphs(Line tokens) {
  std::vector<Line> paragraphs;
  while (true) {
    const auto end = std::ranges::find(tokens, U'\n', &Token::character);
    paragraphs.emplace_back(tokens.begin(), end);
    if (end == tokens.end()) return paragraphs;
    tokens = Line(end + 1, tokens.end());
  }
}

// Moves along a line.
class Pen {
 public:
  // Gives the place of the token's origin.
  float Step(const Token& token) {
    // Only a character starts the line, so the first lead is dropped even after a tag. Advances of
    // 10 and 12 with a lead of 1 give origins 0 and 11 and a width of 23.
    const float origin = m_started ? m_x + token.lead : 0;
    m_x = origin + token.advance;
    m_started = m_started || token.IsCharacter();
    return origin;
  }
  float X() const { return m_x; }

 private:
  float m_x = 0;
  bool m_started = false;
};

float WidthOf(Line line) {
  Pen pen;
  for (const Token& token : line) pen.Step(token);
  return pen.X();
}

float WidestOf(const std::vector<Line>& lines) {
  float widest = 0;
  for (const Line line : lines) widest = std::max(widest, WidthOf(line));
  return std::ceil(widest);
}

// Hangul syllables are left out because Korean parts its words with spaces.
bool IsIdeographic(char32_t character) { return character >= 0x2e80 && !(character >= 0xac00 && character <= 0xd7af); }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ,.;:!?%)]}，。、；：！？）》」』】”’…～";
  constexpr std::u32string_view kNeverLast = U"([{（《「『【“‘";
  // Only the end of a run of spaces is a break, so the whole run stays on the earlier line.
  if (before == U' ') return after != U' ';
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  const bool afterHyphen = before == U'-' && !(after >= U'0' && after <= U'9');
  return afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

// How many of the tokens go on the next line. Spaces may hang over its end, and it always takes one character.
size_t CountForLine(Line tokens, float width, bool keepWords) {
  Pen pen;
  size_t lastBreak = 0;
  char32_t before = 0;
  bool hasInk = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (!token.IsCharacter()) continue;
    // No break counts before the first ink, so an indent stays with its word. `i` is the token
    // that would open the next line.
    if (keepWords && hasInk && MayBreakBetween(before, token.character)) lastBreak = i;
    pen.Step(token);
    // The first character is taken however wide, so Wrap always gets further. With characters 10
    // wide and a width of 40, "ab cd" overflows at d and goes back to index 3, leaving "ab ";
    // without keepWords it stops at 4, after c.
    if (before != 0 && !token.IsSpace() && pen.X() > width + kRoundingSlack) return lastBreak > 0 ? lastBreak : i;
    before = token.character;
    hasInk = hasInk || !token.IsSpace();
  }
  return tokens.size();
}

void AppendLine(std::string& text, Line line, bool dropLastSpaces) {
  size_t inkEnd = line.size();
  while (dropLastSpaces && inkEnd > 0 && (line[inkEnd - 1].IsSpace() || !line[inkEnd - 1].IsCharacter())) --inkEnd;
  for (size_t i = 0; i < line.size(); ++i) {
    // Tags among the dropped spaces are still copied, so the colour still changes for later lines:
    // "ab [-]" becomes "ab[-]".
    if (i < inkEnd || !line[i].IsSpace()) text += line[i].source;
  }
}

int LineLimit(const TextLayout& layout) {
  // There is one gap fewer than lines, so a gap is added to the height before dividing: at size 20
  // and gap 4, a height of 68 gives 72 / 24 = 3 lines. The lower bound keeps the divisor positive,
  // and the clamp keeps the cast in range.
  const float pitch = std::max(layout.size + layout.spacing.y, 1.0f);
  const float room = (layout.maxHeight + layout.spacing.y + kRoundingSlack) / pitch;
  const int byHeight = static_cast<int>(Clamp(room, 0, TextLayout::kUnlimited));
  return layout.maxLines > 0 ? std::min(layout.maxLines, byHeight) : byHeight;
}

Rect Grown(const Rect& rect, float by) { return Rect::FromMinMax(rect.Min() - by, rect.Max() + by); }

void PrintGlyph(const TextLayout& layout, const Glyph& glyph, Vec2 origin, Color color, Quads& quads) {
  // The same grown rectangle goes to the quad and to the atlas, so the glyph keeps its scale. The
  // room is 2 texels at the atlas's 40 an em, within the field's reach of 4.
  const Rect ems = Grown(glyph.ink, kEdgeRoom);
  const Rect place = Rect::FromMinMax(origin + ems.Min() * layout.size, origin + ems.Max() * layout.size);
  const auto shade = [&](float heightInEms) {
    if (!layout.gradient) return color;
    // Maps the line's height to 0 to 1: -0.15 em gives 0, the bottom colour, and 0.85 em gives 1,
    // the top.
    return color * Lerp(layout.gradient->bottom, layout.gradient->top, heightInEms + 1 - kBaseline);
  };
  AddQuad(quads, place, glyph.TexelsOf(ems), shade(ems.y), shade(ems.Max().y));
}

}  // namespace

WrappedText TextLayout::Wrap(std::string_view text) const {
  if (text.empty()) return {};
  const std::vector<Token> tokens = Tokenize(text, *this);
  const int limit = LineLimit(*this);

  WrappedText wrapped;
  int lineCount = 0;
  for (Line rest : Paragraphs(tokens)) {
    // The body runs at least once, so an empty paragraph still takes up a line.
    do {
      if (lineCount == limit) {
        wrapped.fits = wrapped.fits && std::ranges::none_of(rest, &Token::IsCharacter);
        break;
      }
      if (lineCount++ > 0) wrapped.text += '\n';
      // A word that the last line leaves has nowhere to go, so that line shows as much of it as it can.
      const Line line = rest.first(CountForLine(rest, lineWidth, lineCount < limit));
      rest = rest.subspan(line.size());
      AppendLine(wrapped.text, line, !rest.empty());
    } while (!rest.empty());
  }
  return wrapped;
}

size_t TextLayout::BytesForLine(std::string_view text, bool mayCut) const {
  if (text.empty()) return 0;
  const std::vector<Token> tokens = Tokenize(text, *this);
  const size_t count = CountForLine(tokens, lineWidth, true);
  if (!mayCut && !tokens[0].IsSpace() && tokens[0].advance > lineWidth + kRoundingSlack) return 0;
  if (count == tokens.size()) return text.size();
  // If no break is allowed here, a word was cut: "abc" with room for one character gives 0.
  if (!mayCut && !MayBreakBetween(tokens[count - 1].character, tokens[count].character)) return 0;
  // Sources view `text`, so the difference counts bytes, tags included.
  return tokens[count].source.data() - text.data();
}

Vec2 TextLayout::Measure(std::string_view text) const {
  if (text.empty()) return {0, 0};
  const std::vector<Token> tokens = Tokenize(text, *this);
  const std::vector<Line> lines = Paragraphs(tokens);
  return {WidestOf(lines), std::ceil(lines.size() * (size + spacing.y) - spacing.y)};
}

void TextLayout::Print(std::string_view text, Quads& quads) const {
  if (text.empty() || size <= 0) return;
  // The atlas origins are read below, so the glyphs need their places first.
  font->Request(text);
  const std::vector<Token> tokens = Tokenize(text, *this);
  const std::vector<Line> lines = Paragraphs(tokens);
  const float width = lineWidth < kUnlimited ? lineWidth : WidestOf(lines);

  // A stack whose first entry, the tint, is never popped, so a stray "[-]" changes nothing. It
  // lasts across lines.
  std::vector<Color> colors{tint};
  float baseline = -std::round(size * kBaseline);
  for (const Line line : lines) {
    // The alignment's value counts halves: with 40 to spare, a line starts at 0, 20 or 40.
    const float left = (width - WidthOf(line)) * static_cast<int>(alignment) / 2;
    Pen pen;
    for (const Token& token : line) {
      if (token.kind == Token::Kind::ColorStart) {
        colors.push_back(token.color.WithAlpha(tint.a));
      } else if (token.kind == Token::Kind::ColorEnd) {
        if (colors.size() > 1) colors.pop_back();
      } else {
        const Vec2 origin{left + pen.Step(token), baseline};
        if (token.glyph->atlasOrigin) PrintGlyph(*this, *token.glyph, origin, colors.back(), quads);
      }
    }
    baseline -= size + spacing.y;
  }
}

size_t TextLayout::OffsetToFit(std::string_view text) const {
  const std::vector<Token> tokens = Tokenize(text, *this);
  size_t offset = text.size();
  float width = 0;
  for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
    width += token->advance;
    if (width > lineWidth + kRoundingSlack) break;
    // Added after the test, because the first character shown does not use its lead: with advances
    // of 10 and leads of 1, a width of 21 holds two characters.
    width += token->lead;
    offset -= token->source.size();
  }
  return offset;
}

}  // namespace kelm
