// The main player's route on the minimap.
#pragma once

#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class MoveByMap;

class MapPoint : public ISingleton<MapPoint> {
 public:
  // Nothing clears the route.
  void SetPointsInfo(const Ref<MoveByMap>& walk);
};

}  // namespace kelm
