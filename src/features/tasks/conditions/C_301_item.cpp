// Items the player must own. The server counts them; tracking shows where the missing ones come from.
#include "config/quests/TaskComplex.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_301_item : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
};

TASK_CONDITION(C_301_item, 301);

void C_301_item::Dotracker(TaskComplex& tc) {
  const int missing = tc.finValue_2 - getCurVale(tc);
  if (missing > 0 && transMap(levMapId(), mapDuplicateMsgid)) TaskNet::ShowItemTracker(tc.id_1, missing);
}

std::string C_301_item::uvc(const std::string& s, const TaskComplex& tc) { return onExec(s, tc.id_1, 0, 0); }

std::string C_301_item::onExec(const std::string& s, int uid, int, int) {
  return uid == 0 ? s : replaceu(s, ConditionNames::Item(uid));
}

}  // namespace kelm
