// The base of a window's entrance and exit. The entrance starts whenever the component is shown.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UIAnimation : public Component {
 public:
  // Starts the exit.
  virtual void OnClose();

  float time = 0.3f;
  bool IsRunning = false;
  Delegate<void()> OnEnterFinish;
  Delegate<void()> OnExitFinish;
};

}  // namespace kelm
