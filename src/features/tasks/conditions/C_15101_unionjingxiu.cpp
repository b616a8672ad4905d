// Training at the guild: one of the guild's errands.
#include "features/tasks/conditions/GuildErrandKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_15101_unionjingxiu : public GuildErrandKind {};

TASK_CONDITION(C_15101_unionjingxiu, 15101);

}  // namespace kelm
