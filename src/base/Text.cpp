/*
 * Decodes, trims, splits, pads, recases and parses UTF-8 text. Work done by character reads
 * through Next, which turns broken bytes into U+FFFD, and rebuilt text is written through Append,
 * so results made that way are valid UTF-8. Splitting, searching, replacing and stripping a given
 * set of characters work on bytes instead and pass broken bytes through. Lengths, padding widths
 * and substring positions count UTF-16 units, not bytes or characters. The functions share no
 * state beyond constant tables.
 */
#include "base/Text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace kelm {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr std::string_view kAsciiSpace = " \t\n\v\f\r";

bool IsLeadSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrailSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
// Code points from U+10000 on take a surrogate pair in UTF-16, hence two units.
int UnitsOf(char32_t codePoint) { return codePoint >= kFirstSupplementary ? 2 : 1; }

// Reads the character at `offset` and steps past it. A broken byte is one replacement character.
char32_t Next(std::string_view text, size_t& offset) {
  // Needs an offset inside the text. Without the cast, a byte such as 0xE2 would be negative where
  // char is signed and would pass for ASCII.
  const auto first = static_cast<unsigned char>(text[offset]);
  if (first < 0x80) {
    ++offset;
    return first;
  }
  // The lead byte alone gives the length to try. A stray continuation byte also lands on 2 and
  // then fails the check below.
  const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
  const std::string_view sequence = text.substr(offset, length);
  if (!IsValidUtf8(sequence) || sequence.size() != length) {
    // One byte is skipped, not the whole length, so a good character right behind the damage
    // survives: E2 82 41 reads as U+FFFD, U+FFFD, "A".
    ++offset;
    return kReplacement;
  }
  offset += length;
  return utf8::unchecked::peek_next(sequence.begin());
}

void Append(std::string& text, char32_t codePoint) {
  // The unchecked append does not test its argument, so surrogates and values past U+10FFFF are
  // replaced first.
  const bool valid = codePoint <= kLastCodePoint && !IsLeadSurrogate(codePoint) && !IsTrailSurrogate(codePoint);
  utf8::unchecked::append(valid ? codePoint : kReplacement, std::back_inserter(text));
}

std::string_view StripStart(std::string_view text, std::string_view characters) {
  // If every character is stripped, the search gives npos, on which substr would throw; the clamp
  // makes it an empty view.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view StripEnd(std::string_view text, std::string_view characters) {
  // With nothing to keep, npos + 1 wraps round to 0 and the view comes out empty.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Strip(std::string_view text, std::string_view characters) {
  return StripEnd(StripStart(text, characters), characters);
}

// The finder sees just the rest of the text and returns a position within it, or npos at the last
// piece. "a,,b" gives "a", "", "b" with Keep and "a", "b" with Drop. A separator at the very end
// leaves one more empty piece for Keep.
template <class FindSeparator>
std::vector<std::string> SplitBy(std::string_view text, size_t separatorSize, EmptyPieces empty, FindSeparator find) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = find(text);
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + separatorSize);
  }
}

// A run of capitals whose small letters all lie the same distance higher.
struct CaseRange {
  char32_t firstUpper;
  char32_t lastUpper;
  char32_t toLower;
};

// The runs leave out U+00D7, the multiplication sign, and the unassigned U+03A2. Both forms of
// each letter take the same number of UTF-8 bytes, which EqualsIgnoreCase relies on.
constexpr CaseRange kCaseRanges[] = {{U'A', U'Z', 32},   {0xC0, 0xD6, 32},   {0xD8, 0xDE, 32},   {0x391, 0x3A1, 32},
                                     {0x3A3, 0x3AB, 32}, {0x400, 0x40F, 80}, {0x410, 0x42F, 32}, {0xFF21, 0xFF3A, 32}};

char32_t Lower(char32_t letter) {
  for (const CaseRange& range : kCaseRanges) {
    if (letter >= range.firstUpper && letter <= range.lastUpper) return letter + range.toLower;
  }
  return letter;
}

