// The mini chat's channel strip, which slides down and back when the main screen scrolls its buttons.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class MiniChatChannel : public Component {
 public:
  void Move(const Any& shown);

  int MoveDistance = 140;
  float MoveDuation = 0.5f;

 private:
  void OnShown() override;
};

}  // namespace kelm
