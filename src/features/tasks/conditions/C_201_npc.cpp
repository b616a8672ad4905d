// Talking to an NPC. The server completes the condition once the client reports the talk.
#include "config/quests/TaskComplex.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcLogic.h"
#include "ui/framework/WinID.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

// One field, id_1, names the NPC for everything here: the goal of the route, the id that a talk
// must match, the name in the text, the map and the sign. A change to what id_1 holds therefore
// touches all of these methods together.
class C_201_npc : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  bool CanChange(int cId, TaskComplex& tc) override;
  bool TryChange(int cId, TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override;
  int relationNpc(const TaskComplex& tc) override;
  std::string mapName(const TaskComplex& tc) override;
  void npcSign(const TaskComplex& tc, int& npcid, int& status) override;
};

TASK_CONDITION(C_201_npc, 201);

void C_201_npc::Dotracker(TaskComplex& tc) { MapFindCross::Inst().StartNpc(tc.id_1, tc.fly(), mapDuplicateMsgid); }

bool C_201_npc::CanChange(int cId, TaskComplex& tc) { return cId == tc.id_1; }

bool C_201_npc::TryChange(int cId, TaskComplex& tc) {
  // The base decides first. When it refuses, nothing is sent, the NPC window is left alone and the
  // caller learns that the talk was not used.
  if (!TaskType::TryChange(cId, tc)) return false;
  // The report carries the condition's type beside the NPC's id, as the same call serves other
  // kinds with other ids: C_102_monsterarea passes an area there.
  TaskNet::TryNPC(tc.id(), static_cast<uint64_t>(cId), tc.type_0);
  NpcLogic::Inst().SetUI(false, WinID::NPC);
  return true;
}

std::string C_201_npc::uvc(const std::string& s, const TaskComplex& tc) { return onExec(s, tc.id_1, 0, 0); }

std::string C_201_npc::onExec(const std::string& s, int uid, int, int) {
  // An NPC id of 0 returns the text unchanged. The other two numbers are unused, so uvc passes 0
  // for them.
  return uid == 0 ? s : replaceu(s, ConditionNames::Npc(uid));
}

bool C_201_npc::relationID(const TaskComplex& tc, int sceneConfigId) { return sceneConfigId == tc.id_1; }
int C_201_npc::relationNpc(const TaskComplex& tc) { return tc.id_1; }
std::string C_201_npc::mapName(const TaskComplex& tc) { return _mapbynpc(tc.id_1); }

// Both outputs are overwritten on every call, whatever the progress of the condition, so a caller
// must not expect earlier values to survive.
void C_201_npc::npcSign(const TaskComplex& tc, int& npcid, int& status) {
  npcid = tc.id_1;
  status = 3;
}

}  // namespace kelm
