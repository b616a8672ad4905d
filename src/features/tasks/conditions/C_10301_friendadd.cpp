// Making friends: the server counts, the tracker shows the target, and a tap opens the window where it is done.
#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "features/tasks/conditions/GrowthKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_10301_friendadd : public GrowthKind {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
};

TASK_CONDITION(C_10301_friendadd, 10301);

void C_10301_friendadd::Dotracker(TaskComplex& tc) { OpenWindow(tc); }

std::string C_10301_friendadd::uvc(const std::string& s, const TaskComplex& tc) {
  std::string text = replaceu(s, ToText(tc.finValue_2));
  return text;
}

}  // namespace kelm
