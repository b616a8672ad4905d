// The main player's automatic route, as the maps draw it: dots on the minimap's layer, and sampled points for the big
// map. The player's movement feeds it whenever the route enters a new segment.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/pools/ObjectPool.h"

namespace kelm {

class MoveByMap;
class Node;
class sp2dMinimapActor;

class MapPoint : public ISingleton<MapPoint>, public IModule {
 public:
  // Nothing for a movement of another kind, or when the player stops.
  void SetPointsInfo(const Ref<MoveByMap>& walk);
  void SetPoints(const List<Vec3>& points);
  void ClearPoints();
  // Every 15 units (at a map's scale) from the destination back towards the player; empty without a route.
  List<Vec3> GetPoints();
  // How far apart the dots are, against a map of 512.
  float fScale() const;
  // The holder of the minimap's dots, made again if a scene took it.
  Ref<Node> miniRoot();
  // Redraws the dots at most every half second of real time.
  void Update() override;
  void SetMiniPath();

  bool showpath = false;

 private:
  double tlast = 0;
  Ref<MoveByMap> PointsInfo;
  List<Vec3> lists;
  Ref<Node> _miniroot;
  ObjectPool<sp2dMinimapActor> minipool;
  List<Ptr<sp2dMinimapActor>> showingPath;
};

}  // namespace kelm
