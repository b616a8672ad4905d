// Counts the interface effects on show in a tree of nodes. An effect's copy is named after the root of its template.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace kelm {

int ShownEffects(const Ref<Node>& tree, std::string_view effect);

}  // namespace kelm
