// Goes with a button whose picture is chosen by name.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;

class sp2dUIIconButton : public Component {
 public:
  void SetIcon(std::string_view icon);

  Ref<Sprite> sprIcon;
};

}  // namespace kelm
