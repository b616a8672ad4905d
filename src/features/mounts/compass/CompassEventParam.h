// What the event Compass says has changed.
#pragma once

namespace kelm {

enum class CompassEventType {
  CostItemUpdate = 0,
  CompassItemUnlock = 1,
  CompassItemRelocate = 2,
  OnSelectItem = 3,
  ActiveEffect = 4,
  UseEffect = 5,
};

struct CompassEventParam {
  CompassEventType type{};
};

}  // namespace kelm
