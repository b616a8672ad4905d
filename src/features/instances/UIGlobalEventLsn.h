// Answers invitations and other events that need no open window. It lives below the Game.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UIGlobalEventLsn : public Component {
 public:
  static inline bool uiSceneShow = true;  // The last value of UI_Scene.

 private:
  void OnStarted() override;
};

}  // namespace kelm
