// The teleporters of the current map.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class SceneTeleport;
struct SceneJsonItem;

class SceneTeleMgr : public ISingleton<SceneTeleMgr> {
 public:
  // Replaces the teleporters by the map's, and starts its placed sounds.
  void InitScene(const Ptr<SceneJsonItem>& json);
  void Update();
  // After each of the player's steps. True if a teleporter is taking the player away.
  bool CheckTransMap(Vec3 v);

  List<Ptr<SceneTeleport>> m_teles;

 private:
  int teleId = 0;  // Where the last one that fired leads.
  double teleTime = 0;
};

}  // namespace kelm
