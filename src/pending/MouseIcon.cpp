#include "hud/MouseIcon.h"

namespace kelm {

void MouseIcon::show() {}

}  // namespace kelm
