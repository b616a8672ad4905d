// Reads the markup of a rich text into pieces that each have one look. Other players write some of it, so any text
// will do: a tag whose argument is short or not hexadecimal, and a link with no parameter, show as plain text.
//
//   /n            a new line                  /ig994  /an001     an emoji image, an emoji animation
//   [rrggbb] [-]  a colour, as /scrrggbb /scq /cl2 /cle          a colour of the ShareObj
//   /bd1 /bde     a UILabelFontStyle          /ft3 /fte          a FontType
//   /ul /ule      a link                      /ev1,data/eve      the next link's parameter
//   |sprit        a slash; any other slash, and any line break, disappears
//   |sqbr |sqbc   an opening and a closing square bracket, which start and end no colour
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/List.h"
#include "ui/widgets/richtext/RichTextConfig.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

struct RichStyle {
  Color color;
  FontType fontType = FontType::common;
  UILabelFontStyle fontStyle = UILabelFontStyle::Normal;
};

struct RichLink {
  int index = 0;
  std::string param;
};

struct RIWidget {
  enum class Type { Text, Img, Ani, NewLine };

  Type type = Type::Text;
  std::string text;  // or the emoji's id
  RichStyle style;
  std::optional<RichLink> link;
};

List<RIWidget> ReadRichMarkup(std::string_view markup, const RichStyle& base, const List<Color>& indexedColors);

// What a player typed, written so that it reads as typed: its slashes and brackets start no tag.
std::string EscapeRichMarkup(std::string_view typed);

// Turns a label's colour tags into those of a rich text.
std::string ChangeColorToRichTextSign(std::string_view text);

}  // namespace kelm
