// Says whether the weapon trail on its node may show.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class EffectControl : public Component {
 public:
  // The switch of all weapon trails.
  static inline bool opened = true;

  // A trail that nobody has ruled on follows the common switch alone.
  static bool isOpen(const Ref<Node>& node);
  // Does nothing unless the node has a trail of that class.
  template <class Trail>
  static void setOpen(const Ref<Node>& node, bool open) {
    if (node->GetComponent<Trail>()) node->GetOrAddComponent<EffectControl>()->bOpen = open;
  }

  bool bOpen = false;
};

}  // namespace kelm
