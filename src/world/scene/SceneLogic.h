// The fixed points at which each map can be entered, and the tip that names an area as the player walks in.
#pragma once

#include "base/Dict.h"
#include "core/ISingleton.h"
#include "world/scene/SJO.h"

namespace kelm {

class SceneLogic : public ISingleton<SceneLogic> {
 public:
  // Opens the tip, if the area has one.
  void TryOpen(const Ptr<PlacedArea>& area);
  // The sprite of the tip's banner; empty if there is none.
  static std::string GetAreaCamp(const Ptr<PlacedArea>& area);
  std::string GetAreaCampNow() const;

  // Sets `v` to the map's first point of that type. All points are of type 0.
  bool getPoint(int sceneId, Vec3& v, int type = 0);

  Ptr<PlacedArea> nowArea;  // Whose tip was opened last.

 private:
  void init();

  Dict<int, Vec3> points;
  bool _isInit = false;
};

}  // namespace kelm
