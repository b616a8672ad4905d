#include "features/lifeskills/CollectTimer.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(CollectTimer, Component);

// The gathering's timer is not built yet, so its bar stands still.
void CollectTimer::StartTimer() {}
void CollectTimer::Interrupt() {}

}  // namespace kelm
