// Refining a piece of equipment: the server counts, the tracker shows the target, and a tap opens the window where it
// is done.
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Tasktracker.h"
#include "features/tasks/conditions/GrowthKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_10201_refine : public GrowthKind {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
};

TASK_CONDITION(C_10201_refine, 10201);

void C_10201_refine::Dotracker(TaskComplex& tc) { OpenWindow(tc); }

std::string C_10201_refine::uvc(const std::string& s, const TaskComplex& tc) {
  const auto row = ConfigMgr::GetTasktrackerEquippositionCfg(tc.id_1);
  std::string text = replaceu(s, row ? row->equipposition : ToText(tc.id_1));
  return text;
}

}  // namespace kelm
