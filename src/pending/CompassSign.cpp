/*
 * Ignores the number given to Init, and Refresh changes nothing.
 */
#include "hud/maps/CompassSign.h"

namespace kelm {

void CompassSign::Init(int) {}
void CompassSign::Refresh() {}

}  // namespace kelm
