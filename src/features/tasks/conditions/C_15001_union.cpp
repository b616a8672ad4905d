// Doing something for the guild: the server counts, the tracker shows the target, and a tap opens the window where it
// is done.
#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "features/tasks/conditions/GrowthKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_15001_union : public GrowthKind {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
};

TASK_CONDITION(C_15001_union, 15001);

void C_15001_union::Dotracker(TaskComplex& tc) { OpenWindow(tc); }

std::string C_15001_union::uvc(const std::string& s, const TaskComplex& tc) {
  std::string text = s;
  return replacev(text, tc.finValue_2);
}

}  // namespace kelm
