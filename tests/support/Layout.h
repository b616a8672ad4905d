// Checks of how a window lays out what it shows.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace kelm {

class Node;

// Every label of `panel` whose text is one of `captions` ends at least 2 units before whatever is drawn to its right on
// its line. Fails the test, naming `where`, if none of them has anything beside it.
void ExpectCaptionsEndBeforeWhatFollows(const Ref<Node>& panel, const std::set<std::string>& captions,
                                        std::string_view where);

// What is drawn of a part in interface units: the box around its shown graphics, its soft shadow aside.
Rect Drawn(const Node& part);
// Whether a graphic drawn of one part lies over one of the other's, their soft shadows aside.
bool LiesOver(const Node& one, const Node& other);

}  // namespace kelm
