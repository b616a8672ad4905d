// A small icon with a number beside it: one value reward (experience, coins and the like) in the task windows.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class IconAndText : public Component {
 public:
  // An empty icon name leaves the sprite as it is; either part may be missing from the template.
  void SetData(std::string_view icon, std::string_view text);

  Ref<Sprite> m_icon;
  Ref<sp2dUILabel> m_text;
};

}  // namespace kelm
