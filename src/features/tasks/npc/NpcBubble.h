// The words of a speech bubble, on a background that grows with them.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class RichText;
class Sprite;

class NpcBubble : public Component {
 public:
  void SetData(const std::string& text);

  Ref<RichText> m_talkContent;
  Ref<Sprite> m_bg;
};

}  // namespace kelm
