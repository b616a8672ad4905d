// The look that templates get unless they ask for another: named colours, the sprite collection and the font.
#pragma once

#include <optional>
#include <string_view>

#include "base/Color.h"
#include "base/Ptr.h"

namespace kelm {

class Font;
class SpriteCollection;

namespace Theme {

inline constexpr std::string_view kSpritesPath = "UI/Theme/Sprites";
inline constexpr std::string_view kMainFontPath = "UI/Theme/Main";

// A name of the palette ("gold") or hexadecimal digits, either with an optional opacity ("ink/0.6").
std::optional<Color> ParseColor(std::string_view text);

Ptr<SpriteCollection> Sprites();
Ptr<Font> MainFont();

}  // namespace Theme
}  // namespace kelm
