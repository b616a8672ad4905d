/*
 * Takes the MoveByMap reference and leaves the point as it was.
 */
#include "hud/minimap/MapPoint.h"

namespace kelm {

void MapPoint::SetPointsInfo(const Ref<MoveByMap>&) {}

}  // namespace kelm
