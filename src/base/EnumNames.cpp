/*
 * Turns the compiler's listing of an enum into pairs of value and name, counting up from -1.
 */
#include "base/EnumNames.h"

namespace kelm::enum_detail {

// The compiler spells the values as "... [Values = <(Side)-1, Side::Left, Side::Right, (Side)2>]".
std::vector<EnumConstant> Parse(std::string_view spelling) {
  spelling.remove_prefix(spelling.find("= <") + 3);
  spelling.remove_suffix(2);
  std::vector<EnumConstant> constants;
  for (int value = -1; !spelling.empty(); ++value) {
    const std::string_view item = spelling.substr(0, spelling.find(", "));
    spelling.remove_prefix(std::min(spelling.size(), item.size() + 2));
    // "Side::Left" leaves "Left" and "(Side)2" leaves "2". A number means that value has no name:
    // it is skipped but still counted.
    const std::string_view name = item.substr(item.find_last_of(":)") + 1);
    if (name[0] != '-' && (name[0] < '0' || name[0] > '9')) constants.push_back({value, name});
  }
  return constants;
}

}  // namespace kelm::enum_detail
