// One travel mark of the compass: a place on a map that the compass can take the player back to.
#pragma once

#include <string>

#include "base/Math.h"
#include "core/collections/BaseLibrary.h"

namespace kelm {

class CompassItemData : public Object {
 public:
  static constexpr int kFixedIndex = 11;
  static constexpr int kRebornIndex = 100;

  // The fixed mark of the constant position table; the caller gives it its index.
  static Ptr<CompassItemData> Template();

  bool IsFixed() const { return index == kFixedIndex; }
  bool IsReborn() const { return index == kRebornIndex; }
  bool HasRecord() const { return mapID != 0; }
  // Empty while nothing is recorded.
  std::string MapName() const;

  int index = 0;  // 1 to 10 for the player's own marks
  int mapID = 0;
  Vec3 mapPosition{0};
  bool isLocked = false;
};

class CompassDataLibrary : public BaseLibrary<CompassItemData> {
 public:
  // The first mark of that index, or nothing.
  Ptr<CompassItemData> GetItemByID(int id) const;
};

}  // namespace kelm
