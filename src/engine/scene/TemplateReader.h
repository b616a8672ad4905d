// Builds the tree that a template's XML describes (see Template.h).
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace kelm {

// The result is a root of the inert scene. A malformed template throws, and leaves nothing behind.
Ref<Node> ReadTemplate(std::string_view xml, const std::string& fileName);

}  // namespace kelm
