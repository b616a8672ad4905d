// Escorting the guild's supplies: one of the guild's errands.
#include "features/tasks/conditions/GuildErrandKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_15301_wuzihusong : public GuildErrandKind {};

TASK_CONDITION(C_15301_wuzihusong, 15301);

}  // namespace kelm
