// The main player's automatic route to a target on any map.
#pragma once

#include "base/Math.h"
#include "base/Object.h"

namespace kelm {

enum class enumMapFindCrossType {
  None,
  Tele,
  MapPoint,
  NPC,
  NPCpos,
  Monster,
  MonsterTask,
  MonsterWay,
  ActorID,
  Escort,
  Collect
};

// Who starts a route.
enum class enumCallModule { None, Escort };

class MapFindCross : public Object {
 public:
  static MapFindCross& Inst();

  bool Start(int mapId, Vec3 point, enumMapFindCrossType type, int targetId, float removeStep, bool isDontFind,
             enumCallModule module, int fly);
  bool StartMapBorn(int mapId, int fly, int checkduplicateMsgid);
  bool StartMonster(int monsterId, enumMapFindCrossType type, int fly, int checkduplicateMsgid);
  bool StartNpc(int npcId, int fly, int checkduplicateMsgid);

  void InitMapData();
  bool StartMap(int mapId, Vec3 point, enumCallModule module);
};

}  // namespace kelm
