// Gathered items, exactly as the placed collectibles of C_304_itemlocal.
#include "features/tasks/conditions/C_304_itemlocal.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

class C_303_itemcollect : public C_304_itemlocal {};

TASK_CONDITION(C_303_itemcollect, 303);

}  // namespace kelm
