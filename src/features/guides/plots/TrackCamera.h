// Turns its node as the scene camera is turned, so that a bubble always faces the viewer.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class TrackCamera : public Component {
 private:
  void Update() override;
};

}  // namespace kelm
