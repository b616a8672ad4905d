// Running the guild's trade: one of the guild's errands.
#include "features/tasks/TaskStatic.h"
#include "features/tasks/conditions/GuildErrandKind.h"

namespace kelm {

class C_15201_unionpaoshang : public GuildErrandKind {};

TASK_CONDITION(C_15201_unionpaoshang, 15201);

}  // namespace kelm
