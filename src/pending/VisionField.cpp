#include "combat/effects/VisionField.h"

namespace kelm {

void VisionField::UnInit() {}

}  // namespace kelm
