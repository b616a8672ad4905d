// Watches the frame rate, and offers lower settings when it is poor.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PerformanceCheck : public Component {};

}  // namespace kelm
