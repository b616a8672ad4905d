// The one rule for what a name may hold, which every name that a player gives keeps: an account's, a hero's, a
// guild's. A field of a name never changes what was typed; it refuses the name and says why.
#pragma once

#include <string_view>

namespace kelm::UIUtility {

// No blank, none of . \ / [ ] #, no letter that the names' cleaning masks, no control character, and nothing that
// the interface's font draws as a box, so that the name reads as it was typed and can be typed again.
bool IsWritableName(std::string_view name);

}  // namespace kelm::UIUtility
