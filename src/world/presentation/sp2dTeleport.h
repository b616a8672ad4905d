// A teleporter's marker on the minimap.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dTeleport : public Component {
 public:
  void SetToMapID(int mapId, bool hidden);
};

}  // namespace kelm
