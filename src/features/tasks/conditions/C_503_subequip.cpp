// Pieces of one equipment handed in at the task's submit NPC.
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Equip.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/conditions/HandInKind.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcLogic.h"

namespace kelm {
namespace {

// Equipment has a table of its own, so ConditionNames::Item would look in the wrong one. A missing
// row gives the id as text.
std::string EquipName(int id) {
  const Row<EquipEquipConfig> row = ConfigMgr::GetEquipEquipCfg(id);
  return row ? row->name : std::to_string(id);
}

}  // namespace

// The base supplies the bag count, the tracker refresh and the NPC's sign; this class adds who may
// take the pieces and what a tap does.
class C_503_subequip : public HandInKind {
 public:
  std::string uvc(const std::string& s, const TaskComplex& tc) override {
    return replacev(tc.id_1 == 0 ? s : replaceu(s, EquipName(tc.id_1)), tc.finValue_2);
  }
  bool CanChange(int cId, TaskComplex& tc) override;
  bool TryChange(int cId, TaskComplex& tc) override;
  void Dotracker(TaskComplex& tc) override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override { return sceneConfigId == _subnpcid(tc); }
};

TASK_CONDITION(C_503_subequip, 503);

// The amount is checked before the NPC. With no submit NPC any cId passes, and HandIn in the base
// relies on that when it calls with 0.
bool C_503_subequip::CanChange(int cId, TaskComplex& tc) {
  if (StillShort(tc)) return false;
  const int subnpc = _subnpcid(tc);
  return subnpc == 0 || subnpc == cId;
}

// Unlike the items of 502, the panel opens even while a reply for the task is awaited.
bool C_503_subequip::TryChange(int cId, TaskComplex& tc) {
  if (!CanChange(cId, tc)) return false;
  if (tc.task) NpcLogic::Inst().execTaskWin(Share(tc.task.Get()));
  return true;
}

// With a target of 5, 2 taken and 1 in the bag, the shortfall is 5 - 3 = 2 and the item tracker is
// asked for 2. At 0 or below, HandIn chooses between the route and the spot.
void C_503_subequip::Dotracker(TaskComplex& tc) {
  const int shortfall = tc.finValue_2 - getCurVale(tc);
  if (shortfall <= 0) {
    HandIn(tc);
  } else if (transMap(levMapId(), mapDuplicateMsgid)) {
    TaskNet::ShowItemTracker(tc.id_1, shortfall);
  }
}

}  // namespace kelm
