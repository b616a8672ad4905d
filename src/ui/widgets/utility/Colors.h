// UIUtility's colours, and the markup that colours a run of a label or a rich text: "[rrggbb]text[-]".
#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"

namespace kelm {

enum class ChannelType;

enum class TextType {
  Normal,
  Gray,
  NoCondition,
  Condition,
  LittleTitle,
  TopTitle,
  TitleRadio,
  ChatSender,
  ChatMsg,
  ChatTime,
  WhiteContent,
  EvaluationSS,
  EvaluationS,
  EvaluationA,
  EvaluationB,
  EvaluationC,
};

namespace UIUtility {

inline constexpr Color sociatyColor = Color::FromBytes(69, 207, 29);

// The types of HandlerFontColor.
enum FontColor {
  kFontOrange,
  kFontGrey,
  kFontBlue,
  kFontRed,
  kFontSand,
  kFontWhite,
  kFontSteel,
  kFontGreen,
  kFontCream
};

// "RRGGBB" and "[RRGGBB]". These and setTextColor take a Color32 as well.
std::string ToHexStyling(Color color);
std::string ToSp2dStringStyling(Color color);
// Reads the first six characters, and throws unless they are hexadecimal digits.
Color changeStringToColor(std::string_view text);

Color GetTextColor(TextType type);
std::string setTextColor(std::string_view text, TextType type);
std::string setTextColor(std::string_view text, Color color);

// An unknown type leaves the text plain.
std::string HandlerFontColor(int type, std::string_view text);
// For these three an unknown type gives the empty text.
std::string HandlerV3FontColor(int type, std::string_view text);
std::string HandlerTipsColor(int type, std::string_view text);
std::string ChannelColor(ChannelType channel, std::string_view text);

// An item quality's six digits, and a text in that colour.
std::string HandlerQuilityTxt(int quality);
std::string HandlerQuilityTxt(int quality, std::string_view text);

// The required amount `dest`: green if the held amount `orign` covers it, or else red.
std::string GetConditionNum(int dest, int orign);

}  // namespace UIUtility
}  // namespace kelm
