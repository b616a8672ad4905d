/*
 * Ignores the map id and the flag, and changes nothing.
 */
#include "world/presentation/sp2dTeleport.h"

namespace kelm {

void sp2dTeleport::SetToMapID(int, bool) {}

}  // namespace kelm
