// The transit areas of every map: the places from which the router offers a transfer instead of a long walk.
#pragma once

#include "base/Dict.h"
#include "world/scene/SJO.h"

namespace kelm {

class TeleArea {
 public:
  // Whether one of the map's transit areas is nearer to `stand` than the target is.
  static bool needTrans(int sceneid, Vec3 stand, Vec3 target);

 private:
  static void Gather();

  static inline Dict<int, List<Ptr<PlacedArea>>> teles;
};

}  // namespace kelm
