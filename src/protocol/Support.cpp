/*
 * Looks up names of enumeration constants and reads optional texts, without copying either.
 */
#include "protocol/Support.h"

#include <algorithm>

namespace ProtoBuf {

std::string_view FindConstantName(std::span<const ConstantName> names, int32_t value) {
  // This finds the first value not below the wanted one: among 1 and 5, asking for 3 gives 5.
  const auto found = std::ranges::lower_bound(names, value, {}, &ConstantName::value);
  if (found == names.end() || found->value != value) return {};
  return found->name;
}

const std::string& OrEmpty(const Maybe<std::string>& text) {
  static const std::string kEmpty;
  return text.IsSet() ? text.Value() : kEmpty;
}

}  // namespace ProtoBuf