char32_t Upper(char32_t letter) {
  for (const CaseRange& range : kCaseRanges) {
    // This may wrap round for a small value, but the huge result then lies outside the range.
    // Final sigma, U+03C2, would land on the gap at U+03A2 and so stays as it is.
    const char32_t upper = letter - range.toLower;
    if (upper >= range.firstUpper && upper <= range.lastUpper) return upper;
  }
  return letter;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  mapped.reserve(text.size());
  for (size_t offset = 0; offset < text.size();) Append(mapped, map(Next(text, offset)));
  return mapped;
}

// Text that already fills the width gets no padding and is not cut: at width 3, "7" gets two fill
// characters and "1234" none.
std::string Padding(std::string_view text, int width, char fill) {
  const int length = Utf16Length(text);
  return std::string(width > length ? width - length : 0, fill);
}

// The base goes straight to from_chars, which knows no "0x" prefix: in hex, "0x1F" stops at the x
// and fails.
template <class Number, class... Base>
std::optional<Number> Parse(std::string_view text, Base... base) {
  text = Strip(text, kAsciiSpace);
  // from_chars accepts no plus sign, so one is dropped. "+-5" keeps its plus and fails instead of
  // being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  // Empty text, a value too large for the type and anything left over behind the number end here;
  // for the unsigned types, so does a minus sign.
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    // from_chars also reads "inf" and "nan" as numbers.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

namespace {

// Controls, direction marks, overrides and isolates, joiners, fillers and the other characters of no width that
// format text rather than write it, the code points that are not characters at all, and the replacement character,
// which is what broken text has become on its way.
bool IsUnseen(char32_t letter) {
  // Both ends of a range belong to it. Tab and newline fall in the first one, and the joiner of
  // compound emoji, U+200D, in the one from U+200B, so IsPlainText refuses text with any of these.
  constexpr std::pair<char32_t, char32_t> kUnseen[] = {
      {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},
      {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F},   {0x2028, 0x202E},
      {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFDD0, 0xFDEF}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
      {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0xFFFD, 0xFFFD}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  if ((letter & 0xFFFE) == 0xFFFE) return true;  // U+FFFE, U+FFFF and their likes in every plane
  return std::ranges::any_of(kUnseen,
                             [&](const auto& range) { return letter >= range.first && letter <= range.second; });
}

}  // namespace

bool IsPlainText(std::string_view text) {
  if (!IsValidUtf8(text)) return false;
  for (size_t offset = 0; offset < text.size();) {
    if (IsUnseen(Next(text, offset))) return false;
  }
  return true;
}

std::string RepairUtf8(std::string_view text) {
  // Each broken byte grows into the three bytes of U+FFFD, so a repaired text can be longer than
  // its input.
  return IsValidUtf8(text) ? std::string(text) : ToUtf8(ToCodePoints(text));
}

std::u16string ToUtf16(std::string_view text) {
  const std::string valid = RepairUtf8(text);
  std::u16string units;
  // The unchecked conversion relies on valid input, which is why the text is repaired first.
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  // A character takes at least one byte, so the byte count is room enough.
  codePoints.reserve(text.size());
  for (size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
  return codePoints;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t codePoint = units[i];
    if (IsLeadSurrogate(codePoint) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1])) {
      // Each half carries ten bits, and ++i uses up the second one: D83D DE00 gives 0x10000 +
      // 0xF400 + 0x200 = U+1F600. A lone surrogate goes on to Append and becomes U+FFFD.
      codePoint = kFirstSupplementary + ((codePoint & 0x3FF) << 10) + (units[++i] & 0x3FF);
    }
    Append(text, codePoint);
  }
  return text;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) Append(text, codePoint);
  return text;
}

std::string ToUtf8(char32_t codePoint) { return ToUtf8(std::u32string_view(&codePoint, 1)); }

