// The names that the conditions put into their tracker texts; the id itself where the row is missing.
#pragma once

#include <string>

namespace kelm::ConditionNames {

std::string Item(int id);
std::string Monster(int id);
std::string Npc(int id);
std::string Collect(int id);
std::string Area(int id);
std::string Duplicate(int id);

}  // namespace kelm::ConditionNames
