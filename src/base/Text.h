// Text helpers. Text is UTF-8; nothing here depends on the locale. Broken UTF-8 reads as U+FFFD.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

bool IsValidUtf8(std::string_view text);
std::string RepairUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(char32_t codePoint);
// Valid UTF-8 that holds no control character, no mark of writing direction, no other character that is drawn as
// nothing and no replacement character, so that what shows is all that there is. Names keep to it.
bool IsPlainText(std::string_view text);

// The length that the game's rules go by: a name's limit, a wire field's.
int Utf16Length(std::string_view text);
// At most `count` UTF-16 units from `start` on. A character that either end would cut in half is left out.
std::string Utf16Substring(std::string_view text, int start, int count = INT32_MAX);
std::string Utf16Cut(std::string_view text, int maxLength);

// White space is Unicode's, so the ideographic space of an input method counts.
bool IsWhiteSpace(char32_t codePoint);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// These take the ASCII characters to strip instead.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

// With `Keep`, n separators give n + 1 pieces: the empty text gives one empty piece.
enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> SplitAny(std::string_view text, std::string_view asciiSeparators,
                                  EmptyPieces empty = EmptyPieces::Keep);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
  std::string joined;
  std::string_view gap;
  for (const auto& text : texts) {
    joined += gap;
    joined += text;
    gap = separator;
  }
  return joined;
}

bool Contains(std::string_view text, std::string_view part);
// An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

// Case covers ASCII, Latin-1, Greek, Cyrillic and the full-width letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be the number, apart from white space around it and a sign, and it must fit the type.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<uint32_t> ParseUInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);
std::optional<uint32_t> ParseHex(std::string_view text);
// The decimal point is "."; an exponent is allowed; the result is finite.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace kelm
