/*
 * Drops the id and position, so the object does not move.
 */
#include "world/actors/NormalThings.h"

namespace kelm {

void NormalThings::SetNetDataThings(int, Vec3) {}

}  // namespace kelm
