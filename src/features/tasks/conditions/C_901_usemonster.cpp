// A monster that the player has to deal with; the server counts, the tracker leads to it.
#include "config/quests/TaskComplex.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

class C_901_usemonster : public TaskType {
 public:
  std::string uvc(const std::string& s, const TaskComplex& tc) override {
    return tc.id_1 == 0 ? s : replaceu(s, ConditionNames::Monster(tc.id_1));
  }
  void Dotracker(TaskComplex& tc) override {
    if (tc.id_1 != 0)
      MapFindCross::Inst().StartMonster(tc.id_1, enumMapFindCrossType::MonsterTask, tc.fly(), mapDuplicateMsgid);
  }
  bool relationID(const TaskComplex& tc, int sceneConfigId) override { return sceneConfigId == tc.id_1; }
  std::string mapName(const TaskComplex& tc) override { return _mapbymonster(tc.id_1); }
};

TASK_CONDITION(C_901_usemonster, 901);

}  // namespace kelm
