// The developer's tuning of the automatic activation of tasks: while one is present, its two values are those of the
// automatic run, so that a developer can switch the run off or slow it down. The game master's console adds it.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class GameDebug : public Component {
 public:
  // The one in play, made on first use; it outlives scene changes.
  static Ref<GameDebug> Attach();

  bool autoTask = true;
  float autoTime = 1;  // seconds

 private:
  void OnCreated() override;
  void Update() override;
};

}  // namespace kelm
