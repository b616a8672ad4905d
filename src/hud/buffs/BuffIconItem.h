// A buff's icon in the player's panel, with the label of its stacks.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class BuffIconItem : public Component {
 public:
  Ref<sp2dUILabel> LNum;
};

}  // namespace kelm
