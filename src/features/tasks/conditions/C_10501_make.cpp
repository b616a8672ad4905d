/*
 * Names the craft from its tracker row and leaves the walk to the base's RouteToNpc, while the
 * map's name comes from the NPC in param1_3.
 */
#include "features/tasks/conditions/C_10501_make.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Tasktracker.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

TASK_CONDITION(C_10501_make, 10501);

void C_10501_make::Dotracker(TaskComplex& tc) { RouteToNpc(tc); }

std::string C_10501_make::uvc(const std::string& s, const TaskComplex& tc) {
  const auto row = ConfigMgr::GetTasktrackerMakeCfg(tc.id_1);
  // Without a row the bare id stands in for the craft's name.
  const std::string text = replaceu(s, row ? row->equipposition : ToText(tc.id_1));
  // A target of 0 means that no number is filled in.
  return tc.finValue_2 == 0 ? text : replacev(text, tc.finValue_2);
}

std::string C_10501_make::mapName(const TaskComplex& tc) { return _mapbynpc(tc.param1_3); }

}  // namespace kelm
