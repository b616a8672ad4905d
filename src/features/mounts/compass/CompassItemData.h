// One travel record of the compass: a place on a map that the compass can take the player back to.
#pragma once

#include "base/Math.h"
#include "core/collections/BaseLibrary.h"

namespace kelm {

class CompassItemData : public Object {
 public:
  static constexpr int kFixedIndex = 11;
  static constexpr int kRebornIndex = 100;

  bool IsFixed() const { return index == kFixedIndex; }
  bool IsReborn() const { return index == kRebornIndex; }

  int index = 0;  // 1 to 10 for the player's own records
  int mapID = 0;
  Vec3 mapPosition{0};
  bool isLocked = false;
};

class CompassDataLibrary : public BaseLibrary<CompassItemData> {};

}  // namespace kelm
