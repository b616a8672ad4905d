/*
 * Discards the drop data received, so the object's state stays unchanged.
 */
#include "world/actors/things/DropThings.h"

namespace kelm {

void DropThings::SetNetDataThings(const CreaturesCreateData::Drop&) {}

}  // namespace kelm
