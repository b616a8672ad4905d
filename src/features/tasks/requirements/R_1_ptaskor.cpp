// An accept requirement. At least one of the listed chapters is finished.
#include "config/quests/TaskComplex.h"
#include "features/tasks/TaskCanGet.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class R_1_ptaskor : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_1_ptaskor, 1);

bool R_1_ptaskor::CanGet(TaskComplex& tc) {
  return TaskCanGet::Inst().hasFinishTaskor(
      TaskCanGet::ChaptersOf(tc.id_1, tc.finValue_2, tc.param1_3, tc.param2_4, tc.param3_5));
}

}  // namespace kelm
