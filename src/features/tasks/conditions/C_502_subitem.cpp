// Handing items in to the task's submit NPC. The one condition of its family whose shown progress comes from the
// bag: what the server has taken so far plus what the bag holds.
#include "config/quests/TaskComplex.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcLogic.h"
#include "ui/framework/AlertMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

namespace {

constexpr int kMsgCannotHandIn = 100457;

int InBag(const TaskComplex& tc) { return TaskMgr::BagCount(tc.id_1); }

}  // namespace

// Progress has two parts: curValue, which the server has taken, and the bag. With a target of 10,
// 4 taken and 3 in the bag, getCurVale gives 7, Dotracker finds 3 missing, and CanChange refuses
// because 3 is below 10 - 4 = 6. With 6 in the bag the sum is 10, nothing is missing, and
// CanChange goes on to the NPC.
class C_502_subitem : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  bool MoveUpdate(TaskComplex& tc) override;
  bool CanChange(int cId, TaskComplex& tc) override;
  bool TryChange(int cId, TaskComplex& tc) override;
  int getCurVale(const TaskComplex& tc) override;
  bool canComplete(const TaskComplex& tc) override;
  bool canPlayerCompleteEffect() override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override;
  void npcSign(const TaskComplex& tc, int& npcid, int& status) override;
  bool changeNeedTracker() override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
  std::string mapName(const TaskComplex& tc) override;
};

TASK_CONDITION(C_502_subitem, 502);

int C_502_subitem::getCurVale(const TaskComplex& tc) { return InBag(tc) + tc.curValue; }

// What the server has taken already counts: the bag need only hold the rest.
bool C_502_subitem::CanChange(int cId, TaskComplex& tc) {
  if (InBag(tc) < tc.finValue_2 - tc.curValue) return false;
  // Without a submit NPC any cId will do, which is what lets Dotracker hand in with a cId of 0.
  const int subnpc = _subnpcid(tc);
  return subnpc == 0 || cId == subnpc;
}

// True means that the condition takes this NPC, not that the window was opened. While
// TaskNet::id2Server() equals the task's dynamicId, the window is held back and the result is
// still true.
bool C_502_subitem::TryChange(int cId, TaskComplex& tc) {
  if (!CanChange(cId, tc)) return false;
  if (tc.task && TaskNet::id2Server() != tc.task->dynamicId) NpcLogic::Inst().execTaskWin(Share(&*tc.task));
  return true;
}

// The missing amount is settled first: as long as one item is lacking, a tap only helps to find
// it, and no route or hand-in starts. A bag with more than enough makes the amount negative, which
// counts as enough.
void C_502_subitem::Dotracker(TaskComplex& tc) {
  const int missing = tc.finValue_2 - getCurVale(tc);
  if (missing >= 1) {
    if (transMap(levMapId(), mapDuplicateMsgid)) TaskNet::ShowItemTracker(tc.id_1, missing);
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

// The bag can change without the server changing curValue, so the shown count is refreshed here.
// Nothing is reported, hence false.
bool C_502_subitem::MoveUpdate(TaskComplex& tc) {
  if (tc.task) tc.task->UpdateCondTracker();
  return false;
}

bool C_502_subitem::canComplete(const TaskComplex& tc) { return tc.finValue_2 - getCurVale(tc) >= 0; }
bool C_502_subitem::canPlayerCompleteEffect() { return true; }

bool C_502_subitem::relationID(const TaskComplex& tc, int sceneConfigId) { return sceneConfigId == _subnpcid(tc); }

void C_502_subitem::npcSign(const TaskComplex& tc, int& npcid, int& status) {
  npcid = _subnpcid(tc);
  status = InBag(tc) < tc.finValue_2 ? 2 : 3;
}

bool C_502_subitem::changeNeedTracker() { return true; }

// The second value is the target amount, not an id as in most of the sibling conditions. onExec
// therefore puts it in without a name lookup and without a test for 0.
std::string C_502_subitem::uvc(const std::string& s, const TaskComplex& tc) {
  return onExec(s, tc.id_1, tc.finValue_2, 0);
}

std::string C_502_subitem::onExec(const std::string& s, int uid, int vid, int) {
  return replacev(uid == 0 ? s : replaceu(s, ConditionNames::Item(uid)), vid);
}

std::string C_502_subitem::mapName(const TaskComplex& tc) { return _mapbynpc(_subnpcid(tc)); }

}  // namespace kelm
