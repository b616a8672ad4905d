/*
 * Converts colours between floats, hexadecimal text and bytes, with one clamping and rounding
 * helper for every step from float to byte.
 */
#include "base/Color.h"

#include <fmt/core.h>

#include <charconv>

#include "base/Math.h"

namespace kelm {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hexadecimal digit, so "12x456" ends early and
  // is refused.
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  // With eight digits alpha is the low byte: "ff000080" gives red with alpha 128 / 255.
  return text.size() == 6 ? FromRgb(value) : FromRgb(value >> 8).WithAlpha((value & 0xff) / 255.0f);
}

std::string Color::ToHex() const { return fmt::format("{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b)); }

Color32::Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }

}  // namespace kelm
