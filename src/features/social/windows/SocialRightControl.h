// The side panel of the social window that holds the chat input extension.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class SocialRightControl : public Component {
 public:
  void ShowChat();
  void ShowMail();

 private:
  Ref<Node> chatExtend;
};

}  // namespace kelm
