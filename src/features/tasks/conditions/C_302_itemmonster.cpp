// Items that monsters drop, where they live when an area is given. The server counts them.
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Item.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "world/actors/GameData.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

// The item is id_1, the monster that drops it param1_3 and the area param3_5. The monster and the
// area may each be 0, and the goal of a tap depends on which of them are given.
class C_302_itemmonster : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override;
  std::string mapName(const TaskComplex& tc) override;
};

TASK_CONDITION(C_302_itemmonster, 302);

void C_302_itemmonster::Dotracker(TaskComplex& tc) {
  MapFindCross& route = MapFindCross::Inst();
  // The order matters: the area comes first, then the monster, then the item's own sources. With
  // area 5 and monster 7, a tap outside area 5 leads to the area and a tap inside it to monster 7;
  // with both 0 the item's links are opened.
  if (tc.param3_5 != 0 && !GameData::isInArea(tc.param3_5)) {
    route.StartArea(tc.param3_5, tc.fly(), mapDuplicateMsgid);
  } else if (tc.param1_3 != 0) {
    route.StartMonster(tc.param1_3, enumMapFindCrossType::MonsterTask, tc.fly(), mapDuplicateMsgid);
  } else if (ConfigMgr::GetItemItemCfg(tc.id_1) && transMap(levMapId(), mapDuplicateMsgid)) {
    NpcMultiFunction::OpenItemLink(tc.id_1);
  }
}

std::string C_302_itemmonster::uvc(const std::string& s, const TaskComplex& tc) {
  return onExec(s, tc.id_1, tc.param1_3, 0);
}

std::string C_302_itemmonster::onExec(const std::string& s, int uid, int vid, int) {
  // Item and monster fill different placeholders, and an id of 0 leaves its own untouched.
  std::string text = uid == 0 ? s : replaceu(s, ConditionNames::Item(uid));
  return vid == 0 ? text : replacev(text, ConditionNames::Monster(vid));
}

bool C_302_itemmonster::relationID(const TaskComplex& tc, int sceneConfigId) {
  // Without the test for 0, a condition that names no monster would match a scene object whose id
  // is 0.
  return tc.param1_3 != 0 && sceneConfigId == tc.param1_3;
}

std::string C_302_itemmonster::mapName(const TaskComplex& tc) { return _mapbymonster(tc.param1_3); }

}  // namespace kelm
