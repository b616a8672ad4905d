// Fills in the braces of an element's definition: "{text}" is a parameter, and "{w / 2 - 8}" is worked out.
//
// There are + - * / and parentheses, and "?name" is 1 if that parameter is set, else 0.
#pragma once

#include "tools/pack/builders/templates/Markup.h"

namespace kelm::Formula {

// The attributes of `scope` are the parameters, and it is blamed for what is wrong.
std::string Fill(std::string_view text, const Markup& scope);

// "name" holds if that parameter is neither empty nor "false"; "name=value" if it has that value.
bool Holds(std::string_view condition, const Markup& scope);

}  // namespace kelm::Formula
