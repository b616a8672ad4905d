// Making things in the making window: the tracker reads as for C_10501_make, but a tap opens the window.
#include "config/quests/TaskComplex.h"
#include "features/tasks/conditions/C_10501_make.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_10502_make : public C_10501_make {
 public:
  void Dotracker(TaskComplex& tc) override { OpenWindow(tc); }
  std::string mapName(const TaskComplex&) override { return {}; }
};

TASK_CONDITION(C_10502_make, 10502);

}  // namespace kelm
