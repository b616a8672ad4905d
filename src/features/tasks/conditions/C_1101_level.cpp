// Reaching a level. The server counts it; the tracker only names the level, and a tap does nothing.
#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"

namespace kelm {

class C_1101_level : public TaskType {
 public:
  void Dotracker(TaskComplex&) override {}
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  // The task's own conditions count to 1, so that the base shows their progress.
  int getFinValue(const TaskComplex&) override { return 1; }
};

TASK_CONDITION(C_1101_level, 1101);

std::string C_1101_level::uvc(const std::string& s, const TaskComplex& tc) {
  return tc.id_1 == 0 ? s : replaceu(s, ToText(tc.id_1));
}

}  // namespace kelm
