// Builds the tree that a template's XML describes (see Template.h).
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace kelm {

// The result is a root of the inert scene. A malformed template throws, and leaves nothing behind.
// With `root`, which must be such a root, the template adds to that tree instead of starting a new one.
Ref<Node> ReadTemplate(std::string_view xml, const std::string& fileName, const Ref<Node>& root = nullptr);

}  // namespace kelm
