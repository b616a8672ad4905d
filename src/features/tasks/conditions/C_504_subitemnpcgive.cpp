/*
 * Runs a hand-in in two stages that StillShort tells apart. While too few items are held, the
 * giver in param1_3 is the NPC to route to, to match and to ask; once enough are held, the submit
 * NPC takes that role. No stage is stored: it is worked out from the bag and curValue on each
 * call, so losing items leads back to the giver.
 */
#include "features/tasks/conditions/C_504_subitemnpcgive.h"

#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcLogic.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

TASK_CONDITION(C_504_subitemnpcgive, 504);

std::string C_504_subitemnpcgive::uvc(const std::string& s, const TaskComplex& tc) {
  return replacev(tc.id_1 == 0 ? s : replaceu(s, ConditionNames::Item(tc.id_1)), tc.finValue_2);
}

bool C_504_subitemnpcgive::CanChange(int cId, TaskComplex& tc) {
  if (StillShort(tc)) return cId == tc.param1_3;
  const int subnpc = _subnpcid(tc);
  return subnpc == 0 || subnpc == cId;
}

// The giver is asked through the server, and only that path gives true. Any other NPC in the first
// stage fails CanChange and nothing happens.
bool C_504_subitemnpcgive::TryChange(int cId, TaskComplex& tc) {
  if (!tc.task) return false;
  if (cId == tc.param1_3 && StillShort(tc)) {
    TaskNet::TryNPC(tc.id(), static_cast<uint64_t>(cId), tc.type_0);
    const TaskItemData& task = *tc.task;
    if (!task.progressData && task.config && task.config->m_cond.IsEmpty()) NpcLogic::Inst().SetUI(false);
    return true;
  }
  // The later conditions of the task may still take the NPC.
  if (CanChange(cId, tc)) NpcLogic::Inst().execTaskWin(Share(tc.task.Get()));
  return false;
}

void C_504_subitemnpcgive::Dotracker(TaskComplex& tc) {
  // The same limit as StillShort, written the other way round: more than 0 missing means that the
  // bag holds less than the target minus curValue.
  if (tc.finValue_2 - getCurVale(tc) > 0) {
    MapFindCross::Inst().StartNpc(tc.param1_3, 0, 0);
  } else {
    HandIn(tc);
  }
}

bool C_504_subitemnpcgive::changeNeedTracker() { return true; }

bool C_504_subitemnpcgive::relationID(const TaskComplex& tc, int sceneConfigId) {
  return StillShort(tc) ? sceneConfigId == tc.param1_3 : sceneConfigId == _subnpcid(tc);
}

bool C_504_subitemnpcgive::isSubNPCAction(int cId, const TaskComplex& tc) {
  // In the first stage not even the giver counts, so talking to him is not taken for a hand-in.
  if (StillShort(tc)) return false;
  const int subnpc = _subnpcid(tc);
  return subnpc == 0 || subnpc == cId;
}

}  // namespace kelm
