// For tests that write a piece of interface of their own.
#pragma once

#include <string>

#include "base/Ref.h"

namespace kelm {

class Node;

// Spells out a template with short elements as the packer does, and makes one copy. Needs MountSandboxAssets.
Ref<Node> InstantiateElements(const std::string& xml, const std::string& moreDefinitions = "");

}  // namespace kelm
