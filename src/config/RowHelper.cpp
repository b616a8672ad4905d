/*
 * Reads one row's cells from left to right, each call using up one cell whatever it holds.
 */
#include "config/RowHelper.h"

#include "base/Text.h"
#include "core/Log.h"

namespace kelm {

std::string_view RowHelper::Read() {
  if (m_rest.empty()) return {};
  const std::string_view cell = m_rest.front();
  m_rest = m_rest.subspan(1);
  return cell;
}

int RowHelper::ReadInt() {
  const std::string_view cell = Read();
  const std::optional<int> value = ParseInt(cell);
  // An empty cell counts as a plain 0, so only text that fails to parse is logged.
  if (!value && !cell.empty()) Log::Warning("Not a whole number: \"{0}\"", cell);
  return value.value_or(0);
}

bool RowHelper::ReadBool() {
  const std::string_view cell = Read();
  return cell == "1" || EqualsIgnoreCase(cell, "true");
}

}  // namespace kelm
