// Choosing one of up to five branches at the task's submit NPC, whose choices name the task that each leads to. The NPC
// window's question panel shows them and sends the one chosen.
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Npc.h"
#include "features/activities/ChoiceData.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/windows/npc/UInpcQuestionMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

class C_1201_choicetask : public TaskType {
 public:
  static constexpr int kMainTask = 1;

  void Dotracker(TaskComplex& tc) override;
  bool CanChange(int cId, TaskComplex& tc) override { return cId != 0 && cId == _subnpcid(tc); }
  bool TryChange(int cId, TaskComplex& tc) override;
  bool relationID(const TaskComplex& tc, int configId) override { return configId != 0 && configId == _subnpcid(tc); }
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  // The task's own conditions have no target, so they count as unfinished and show no count.
  int getFinValue(const TaskComplex&) override { return 0; }
  bool canPlayerCompleteEffect() override { return false; }
  std::string mapName(const TaskComplex& tc) override { return _mapbynpc(_subnpcid(tc)); }

 private:
  // Under the automatic run: the first choice, as if tapped.
  void ChooseFirst();
};

TASK_CONDITION(C_1201_choicetask, 1201);

std::string C_1201_choicetask::uvc(const std::string& s, const TaskComplex& tc) {
  const int npcId = _subnpcid(tc);
  if (npcId == 0) return s;
  const auto npc = ConfigMgr::GetNpcNpcCfg(npcId);
  return replacev(s, npc ? npc->npcName : ToText(npcId));
}

void C_1201_choicetask::Dotracker(TaskComplex& tc) {
  MapFindCross::Inst().StartNpc(_subnpcid(tc), tc.fly(), mapDuplicateMsgid);
}

bool C_1201_choicetask::TryChange(int cId, TaskComplex& tc) {
  if (!TaskType::TryChange(cId, tc)) return false;
  PlayerAction::Stop_mapfind(true, true);
  auto& dynamic = TaskMgr::Inst().dynamic;
  if (!dynamic.choice) dynamic.choice = New<ChoiceData>();
  ChoiceData& choice = *dynamic.choice;
  ChoiceData::getTaskCond(tc, choice);
  choice.onlyYesSend = false;
  choice.clickCallBack = &UInpcQuestionMgr::clickTaskSelect;
  choice.realCallBack = &TaskNet::SendTaskSelect;
  UInpcQuestionMgr::SetShowData(dynamic.choice);
  NpcLogic::Inst().execQuestion();
  if (PlayerAction::taskAutoAll && tc.task && tc.task->taskType() == kMainTask) {
    PlayerAction::setAutoActiveCall({this, &C_1201_choicetask::ChooseFirst}, -1);
  }
  return true;
}

void C_1201_choicetask::ChooseFirst() {
  const auto& choice = TaskMgr::Inst().dynamic.choice;
  if (choice && !choice->choices.IsEmpty()) UInpcQuestionMgr::clickTaskSelect(choice->choices[0]);
}

}  // namespace kelm
