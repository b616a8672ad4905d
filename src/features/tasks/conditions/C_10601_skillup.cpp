// Raising a skill: the server counts, the tracker shows the target, and a tap opens the window where it is done.
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Skill.h"
#include "features/tasks/conditions/GrowthKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_10601_skillup : public GrowthKind {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
};

TASK_CONDITION(C_10601_skillup, 10601);

void C_10601_skillup::Dotracker(TaskComplex& tc) { OpenWindow(tc); }

std::string C_10601_skillup::uvc(const std::string& s, const TaskComplex& tc) {
  const auto row = ConfigMgr::GetSkillSkillCfg(tc.id_1);
  std::string text = replaceu(s, row ? row->name : ToText(tc.id_1));
  return replacev(text, tc.finValue_2);
}

}  // namespace kelm
