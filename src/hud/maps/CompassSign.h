// The compass's marks on the big map.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class CompassSign : public Component {
 public:
  void Init(int mapId);
  // After the view has moved.
  void Refresh();
};

}  // namespace kelm
