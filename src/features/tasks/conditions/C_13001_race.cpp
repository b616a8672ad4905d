// Taking part in a race: the server counts, the tracker shows the target, and a tap opens the window where it is done.
#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "features/tasks/conditions/GrowthKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_13001_race : public GrowthKind {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
};

TASK_CONDITION(C_13001_race, 13001);

void C_13001_race::Dotracker(TaskComplex& tc) { OpenWindow(tc); }

std::string C_13001_race::uvc(const std::string& s, const TaskComplex& tc) {
  std::string text = s;
  return replacev(text, tc.finValue_2);
}

}  // namespace kelm
