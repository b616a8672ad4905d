/*
 * Writes numbers, text and custom values into composite patterns. FormatList copies the literal
 * text and hands each braced item to FillItem, which picks the argument, has it write itself in
 * the item's style and pads the result. A styled number is first spelled out in plain decimal
 * digits; its style becomes a Layout, and Styled rounds, pads and groups the digits by that.
 * Working on text rather than on binary values makes integers and floats share one path. Malformed
 * input ends in Refuse, which throws.
 */
#include "base/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "base/Text.h"

namespace kelm {
namespace {

// Used when a style gives no count, so "N" means "N2".
constexpr int kDefaultDecimals = 2;
// Applies to both directions, and keeps a mistyped width from asking for a huge string.
constexpr int kMaxWidth = 1000;
constexpr size_t kGroupSize = 3;
constexpr size_t kNone = std::string_view::npos;

[[noreturn]] void Refuse(std::string_view pattern) {
  throw std::invalid_argument(fmt::format("Bad format \"{}\"", pattern));
}

// A number as its decimal digits, so that rounding goes by what a reader sees: 2.675 gives 2.68.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;

  // Expects fixed notation with no exponent: "-12.5" becomes negative, "12" and "5". With no
  // point, the whole text is the whole part.
  explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
    text.remove_prefix(negative ? 1 : 0);
    const size_t point = text.find('.');
    whole = text.substr(0, point);
    if (point != kNone) fraction = text.substr(point + 1);
  }

  // Moves the point two digits to the right: "0" and "125" become "012" and "500". The leading
  // zero this can leave is removed by Round, so Round must come after.
  void MultiplyByHundred() {
    fraction += "00";
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
  }

  void Round(size_t decimals) {
    bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    // The extra zero in front takes the last carry, so the loop cannot run off the start: 9.99 to
    // one decimal goes from "099" to "100", which splits into "10" and "0".
    std::string digits = "0" + whole + fraction;
    for (size_t i = digits.size() - 1; carry; --i) {
      carry = digits[i] == '9';
      digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
    }
    // A value below one leaves the whole part empty here; the layout's minWhole decides whether a
    // "0" is written.
    whole = TrimStart(digits.substr(0, digits.size() - decimals), "0");
    fraction = digits.substr(digits.size() - decimals);
    // What rounds to nothing loses its sign: -0.004 to two decimals gives "0.00".
    if (digits.find_first_not_of('0') == kNone) negative = false;
  }
};

// What a style asks for, whether it was a letter or a picture. The prefix and suffix may point
// into the style's text, so a Layout must not outlive it.
struct Layout {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  bool percent = false;
  std::string_view prefix = {};
  std::string_view suffix = {};
};

// The part from the first to the last digit place is the number; what stands around it is copied
// as it is. "#,0.0" gives one whole digit at least, exactly one decimal, and grouping.
Layout ReadPicture(std::string_view picture) {
  const size_t first = picture.find_first_of("0#.");
  const size_t last = picture.find_last_of("0#");
  if (last == kNone) Refuse(picture);
  const std::string_view digits = picture.substr(first, last - first + 1);
  const std::string_view whole = digits.substr(0, digits.find('.'));
  // With no point this starts at the end and gives an empty part; starting past the end would
  // throw.
  const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
  return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
          .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
          .maxDecimals = static_cast<int>(fraction.size()),
          .grouped = Contains(whole, ","),
          .percent = Contains(picture, "%"),
          .prefix = picture.substr(0, first),
          .suffix = picture.substr(last + 1)};
}

// The letter of a style such as "N0", in upper case; 0 for a picture.
char StyleLetter(std::string_view style) {
  // A letter may have two digits at most after it; anything longer is read as a picture.
  if (style.empty() || style.size() > 3 || style.find_first_not_of("0123456789", 1) != kNone) return 0;
  const char letter = static_cast<char>(style[0] & ~0x20);
  return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

// The style must not be empty, or substr would throw. Callers test that first.
int StyleDigits(std::string_view style, int otherwise) { return ParseInt(style.substr(1)).value_or(otherwise); }

Layout ReadStyle(std::string_view style) {
  const int decimals = StyleDigits(style, kDefaultDecimals);
  switch (StyleLetter(style)) {
    case 0:
      return ReadPicture(style);
    case 'D':
      // At least one digit, so that zero under "D0" is still written.
      return {.minWhole = std::max(StyleDigits(style, 1), 1)};
    case 'F':
      return {.minDecimals = decimals, .maxDecimals = decimals};
    case 'N':
      return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
    case 'P':
      return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true, .percent = true, .suffix = "%"};
    default:
      // Floats with "X" end here too, since only integers handle that letter, before they come to
      // this function.
      Refuse(style);
  }
}

