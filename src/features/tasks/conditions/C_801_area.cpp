// Reaching an area. The client notices the arrival and reports it with every check while the player is inside,
// until the server counts it.
#include "config/quests/TaskComplex.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/GameData.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

class C_801_area : public TaskType {
 public:
  std::string uvc(const std::string& s, const TaskComplex& tc) override {
    return tc.id_1 == 0 ? s : replaceu(s, ConditionNames::Area(tc.id_1));
  }
  void Dotracker(TaskComplex& tc) override { MapFindCross::Inst().StartArea(tc.id_1, tc.fly(), mapDuplicateMsgid); }
  // Whichever NPC the player talks to.
  bool CanChange(int, TaskComplex& tc) override { return GameData::isInArea(tc.id_1); }
  bool TryChange(int cId, TaskComplex& tc) override;
  bool MoveUpdate(TaskComplex& tc) override { return TryChange(0, tc); }
  int getFinValue(const TaskComplex&) override { return 1; }
  std::string mapName(const TaskComplex& tc) override { return _mapbyarea(tc.id_1); }
};

TASK_CONDITION(C_801_area, 801);

// The report carries the task's row in place of its dynamic id, and the area in place of an NPC; the server takes
// either id.
bool C_801_area::TryChange(int cId, TaskComplex& tc) {
  if (!CanChange(cId, tc)) return false;
  TaskNet::TryNPC(tc.configId(), static_cast<uint64_t>(tc.id_1), tc.type_0);
  return true;
}

}  // namespace kelm
