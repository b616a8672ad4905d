// Cleans what the player types, by the two lists of forbidden words.
#pragma once

#include <string>
#include <string_view>

namespace kelm::Utility {

bool ContainRestrict(std::string_view text);

// Drops the characters of markup and paths, and masks Thai letters and CJK ideographs with "*". With `shieldChinese`,
// which is for names, it also drops blanks and the words that no name may hold.
std::string InputStringSpecial(std::string_view text, bool shieldChinese);

// The same, and then every forbidden word becomes "***".
std::string InputStringRestrict(std::string_view text, bool shieldChinese);

}  // namespace kelm::Utility
