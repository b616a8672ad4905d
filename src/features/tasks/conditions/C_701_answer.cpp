// A question that an NPC asks. Only the right answer reaches the server.
#include "config/quests/TaskComplex.h"
#include "features/activities/ChoiceData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcLogic.h"
#include "ui/framework/AlertMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

// id_1 is the question and param1_3 the NPC who asks it. The tracker only leads to that NPC; the
// question itself is opened by TryChange.
class C_701_answer : public TaskType {
 public:
  std::string uvc(const std::string& s, const TaskComplex& tc) override {
    return tc.param1_3 == 0 ? s : replaceu(s, ConditionNames::Npc(tc.param1_3));
  }
  void Dotracker(TaskComplex& tc) override;
  // Any NPC asks it when the row names none.
  bool CanChange(int cId, TaskComplex& tc) override { return tc.param1_3 == 0 || cId == tc.param1_3; }
  bool TryChange(int cId, TaskComplex& tc) override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override {
    return sceneConfigId == tc.param1_3 || sceneConfigId == tc.id_1;
  }
  int relationNpc(const TaskComplex& tc) override { return tc.param1_3; }
  std::string mapName(const TaskComplex& tc) override { return _mapbynpc(tc.param1_3); }
  void npcSign(const TaskComplex& tc, int& npcid, int& status) override {
    npcid = tc.param1_3;
    // The same fixed sign as in 306, whatever the progress.
    status = 3;
  }
};

TASK_CONDITION(C_701_answer, 701);

// With no NPC in the row there is no target for a route, so the tap shows a message. Talking can
// still open the question then, since CanChange accepts whichever NPC it is given.
void C_701_answer::Dotracker(TaskComplex& tc) {
  if (tc.param1_3 == 0) {
    AlertMgr::Inst().Show(AlertType::MSG, std::string_view("Nobody has been set to ask this question yet."));
    return;
  }
  MapFindCross::Inst().StartNpc(tc.param1_3, tc.fly(), mapDuplicateMsgid);
}

// The base decides first, and if it refuses, neither the question nor the flag is touched. The
// flag sits in choice data held by TaskMgr, not in this condition, so it is set again each time a
// question is opened here.
bool C_701_answer::TryChange(int cId, TaskComplex& tc) {
  if (!TaskType::TryChange(cId, tc)) return false;
  NpcLogic::Inst().execQuestion(tc.id_1);
  TaskMgr::Inst().dynamic.choice->onlyYesSend = true;
  return true;
}

}  // namespace kelm
