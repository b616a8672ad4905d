// A state of the player that the server watches; the tracker names it, and there is nowhere to go for it.
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Skill.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_601_buff : public TaskType {
 public:
  std::string uvc(const std::string& s, const TaskComplex& tc) override {
    if (tc.id_1 == 0) return s;
    const Row<SkillBuffConfig> buff = ConfigMgr::GetSkillBuffCfg(tc.id_1);
    return replaceu(s, buff ? buff->stateBagName : std::to_string(tc.id_1));
  }
};

TASK_CONDITION(C_601_buff, 601);

}  // namespace kelm
