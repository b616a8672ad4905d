// Takes the trees round a boss out of the view.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class HideTreeWhenBossShow : public Component {
 public:
  static void hide(const Ref<Node>& centre, float radius);
  static void show();
};

}  // namespace kelm
