// The guild combat's marks on the big map.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class GuildCombatSign : public Component {
 public:
  void Init();
};

}  // namespace kelm
