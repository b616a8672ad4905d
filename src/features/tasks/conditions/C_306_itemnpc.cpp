// Items tied to an NPC: tracking leads to the NPC, or else to where the item comes from. The server counts them.
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Item.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

// param1_3 is the NPC and id_1 the item. The NPC id also goes unchanged to relationNpc, npcSign
// and mapName, so for a row without an NPC all three work with 0.
class C_306_itemnpc : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
  int relationNpc(const TaskComplex& tc) override;
  void npcSign(const TaskComplex& tc, int& npcid, int& status) override;
  std::string mapName(const TaskComplex& tc) override;
};

TASK_CONDITION(C_306_itemnpc, 306);

// The NPC comes before the item. Without one, a missing item row ends the tap silently, where 305
// writes to the log; the && also keeps transMap from being called in that case.
void C_306_itemnpc::Dotracker(TaskComplex& tc) {
  if (tc.param1_3 != 0) {
    MapFindCross::Inst().StartNpc(tc.param1_3, tc.fly(), mapDuplicateMsgid);
  } else if (ConfigMgr::GetItemItemCfg(tc.id_1) && transMap(levMapId(), mapDuplicateMsgid)) {
    NpcMultiFunction::OpenItemLink(tc.id_1);
  }
}

std::string C_306_itemnpc::uvc(const std::string& s, const TaskComplex& tc) {
  return onExec(s, tc.id_1, tc.param1_3, 0);
}

// The item is put in first, then the NPC, and an id of 0 skips its step. The last argument plays
// no part in the text; uvc passes 0 for it.
std::string C_306_itemnpc::onExec(const std::string& s, int uid, int vid, int) {
  std::string text = uid == 0 ? s : replaceu(s, ConditionNames::Item(uid));
  return vid == 0 ? text : replacev(text, ConditionNames::Npc(vid));
}

int C_306_itemnpc::relationNpc(const TaskComplex& tc) { return tc.param1_3; }

void C_306_itemnpc::npcSign(const TaskComplex& tc, int& npcid, int& status) {
  npcid = tc.param1_3;
  // The sign is fixed and looks at no progress, unlike that of 502, which depends on the bag.
  status = 3;
}

std::string C_306_itemnpc::mapName(const TaskComplex& tc) { return _mapbynpc(tc.param1_3); }

}  // namespace kelm
