/*
 * Leaves the picture unchanged on both enter and exit, whatever the float.
 */
#include "world/presentation/rendering/ae_blackwhite.h"

namespace kelm {

void ae_blackwhite::enter(float) {}
void ae_blackwhite::exit(float) {}

}  // namespace kelm