std::string Styled(std::string_view plain, std::string_view style) {
  const Layout layout = ReadStyle(style);
  Decimal number(plain);
  if (layout.percent) number.MultiplyByHundred();
  number.Round(layout.maxDecimals);

  // Padding comes before grouping, so added zeros are grouped as well: 12 under "0,000" gives
  // "0,012".
  std::string digits = PadLeft(number.whole, layout.minWhole, '0');
  // Goes from the right, so an inserted comma never shifts the places still to come: "1234567"
  // becomes "1234,567", then "1,234,567".
  for (size_t end = digits.size(); layout.grouped && end > kGroupSize; end -= kGroupSize) {
    digits.insert(end - kGroupSize, ",");
  }
  // Drops the optional zeros, then puts back the required ones: under "0.0#", 1.5 stays "1.5" and
  // 2 gives "2.0".
  const std::string fraction = PadRight(TrimEnd(number.fraction, "0"), layout.minDecimals, '0');
  if (!fraction.empty()) digits += "." + fraction;
  return fmt::format("{}{}{}{}", number.negative ? "-" : "", layout.prefix, digits, layout.suffix);
}

// Kept apart for float and double: 0.1f widened to a double would be spelled with many more digits
// than "0.1".
template <class Float>
std::string FloatText(Float value, std::string_view style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) value = 0;  // No "-0".
  char buffer[400];           // The longest double in fixed notation takes 327.
  const char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
  const std::string_view plain(buffer, end);
  return style.empty() ? std::string(plain) : Styled(plain, style);
}

// Fills in "index[,width][:style]".
std::string FillItem(std::string_view item, std::string_view pattern, std::span<const FormatArg> args) {
  const size_t colon = item.find(':');
  // The width is looked for only before the colon, so the comma of a picture such as "#,0.0" is
  // not taken for one.
  const std::string_view head = item.substr(0, colon);
  const size_t comma = head.find(',');
  const auto index = ParseUInt(head.substr(0, comma));
  const auto width = comma == kNone ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || *index >= args.size() || !width || *width > kMaxWidth || *width < -kMaxWidth) Refuse(pattern);

  std::string text = args[*index].ToText(colon == kNone ? "" : item.substr(colon + 1));
  if (*width == 0) return text;
  // A negative width puts the text on the left and the padding on the right.
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatArg::ToText(std::string_view style) const {
  if (const auto* text = std::get_if<std::string_view>(&m_value)) return std::string(*text);
  if (const auto* number = std::get_if<float>(&m_value)) return FloatText(*number, style);
  if (const auto* number = std::get_if<double>(&m_value)) return FloatText(*number, style);
  if (const auto* custom = std::get_if<Custom>(&m_value)) return custom->write(custom->object, style);

  const auto [bits, isSigned, size, name] = std::get<Integer>(m_value);
  if (style.empty() && !name.empty()) return std::string(name);
  if (StyleLetter(style) == 'X') {
    // A negative number was widened to 64 bits, so the mask cuts it back to its own size: an
    // int8_t of -1 gives "ff", not sixteen digits.
    const std::string hex = fmt::format("{:0{}x}", bits & (UINT64_MAX >> (64 - 8 * size)), StyleDigits(style, 1));
    return style[0] == 'X' ? ToUpper(hex) : hex;
  }
  std::string plain = isSigned ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
  return style.empty() ? plain : Styled(plain, style);
}

std::string ToText(const FormatArg& value, std::string_view style) { return value.ToText(style); }

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  std::string_view rest = pattern;
  while (true) {
    const size_t brace = rest.find_first_of("{}");
    text += rest.substr(0, brace);
    if (brace == kNone) return text;
    rest.remove_prefix(brace);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest[0];
      rest.remove_prefix(2);
      continue;
    }
    const size_t close = rest.find('}');
    // A closing brace on its own and an opening one that is never closed are both refused.
    if (close == 0 || close == kNone) Refuse(pattern);
    // The filled-in text is not scanned again, so braces inside an argument stay as they are.
    text += FillItem(rest.substr(1, close - 1), pattern, args);
    rest.remove_prefix(close + 1);
  }
}

}  // namespace kelm