int Utf16Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size();) length += UnitsOf(Next(text, offset));
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int count) {
  // Summed in 64 bits, because the default count of INT32_MAX would overflow an int for any start
  // above 0.
  const int64_t end = int64_t{start} + count;
  std::string part;
  int position = 0;
  for (size_t offset = 0; offset < text.size();) {
    const char32_t codePoint = Next(text, offset);
    // Take "a", U+1F600, "b", where the emoji fills units 1 and 2. A count of 2 from 0 stops
    // before it and gives "a"; a start of 2 falls inside it, so it is skipped and the part begins
    // with "b" at 3.
    if (position + UnitsOf(codePoint) > end) break;
    if (position >= start) Append(part, codePoint);
    position += UnitsOf(codePoint);
  }
  return part;
}

std::string Utf16Cut(std::string_view text, int maxLength) { return Utf16Substring(text, 0, maxLength); }

bool IsWhiteSpace(char32_t codePoint) {
  constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return kSpaces.find(codePoint) != std::u32string_view::npos || (codePoint >= 0x2000 && codePoint <= 0x200A);
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string_view TrimView(std::string_view text) {
  const auto visible = [](char letter) { return letter > ' ' && letter <= '~'; };
  // Visible ASCII at both ends means there is nothing to trim, and the temporary strings below are
  // spared.
  if (text.empty() || (visible(text.front()) && visible(text.back()))) return text;
  // TrimStart returns a suffix of the text, so the difference in size is what to drop. The result
  // still points into the caller's memory and lives no longer than that.
  text.remove_prefix(text.size() - TrimStart(text).size());
  return text.substr(0, TrimEnd(text).size());
}

std::string TrimStart(std::string_view text) {
  size_t start = 0;
  // Next has already moved the offset past the character under test, so start follows once that
  // character has proved to be white space.
  for (size_t offset = 0; offset < text.size() && IsWhiteSpace(Next(text, offset));) start = offset;
  return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
  size_t end = 0;
  for (size_t offset = 0; offset < text.size();) {
    // Characters are decoded from the front, so the whole text is walked and end stays just behind
    // the last one that is not white space.
    if (!IsWhiteSpace(Next(text, offset))) end = offset;
  }
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) { return std::string(Strip(text, characters)); }

std::string TrimStart(std::string_view text, std::string_view characters) {
  return std::string(StripStart(text, characters));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  return std::string(StripEnd(text, characters));
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  return SplitBy(text, 1, empty, [=](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  // An empty separator would be found at 0 each time, and the loop in SplitBy would not advance.
  return SplitBy(text, separator.size(), empty,
                 [=](std::string_view rest) { return separator.empty() ? rest.npos : rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view asciiSeparators, EmptyPieces empty) {
  // Comparing bytes works for ASCII separators, as no byte of a longer UTF-8 character is below
  // 0x80.
  return SplitBy(text, 1, empty, [=](std::string_view rest) { return rest.find_first_of(asciiSeparators); });
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Replacements are not searched again: "aaa" with "aa" turned into "b" gives "ba". An empty
  // `from` yields one piece, which is the text itself.
  return Join(Split(text, from), to);
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  const size_t found = result.find(from);
  // An empty `from` would be found at 0 and would put `to` in front of the text.
  if (!from.empty() && found != std::string::npos) result.replace(found, from.size(), to);
  return result;
}

std::string PadLeft(std::string_view text, int width, char fill) { return Padding(text, width, fill).append(text); }

std::string PadRight(std::string_view text, int width, char fill) {
  return std::string(text) + Padding(text, width, fill);
}

std::string ToLower(std::string_view text) { return MapCharacters(text, Lower); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, Upper); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<int32_t> ParseInt(std::string_view text) { return Parse<int32_t>(text); }
std::optional<uint32_t> ParseUInt(std::string_view text) { return Parse<uint32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<uint64_t> ParseUInt64(std::string_view text) { return Parse<uint64_t>(text); }
std::optional<uint32_t> ParseHex(std::string_view text) { return Parse<uint32_t>(text, 16); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  text = Strip(text, kAsciiSpace);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace kelm
