// Growing a piece of clothing, and the steps of the same kind: the server counts, the tracker shows the target, and a
// tap opens the window where it is done.
#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "features/tasks/conditions/GrowthKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_11101_clothyk : public GrowthKind {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
};

TASK_CONDITION(C_11101_clothyk, 11101);
TASK_CONDITION(C_11101_clothyk, 11301);
TASK_CONDITION(C_11101_clothyk, 15401);
TASK_CONDITION(C_11101_clothyk, 15501);
TASK_CONDITION(C_11101_clothyk, 15601);

void C_11101_clothyk::Dotracker(TaskComplex& tc) { OpenWindow(tc); }

std::string C_11101_clothyk::uvc(const std::string& s, const TaskComplex& tc) {
  std::string text = s;
  return replacev(text, tc.finValue_2);
}

}  // namespace kelm
