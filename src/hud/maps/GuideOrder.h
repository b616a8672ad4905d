// The order of the map window's guide entries: transfer NPCs first, then Chinese names by the initial letter of their
// pinyin, taken from the GB2312 code of their first character; anything else keeps its place.
#pragma once

#include <string>
#include <string_view>

namespace kelm {

class NavListItemData;

namespace GuideOrder {

int Compare(const NavListItemData& a, const NavListItemData& b);
// The initial letter of one character, "*" for a character beyond the table, or the text itself if it is not
// a double-byte character in GB2312.
std::string getSpell(std::string_view character);
std::string GetChineseSpell(std::string_view text);
// Whether the text begins beyond ASCII.
bool IsChinese(std::string_view text);
// The code of a text of one ASCII character; 0 for any other.
int Asc(std::string_view text);

}  // namespace GuideOrder
}  // namespace kelm
