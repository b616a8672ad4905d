// The guild totem window.
#pragma once

#include "base/Ref.h"

namespace kelm {

class Node;

class UIGuildTotem {
 public:
  // Opens the window under that node.
  static void Open(const Ref<Node>& parent);
};

}  // namespace kelm
