// Helpers of the generated sources, kept out of line so that they are compiled once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "protocol/Maybe.h"

// Marks a method that a script may replace: the compiler must assume nothing about a weak function, so calls to it
// stay calls. Saying this method by method leaves the rest of the codec free to be inlined.
#define SLOT [[gnu::weak]]

namespace ProtoBuf {

struct ConstantName {
  int32_t value;
  const char* name;
};

// `names` is sorted by value. Empty for a value that is not there.
std::string_view FindConstantName(std::span<const ConstantName> names, int32_t value);

const std::string& OrEmpty(const Maybe<std::string>& text);

}  // namespace ProtoBuf
