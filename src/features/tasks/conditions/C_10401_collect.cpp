// Gathering with a life skill: the server counts, the tracker shows the target, and a tap does nothing.
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Tasktracker.h"
#include "features/tasks/conditions/GrowthKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_10401_collect : public GrowthKind {
 public:
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
};

TASK_CONDITION(C_10401_collect, 10401);

std::string C_10401_collect::uvc(const std::string& s, const TaskComplex& tc) {
  const auto row = ConfigMgr::GetTasktrackerCollectionCfg(tc.id_1);
  std::string text = replaceu(s, row ? row->equipposition : ToText(tc.id_1));
  return tc.finValue_2 == 0 ? text : replacev(text, tc.finValue_2);
}

}  // namespace kelm
