// An accept requirement. Every listed chapter is finished.
#include "config/quests/TaskComplex.h"
#include "features/tasks/TaskCanGet.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class R_7_ptaskand : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_7_ptaskand, 7);

bool R_7_ptaskand::CanGet(TaskComplex& tc) {
  return TaskCanGet::Inst().hasFinishTaskAnd(
      TaskCanGet::ChaptersOf(tc.id_1, tc.finValue_2, tc.param1_3, tc.param2_4, tc.param3_5));
}

}  // namespace kelm
