// Running the guild's trade: one of the guild's errands.
#include "features/tasks/conditions/GuildErrandKind.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_15201_unionpaoshang : public GuildErrandKind {};

TASK_CONDITION(C_15201_unionpaoshang, 15201);

}  // namespace kelm
