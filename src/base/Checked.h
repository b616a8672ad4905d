// Arithmetic that is defined for every input: use it on values that come from a table or a server.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace kelm {

// Throws on a zero divisor. The one quotient that does not fit (the lowest value by -1) wraps.
template <std::integral A, std::integral B>
constexpr auto Divide(A dividend, B divisor) {
  using Result = decltype(dividend / divisor);
  if (divisor == 0) throw std::domain_error("Division by zero");
  if constexpr (std::is_signed_v<Result> && std::is_signed_v<B>) {
    if (divisor == -1) return static_cast<Result>(-static_cast<std::make_unsigned_t<Result>>(dividend));
  }
  return dividend / divisor;
}

// Throws on a zero divisor. The result has the sign of the dividend.
template <std::integral A, std::integral B>
constexpr auto Remainder(A dividend, B divisor) {
  using Result = decltype(dividend % divisor);
  if (divisor == 0) throw std::domain_error("Division by zero");
  if constexpr (std::is_signed_v<Result> && std::is_signed_v<B>) {
    if (divisor == -1) return Result{0};
  }
  return dividend % divisor;
}

// Drops the fraction. A value beyond the type gives its nearest limit, and not-a-number gives 0.
template <std::integral Integer>
constexpr Integer TruncateTo(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

// 0.5 gives 0 and 1.5 gives 2: the game's usual rounding.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }
// 0.5 gives 1 and -0.5 gives -1.
inline double RoundHalfAway(double value) { return std::round(value); }

inline int32_t TruncateToInt(double value) { return TruncateTo<int32_t>(value); }
inline uint32_t TruncateToUInt(double value) { return TruncateTo<uint32_t>(value); }
inline int32_t FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
inline int32_t RoundToInt(double value) { return TruncateToInt(RoundHalfEven(value)); }
inline int32_t RoundHalfAwayToInt(double value) { return TruncateToInt(RoundHalfAway(value)); }

}  // namespace kelm
