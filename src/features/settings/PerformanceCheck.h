// Watches the frame rate on the scene camera, and asks the low-frame tip to open after six seconds of slow frames in
// sight of the map: none count under the loading screen.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PerformanceCheck : public Component {
 public:
  // A frame of 1/18 s or longer is slow.
  static constexpr float fpsMin = 18;
  static constexpr float TriggerTimeLen = 6;

  // Counts one frame of that many seconds.
  void Measure(float dt);

 private:
  void Update() override;

  float mTriggerTime = 0;
};

}  // namespace kelm
