// The overthrow of the camps: a timed activity whose task the server hands out at an NPC of the player's camp.
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"

namespace kelm {

namespace {

constexpr int dianfu = 530200021;  // the daily activity

class TaskDynamic_111_dianfu : public TaskDynamicByType {
 public:
  void initData() override {}
  bool canShowButton(int npcid) override { return CampActivityEntry(npcid, dianfu); }
  bool isInTime() const { return ActivityInTime(dianfu); }
};

}  // namespace

TASK_CATEGORY(TaskDynamic_111_dianfu, 111);

}  // namespace kelm
