// What stands where on each map, as the placement files say.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

struct Jmonster {
  int id = 0;
};

struct Jnpc {
  int id = 0;
};

struct SceneJsonItem {
  int mapID = 0;
  List<Ptr<Jmonster>> monster;
  List<Ptr<Jnpc>> npc;
};

class SceneJsonMgr : public ISingleton<SceneJsonMgr> {
 public:
  // A map without a file has an empty record.
  Ptr<SceneJsonItem> getScene(int mapId);
};

}  // namespace kelm
