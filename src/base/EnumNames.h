// The names of an enumeration's constants, taken from the compiler.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelm {

// Constants from -1 to this limit less one are found. Specialise it for an enumeration that goes higher.
template <class E>
inline constexpr int kEnumLimit = 256;

struct EnumConstant {
  int value;
  std::string_view name;
};

namespace enum_detail {

template <auto... Values>
const char* Spell() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... Indices>
const char* SpellAll(std::integer_sequence<int, Indices...>) {
  return Spell<static_cast<E>(Indices - 1)...>();
}

std::vector<EnumConstant> Parse(std::string_view spelling);

}  // namespace enum_detail

// In order of value.
template <class E>
  requires std::is_enum_v<E>
std::span<const EnumConstant> EnumConstants() {
  static const auto constants =
      enum_detail::Parse(enum_detail::SpellAll<E>(std::make_integer_sequence<int, kEnumLimit<E> + 1>()));
  return constants;
}

// Empty for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
  for (const EnumConstant& constant : EnumConstants<E>()) {
    if (static_cast<E>(constant.value) == value) return constant.name;
  }
  return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumConstant& constant : EnumConstants<E>()) {
    if (constant.name == name) return static_cast<E>(constant.value);
  }
  return std::nullopt;
}

}  // namespace kelm
