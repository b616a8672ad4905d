// Cleans what the player types, by the two lists of forbidden words.
#pragma once

#include <string>
#include <string_view>

namespace kelm::Utility {

bool ContainRestrict(std::string_view text);
// A word of either list.
bool IsForbiddenName(std::string_view name);
// Whether the name is plain text (base/Text.h) that the cleaning for names would keep as it is. The client's name rule
// and the sandbox's both go by it.
bool IsCleanName(std::string_view name);

// Drops the characters of escapes, and masks Thai letters and CJK ideographs with "*". With `shieldChinese`, which is
// for names, it also drops full stops, slashes, square brackets, blanks and the words that no name may hold.
std::string InputStringSpecial(std::string_view text, bool shieldChinese);

// The same, and then every forbidden word becomes "***".
std::string InputStringRestrict(std::string_view text, bool shieldChinese);

}  // namespace kelm::Utility
