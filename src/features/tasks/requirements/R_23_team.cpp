// An accept requirement. The player is in a team, of any size, as leader or member.
#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/team/UITeamMgr.h"

namespace kelm {

class R_23_team : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_23_team, 23);

bool R_23_team::CanGet(TaskComplex&) { return UITeamMgr::Inst().isHaveTeam; }

}  // namespace kelm
