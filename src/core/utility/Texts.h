// Utility's functions for table cells and table texts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/List.h"

namespace kelm::Utility {

// These give 0 for anything that is not a number. The decimal point is always ".".
int ToInt(std::string_view text);
float ToFloat(std::string_view text);
// "1,,2" gives 1 and 2.
List<int> SplitToInts(std::string_view text);

// Undoes the escapes of a table text: "\n" for a line break, "{{{" and "}}}" for square brackets.
std::string changeEnterString(std::string_view text);
std::string changeEnterStringEx(std::string_view text);

// Replaces each "xxx" by the next argument. With no arguments the text stays as it is; with too few, that is logged
// and the result is empty.
std::string FillPlaceholders(std::string_view text, std::span<const FormatArg> args);
std::string getContentFromString(std::string_view text, const List<std::string>& args);

template <class... Args>
std::string getContentFromString(std::string_view text, const Args&... args) {
  return FillPlaceholders(text, std::initializer_list<FormatArg>{FormatArg(args)...});
}

// The width of a text where a wide character counts as two.
int GetCharNum(std::string_view text);

}  // namespace kelm::Utility
