// Keeps bare nodes for reuse. The one that was parked last is handed out first.
#pragma once

#include <string>
#include "base/Ref.h"

namespace kelm {

class Node;

namespace GOpool {

Ref<Node> malloc(const std::string& name, const Ref<Node>& p);
void free(const Ref<Node>& t);
// Forgets the nodes that are gone; with `all`, destroys the others.
void clear(bool all);

}  // namespace GOpool

}  // namespace kelm
