/*
 * Resolves colour text against a fixed palette, falling back to hexadecimal, and loads the theme's
 * sprites and font from their set paths.
 */
#include "engine/toolkit/Theme.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/scene/Asset.h"
#include "engine/toolkit/sprites/SpriteCollection.h"
#include "engine/toolkit/text/Font.h"

namespace kelm::Theme {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

// Searched from the front, so of two entries with one name only the first would be found.
constexpr NamedColor kPalette[] = {
    // Surfaces, from the darkest.
    {"ink", 0x0d131c},
    {"night", 0x161f2d},
    {"surface", 0x1e2a3b},
    {"raised", 0x29384d},
    {"line", 0x3f536d},
    // Text.
    {"text", 0xe9eef5},
    {"muted", 0x96a6bb},
    // Grounds that carry light text.
    {"steel", 0x435a78},
    {"accent", 0x27867f},
    {"amber", 0xa87626},
    {"brick", 0xa8483e},
    // Signals, bright enough to be text themselves.
    {"teal", 0x4cc2b6},
    {"gold", 0xe8bf66},
    {"red", 0xe66a5c},
    {"orange", 0xec9650},
    {"green", 0x6cc47a},
    {"blue", 0x5da2ee},
    {"purple", 0xae88ec},
    {"pink", 0xec88b4},
    {"silver", 0xc3ceda},
    {"bronze", 0xcc8f5e},
    {"white", 0xffffff},
    {"black", 0x000000},
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  const size_t slash = text.find('/');
  // Without a slash the count is `npos`, which takes the whole text.
  const std::string_view name = text.substr(0, slash);
  const auto* named = std::ranges::find(kPalette, name, &NamedColor::name);
  // The palette goes first, and its names must match exactly, case included; whatever is not found
  // there is read as hexadecimal.
  const auto color = named != std::end(kPalette) ? Color::FromRgb(named->rgb) : Color::FromHex(name);
  if (!color || slash == text.npos) return color;

  const auto opacity = ParseFloat(text.substr(slash + 1));
  // An unreadable opacity rejects the whole text, even when the colour before it was good.
  if (!opacity) return std::nullopt;
  // "ink/0.6" gets alpha 0.6, and "ink/1.5" is clamped to 1.
  return color->WithAlpha(Clamp01(*opacity));
}

Ptr<SpriteCollection> Sprites() { return Assets::Load<SpriteCollection>(kSpritesPath); }

Ptr<Font> MainFont() { return Assets::Load<Font>(kMainFontPath); }

}  // namespace kelm::Theme
