// Colours: as floats for arithmetic, as bytes for vertices and pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelm {

// Opaque white unless told otherwise. Channels are not clamped here, so sums and products may
// leave 0 to 1 until a conversion to bytes.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Takes 0xrrggbb: 0xff8000 gives 255, 128, 0. Bits above the low 24 are masked off and alpha is
  // 1.
  static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

  // Reads "rrggbb" or "rrggbbaa", with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view text);
  // Alpha is lost, so reading the text back gives an opaque colour.
  std::string ToHex() const;  // "rrggbb"

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha takes part in the arithmetic too: the sum of two opaque colours has alpha 2.
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  // Compares the floats exactly, so colours that round to the same bytes may still differ.
  bool operator==(const Color&) const = default;
};

struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
  Color32(Color color);  // clamps and rounds

  // Implicit, as is the way back, so either type can be passed for the other.
  constexpr operator Color() const { return Color::FromBytes(r, g, b, a); }
  bool operator==(const Color32&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// `t` is clamped, so the result never runs past either end; alpha is blended as well.
Color Lerp(Color from, Color to, float t);

}  // namespace kelm
