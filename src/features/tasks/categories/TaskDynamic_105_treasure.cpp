// Treasure tasks: counted per day, started at once, and after a hand-in the category's NPC is talked to again while
// the day's tasks are not all done, so that the next one can be taken at once.
#include "config/tables/Taskdynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/categories/CategoryProgress.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/npc/NpcLogic.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"

namespace kelm {

class TaskDynamic_105_treasure : public TaskDynamicByType {
 public:
  void DataFresh(int freshType) override {
    if (freshType == 1) current = 0;
  }

  void onGet(const Ptr<TaskItemData>& task) override {
    TaskDynamicByType::onGet(task);
    task->DoTracker(-1);
  }

  void onSubmit(const Ptr<TaskItemData>& task) override {
    TaskDynamicByType::onSubmit(task);
    if (!dynamic || current >= dynamic->completeCount) return;
    const int npcId = getSubNPC(*task);
    if (const auto npc = ActorMgr::Inst().GetNPCbyId(npcId)) NpcLogic::Inst().SelectedNpc(npc, true);
  }

  std::string progress() override { return CountOfLevelRow(*this); }
};

TASK_CATEGORY(TaskDynamic_105_treasure, 105);

}  // namespace kelm
