// The rumours of the Chat table that other features raise by id, and how a rumour's text is filled in.
#pragma once

#include <string>

#include "base/List.h"

namespace kelm::RumorHelper {

inline constexpr int RUMOR_KILLER_APPEAR = 400109004;
inline constexpr int RUMOR_NEW_KILLER = 400109005;
inline constexpr int RUMOR_BE_KILLER = 400109006;
inline constexpr int RUMOR_KILLED_ITEM = 400109008;
inline constexpr int RUMOR_KILLER_POS = 400109009;

// Each "xxx" of `rumor` takes the next of `param`, and the table's escapes become line breaks and brackets.
std::string GetRumorString(const std::string& rumor, const List<std::string>& param);

}  // namespace kelm::RumorHelper
