// The game's mouse cursor.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class MouseIcon : public Component {
 public:
  static void show();
};

}  // namespace kelm
