// The points that the big map lists for a map, in the order it shows them: function NPCs, monsters, teleporters and
// areas from the placement data (each id once, whatever its kind), then the marks that a feature passed in, then
// the bosses on that map.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "hud/minimap/MapParam.h"

namespace kelm {

struct SceneJsonItem;

namespace MapPointList {

using ToPicture = Delegate<Vec3(Vec3 scenePos)>;

List<ResItemInfo> FromPlacements(const SceneJsonItem& scene, const ToPicture& toPicture);
List<ResItemInfo> Passed(const List<CurPoint>& points, int mapId, const ToPicture& toPicture);
List<ResItemInfo> Bosses(int mapId, const ToPicture& toPicture);

}  // namespace MapPointList
}  // namespace kelm
