// Pieces of one equipment handed in at the task's submit NPC. Progress is what the server has taken so far plus what
// the bag holds.
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Equip.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/NpcLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/TaskStatic.h"
#include "ui/framework/AlertMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

constexpr int kMsgCannotHandIn = 100457;

int InBag(const TaskComplex& tc) { return BagMgr::Inst().GetBagItemCount(tc.id_1, ItemBindType::All); }

std::string EquipName(int id) {
  const Row<EquipEquipConfig> row = ConfigMgr::GetEquipEquipCfg(id);
  return row ? row->name : std::to_string(id);
}

}  // namespace

class C_503_subequip : public TaskType {
 public:
  std::string uvc(const std::string& s, const TaskComplex& tc) override {
    return replacev(tc.id_1 == 0 ? s : replaceu(s, EquipName(tc.id_1)), tc.finValue_2);
  }
  int getCurVale(const TaskComplex& tc) override { return InBag(tc) + tc.curValue; }
  bool CanChange(int cId, TaskComplex& tc) override;
  bool TryChange(int cId, TaskComplex& tc) override;
  void Dotracker(TaskComplex& tc) override;
  bool MoveUpdate(TaskComplex& tc) override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override { return sceneConfigId == _subnpcid(tc); }
  std::string mapName(const TaskComplex& tc) override { return _mapbynpc(_subnpcid(tc)); }
  void npcSign(const TaskComplex& tc, int& npcid, int& status) override;
  bool canComplete(const TaskComplex& tc) override { return tc.finValue_2 - getCurVale(tc) >= 0; }
  bool canPlayerCompleteEffect() override { return true; }
};

TASK_CONDITION(C_503_subequip, 503);

// What the server has taken counts: the bag need only hold the rest.
bool C_503_subequip::CanChange(int cId, TaskComplex& tc) {
  if (InBag(tc) < tc.finValue_2 - tc.curValue) return false;
  const int subnpc = _subnpcid(tc);
  return subnpc == 0 || subnpc == cId;
}

// Unlike the items of 502, the panel opens even while a reply for the task is awaited.
bool C_503_subequip::TryChange(int cId, TaskComplex& tc) {
  if (!CanChange(cId, tc)) return false;
  if (tc.task) NpcLogic::Inst().execTaskWin(Share(tc.task.Get()));
  return true;
}

void C_503_subequip::Dotracker(TaskComplex& tc) {
  const int shortfall = tc.finValue_2 - getCurVale(tc);
  if (shortfall > 0) {
    if (transMap(levMapId(), mapDuplicateMsgid)) TaskNet::ShowItemTracker(tc.id_1, shortfall);
    return;
  }
  if (const int subnpc = _subnpcid(tc)) {
    MapFindCross::Inst().StartNpc(subnpc, tc.fly(), mapDuplicateMsgid);
  } else if (CanChange(0, tc)) {
    TryChange(0, tc);
  } else {
    AlertMgr::Inst().Show(AlertType::MSG, kMsgCannotHandIn);
  }
}

bool C_503_subequip::MoveUpdate(TaskComplex& tc) {
  if (tc.task) tc.task->UpdateCondTracker();
  return false;
}

void C_503_subequip::npcSign(const TaskComplex& tc, int& npcid, int& status) {
  npcid = _subnpcid(tc);
  status = InBag(tc) < tc.finValue_2 ? 2 : 3;
}

}  // namespace kelm
