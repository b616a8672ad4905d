// Measures what a subtree draws. The answer is right at once after any change, and needs no screen.
#pragma once

#include <functional>

#include "base/Geometry.h"
#include "engine/scene/Node.h"

namespace kelm {

// The box around the sprites, texts and meshes of `node` and everything below it, in the space of `space`. With none of
// them it is the empty box at the origin. A node counts as active by its own flag, so a hidden window can be measured.
// `skipChild` leaves out a descendant with all that is below it.
Bounds SubtreeBounds(const Node& node, const Node& space, Inactive inactive = Inactive::Skip,
                     const std::function<bool(const Node&)>& skipChild = {});

// In the node's own space.
Bounds SubtreeBounds(const Node& node, Inactive inactive = Inactive::Skip);

}  // namespace kelm
