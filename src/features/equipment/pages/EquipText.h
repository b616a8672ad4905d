// The texts of the equipment pages' own table.
#pragma once

#include <string>

namespace kelm::EquipText {

// The text of row `id`, or the empty text where the table has no such row.
std::string UiText(int id);

}  // namespace kelm::EquipText
