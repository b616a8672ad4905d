// Turns values into text, alone or inside a composite pattern, the same way under every locale:
//
//   Format("{0} has {1:N0} coins", name, 12345)   "Ada has 12,345 coins"
//   Format("{0:D2}:{1:D2}|{2,4}", 7, 5, "x")      "07:05|   x"
//   ToText(0.25f), ToText(3.14159, "F2")          "0.25", "3.14"
//
// Number styles: D (padded integer), X (hexadecimal), F (fixed), N (fixed and grouped), P (per cent), each with an
// optional digit count, and pictures such as "00", "0.##" and "#,0.0". Halves round away from zero.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/EnumNames.h"

namespace kelm {

// One argument of a format. It borrows the value, so it lives no longer than the call that it is made for.
class FormatArg {
 public:
  FormatArg(std::string_view text) : m_value(text) {}
  FormatArg(const std::string& text) : m_value(std::string_view(text)) {}
  FormatArg(const char* text) : m_value(std::string_view(text ? text : "")) {}
  FormatArg(const char& letter) : m_value(std::string_view(&letter, 1)) {}
  FormatArg(float number) : m_value(number) {}
  FormatArg(double number) : m_value(number) {}

  template <std::same_as<bool> Bool>
  FormatArg(Bool flag) : m_value(std::string_view(flag ? "True" : "False")) {}

  template <std::integral Number>
    requires(!std::same_as<Number, bool>)
  FormatArg(Number number)
      : m_value(Integer{static_cast<uint64_t>(number), std::is_signed_v<Number>, sizeof number, {}}) {}

  // A constant of an `enum class` is written by name; one with no name, or with a style such as "D", as its number.
  template <class Enum>
    requires std::is_enum_v<Enum>
  FormatArg(Enum value) : FormatArg(+static_cast<std::underlying_type_t<Enum>>(value)) {
    if constexpr (!std::is_convertible_v<Enum, int>) std::get<Integer>(m_value).name = EnumName(value);
  }

  // Any class with `ToString(style)` or `ToString()`.
  template <class T>
    requires requires(const T& value) { value.ToString(); }
  FormatArg(const T& value) : m_value(Custom{&value, &WriteCustom<T>}) {}

  std::string ToText(std::string_view style) const;

 private:
  struct Integer {
    uint64_t bits;
    bool isSigned;
    size_t size;
    std::string_view name;
  };

  struct Custom {
    const void* object;
    std::string (*write)(const void* object, std::string_view style);
  };

  template <class T>
  static std::string WriteCustom(const void* object, std::string_view style) {
    const T& value = *static_cast<const T*>(object);
    if constexpr (requires { value.ToString(style); }) {
      if (!style.empty()) return value.ToString(style);
    }
    return value.ToString();
  }

  std::variant<std::string_view, Integer, float, double, Custom> m_value;
};

// With no style, a float gives the shortest text that reads back as the same value.
std::string ToText(const FormatArg& value, std::string_view style = {});

// Throws on a malformed pattern or an index with no argument. "{{" and "}}" stand for braces.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

}  // namespace kelm
