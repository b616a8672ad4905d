// Makes a child of a CameraPathPlayer's node a control point: the path runs through the child's place and rotation.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class PathMarker : public Component {
 public:
  std::string event;  // raised when the point is passed, unless empty
};

}  // namespace kelm
