// What the treasure hunt's window is opened with.
#pragma once

#include "base/Math.h"
#include "base/Ptr.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class BagItem;

class TreasureWinParm : public IWinParam {
 public:
  int treasureID = 0;      // The area that the map leads to.
  Ptr<BagItem> gid;        // The map.
  Vec3 treasureVector{0};  // The preview camera's angles when no map is given.
};

}  // namespace kelm
