// Utility's functions for the formulas that tables embed in their texts.
#pragma once

#include <string>
#include <string_view>

#include "base/List.h"

namespace kelm::Utility {

// (a v² + b v + c) / factor, where a, b and c are the first three parameters.
float FormulastTypeFour(int v, const List<std::string>& param, int factor);

// With a, b and c the parameters, and by type:
//   1, 5  a + b args[0]                 2  a + b args[6] + c args[0]      3  a + b args[8]
//   4     FormulastTypeFour(args[0]) in ten-thousandths                   6  a + b args[11]
// args[0] is the skill's level and args[11] the player's. What is missing counts as 0.
float FormulasType(int type, const List<std::string>& param, const List<int>& args);

// Replaces each "<type,(a,b,c)>" by its value: a whole number, or with two decimals when "*" follows.
std::string GetSkillDescription(std::string_view text, const List<int>& args);

}  // namespace kelm::Utility
