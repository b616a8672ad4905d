// Checks of how a window lays out what it shows.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace kelm {

class Node;

// Every label of `panel` whose text is one of `captions` ends at least 2 units before whatever is drawn to its right on
// its line. Fails the test, naming `where`, if none of them has anything beside it.
void ExpectCaptionsEndBeforeWhatFollows(const Ref<Node>& panel, const std::set<std::string>& captions,
                                        std::string_view where);

}  // namespace kelm
