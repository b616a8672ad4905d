/*
 * Turns colours into label markup and back, and keeps the fixed colours for kinds of text,
 * channels and item qualities. The functions that colour a text find six digits, from a table or
 * through ToHexStyling, and leave the wrapping to Colored. Each table is a constant local to its
 * function and is built on the first call.
 */
#include "ui/widgets/utility/Colors.h"

#include "base/Checked.h"
#include "base/Dict.h"
#include "base/Format.h"
#include "base/Text.h"
#include "features/chat/ChannelType.h"

namespace kelm {
namespace {

// The values are views of string literals, which last as long as the program, so the tables own no
// text.
template <class Key>
using Codes = Dict<Key, std::string_view>;

// The digits go in without a check: "fc5858" and "12" give "[fc5858]12[-]".
std::string Colored(std::string_view digits, std::string_view text) { return Format("[{0}]{1}[-]", digits, text); }

template <class Key>
std::string ColoredOrEmpty(const Codes<Key>& codes, Key key, std::string_view text) {
  return codes.Contains(key) ? Colored(codes[key], text) : "";
}

}  // namespace

std::string UIUtility::ToHexStyling(Color color) {
  // Fractions are dropped, so 0.5 becomes 127 and prints as 7F. Components have to lie between 0
  // and 1 to take two digits each, and alpha is left out.
  return Format("{0:X2}{1:X2}{2:X2}", TruncateToInt(color.r * 255), TruncateToInt(color.g * 255),
                TruncateToInt(color.b * 255));
}

std::string UIUtility::ToSp2dStringStyling(Color color) { return "[" + ToHexStyling(color) + "]"; }

Color UIUtility::changeStringToColor(std::string_view text) {
  // What follows the sixth character is ignored, so "ff8942[-]" can be read. An opening bracket is
  // not skipped, so the result of ToSp2dStringStyling cannot be read back as it is.
  const std::optional<Color> color = Color::FromHex(text.substr(0, 6));
  if (!color) Fail("\"{}\" is not a colour", text);
  return *color;
}

Color UIUtility::GetTextColor(TextType type) {
  // Each TextType has its entry here, and a new one needs its own.
  static const Dict<TextType, Color> textColor{
      {TextType::Normal, Color::FromRgb(0xe4e3d7)},
      {TextType::Gray, Color::FromRgb(0x787878)},
      {TextType::NoCondition, kRed},
      {TextType::Condition, kGreen},
      {TextType::LittleTitle, Color::FromBytes(240, 235, 0, 188)},
      {TextType::TopTitle, Color::FromRgb(0xffff99)},
      {TextType::TitleRadio, Color::FromRgb(0xffff99)},
      {TextType::ChatSender, Color::FromRgb(0x00aae7)},
      {TextType::ChatMsg, Color::FromRgb(0x5f453a)},
      {TextType::ChatTime, Color::FromRgb(0x987c70)},
      {TextType::WhiteContent, kWhite},
      {TextType::EvaluationSS, Color::FromRgb(0xf4cf38)},
      {TextType::EvaluationS, Color::FromRgb(0xca67d0)},
      {TextType::EvaluationA, Color::FromRgb(0x507cd0)},
      {TextType::EvaluationB, kGreen},
      {TextType::EvaluationC, Color::FromRgb(0xb0b0b0)},
  };
  return textColor[type];
}

// The markup has no alpha, so LittleTitle loses its 188 here and keeps it only through
// GetTextColor.
std::string UIUtility::setTextColor(std::string_view text, TextType type) {
  return setTextColor(text, GetTextColor(type));
}

std::string UIUtility::setTextColor(std::string_view text, Color color) { return Colored(ToHexStyling(color), text); }

std::string UIUtility::HandlerFontColor(int type, std::string_view text) {
  static const Codes<int> codes{{kFontOrange, "e5aa17"}, {kFontGrey, "a4a3a3"},  {kFontBlue, "21bcfb"},
                                {kFontRed, "fc5858"},    {kFontSand, "c9bb8f"},  {kFontWhite, "ffffff"},
                                {kFontSteel, "5eadcb"},  {kFontGreen, "2ab46e"}, {kFontCream, "d0c79b"}};
  return codes.Contains(type) ? Colored(codes[type], text) : std::string(text);
}

std::string UIUtility::HandlerV3FontColor(int type, std::string_view text) {
  // These numbers are not those of FontColor: 1 is a yellow here, but kFontGrey there.
  static const Codes<int> codes{{1, "e5d41b"}, {2, "9e9e9e"}};
  return ColoredOrEmpty(codes, type, text);
}

std::string UIUtility::HandlerTipsColor(int type, std::string_view text) {
  // Types 1 and 2 have the same digits as the item qualities 2 and 4, but the tables are separate,
  // and a change to one does not reach the other.
  static const Codes<int> codes{{1, "26c55e"}, {2, "b36cda"}, {3, "727272"}};
  return ColoredOrEmpty(codes, type, text);
}

std::string UIUtility::ChannelColor(ChannelType channel, std::string_view text) {
  static const Codes<ChannelType> codes{{ChannelType::World, "29bffd"},
                                        {ChannelType::Camp, "ea39fa"},
                                        {ChannelType::Guild, "f9661d"},
                                        {ChannelType::Team, "fe539b"},
                                        {ChannelType::Current, "e1d122"}};
  return ColoredOrEmpty(codes, channel, text);
}

std::string UIUtility::HandlerQuilityTxt(int quality) {
  static const Codes<int> codes{{1, "e1ebea"}, {2, "26c55e"}, {3, "5f9dd4"}, {4, "b36cda"},
                                {5, "ffc600"}, {6, "fc5858"}, {99, "ff8942"}};
  return std::string(codes.GetOr(quality));
}

std::string UIUtility::HandlerQuilityTxt(int quality, std::string_view text) {
  return Colored(HandlerQuilityTxt(quality), text);
}

std::string UIUtility::GetConditionNum(int dest, int orign) {
  // An equal amount is enough: 5 required and 5 held gives a green 5. The number shown is the
  // required one, not the held one.
  return HandlerFontColor(orign < dest ? kFontRed : kFontGreen, ToText(dest));
}

}  // namespace kelm
