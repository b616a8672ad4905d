// What the event Compass says has changed.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

enum class CompassEventType {
  CostItemUpdate = 0,
  CompassItemUnlock = 1,
  CompassItemRelocate = 2,
  OnSelectItem = 3,
  ActiveEffect = 4,
  UseEffect = 5,
};

class CompassEventParam : public IWinParam {
 public:
  explicit CompassEventParam(CompassEventType type = {}) : type(type) {}

  CompassEventType type;
};

}  // namespace kelm
