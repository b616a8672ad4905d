// Clearing a dungeon, entered through an area when one is given. The server counts the clears.
#include "config/quests/TaskComplex.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/GameData.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

// id_1 is the dungeon and serves only the text, while param1_3 is the optional area and serves the
// route and the map name.
class C_401_duplicate : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
  std::string mapName(const TaskComplex& tc) override;
};

TASK_CONDITION(C_401_duplicate, 401);

// With no area given, or with the player already inside it, a tap does nothing; the second test
// keeps a route from being started to where the player stands.
void C_401_duplicate::Dotracker(TaskComplex& tc) {
  if (tc.param1_3 != 0 && !GameData::isInArea(tc.param1_3)) {
    MapFindCross::Inst().StartArea(tc.param1_3, tc.fly(), mapDuplicateMsgid);
  }
}

std::string C_401_duplicate::uvc(const std::string& s, const TaskComplex& tc) { return onExec(s, tc.id_1, 0, 0); }

// Only the dungeon has a marker here, so uvc passes 0 for the other two ids and both are ignored.
std::string C_401_duplicate::onExec(const std::string& s, int uid, int, int) {
  return uid == 0 ? s : replaceu(s, ConditionNames::Duplicate(uid));
}

std::string C_401_duplicate::mapName(const TaskComplex& tc) { return _mapbyarea(tc.param1_3); }

}  // namespace kelm
