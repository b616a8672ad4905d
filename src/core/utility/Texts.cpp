/*
 * Parses table cells and fills in table texts. The number readers turn bad input into 0 instead of
 * failing, and both forms of getContentFromString end in FillPlaceholders, which does the
 * splitting and joining.
 */
#include "core/utility/Texts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Text.h"
#include "core/Log.h"

namespace kelm {

int Utility::ToInt(std::string_view text) { return ParseInt(text).value_or(0); }

float Utility::ToFloat(std::string_view text) {
  const auto value = static_cast<float>(ParseDouble(text).value_or(0));
  // Infinity and NaN count as 0, so that they cannot spread through later calculations.
  return std::isfinite(value) ? value : 0;
}

List<int> Utility::SplitToInts(std::string_view text) {
  List<int> numbers;
  // Only empty pieces vanish; one that is not a number stays as a 0, so "1,x,2" gives 1, 0 and 2.
  for (const std::string& piece : Split(text, ',', EmptyPieces::Drop)) numbers.Add(ToInt(piece));
  return numbers;
}

std::string Utility::changeEnterString(std::string_view text) {
  // Every text cell of every table passes here, and hardly any has an escape.
  if (text.find_first_of("\\{}") == std::string_view::npos) return std::string(text);
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\n", "\n"), "{{{", "["), "}}}", "]");
}

std::string Utility::changeEnterStringEx(std::string_view text) { return changeEnterString(text); }

std::string Utility::FillPlaceholders(std::string_view text, std::span<const FormatArg> args) {
  if (args.empty()) return std::string(text);
  const std::vector<std::string> pieces = Split(text, "xxx");
  // Two placeholders cut the text into three pieces and need two arguments. Surplus arguments are
  // ignored.
  if (pieces.size() - 1 > args.size()) {
    Log::Error("getMsgContentFromId arg.length error");
    return "";
  }
  std::string filled = pieces[0];
  for (size_t i = 1; i < pieces.size(); ++i) filled += ToText(args[i - 1]) + pieces[i];
  return filled;
}

std::string Utility::getContentFromString(std::string_view text, const List<std::string>& args) {
  return FillPlaceholders(text, std::vector<FormatArg>(args.View().begin(), args.View().end()));
}

int Utility::GetCharNum(std::string_view text) {
  constexpr char16_t kLastNarrow = 128;
  const std::u16string units = ToUtf16(text);
  // A narrow and a wide character together give 3. A character outside the basic plane takes two
  // UTF-16 units, both above the limit, and so counts as 4.
  return static_cast<int>(units.size() +
                          std::ranges::count_if(units, [](char16_t unit) { return unit > kLastNarrow; }));
}

}  // namespace kelm
