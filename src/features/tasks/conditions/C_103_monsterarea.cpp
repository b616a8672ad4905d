// Monsters of an area that the player fights where he stands: tracking leads him into the area, and to the monsters
// only while the dungeon's tracker fights by itself.
#include "config/quests/TaskComplex.h"
#include "features/tasks/conditions/C_101_monster.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/tracker/MainTrackDuplicate.h"
#include "world/actors/GameData.h"

namespace kelm {

class C_103_monsterarea : public C_102_monsterarea {
 public:
  void Dotracker(TaskComplex& tc) override;
};

TASK_CONDITION(C_103_monsterarea, 103);

void C_103_monsterarea::Dotracker(TaskComplex& tc) {
  MoveUpdate(tc);
  StopAutoFight();
  if (tc.param1_3 != 0 && !GameData::isInArea(tc.param1_3)) return RouteToArea(tc);
  if (MainTrackDuplicate::Inst().isAutoFight && MonsterPresent(tc.id_1)) RouteToMonster(tc);
}

}  // namespace kelm
