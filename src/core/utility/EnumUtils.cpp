/*
 * Keeps one list of names indexed by value and searches it in both directions.
 */
#include "core/utility/EnumUtils.h"

#include "base/Text.h"

namespace kelm {

int EnumUtils::getEnum(std::string_view name, std::string_view fallback) const {
  // Values without a constant hold empty strings, so looking up an empty name would find the first
  // such gap instead of failing.
  const int value = name.empty() ? -1 : m_names.IndexOf(name);
  return value >= 0 || fallback.empty() ? value : m_names.IndexOf(fallback);
}

std::string EnumUtils::getStr(int value) const { return m_names.GetOr(value); }

void EnumUtils::Fill(int count, std::span<const EnumConstant> constants, const std::function<bool(int)>& wanted) {
  if (!m_names.IsEmpty()) return;
  m_names.Resize(count);
  for (const auto& [value, name] : constants) {
    if (m_names.HasIndex(value) && wanted(value)) m_names[value] = ToLower(name);
  }
}

}  // namespace kelm
