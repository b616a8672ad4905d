/*
 * Refuses each execType call with false; the other calls change nothing, so their order is free.
 */
#include "features/tasks/TaskEncounter.h"

namespace kelm {

bool TaskEncounter::execType(int, int, int, int) { return false; }
void TaskEncounter::init() {}
void TaskEncounter::reset() {}
void TaskEncounter::update() {}

}  // namespace kelm
