#include "features/mounts/compass/CompassMgr.h"

namespace kelm {

void CompassMgr::RemoveEffect() {}
void CompassMgr::ShowTransEffect(const Ref<Actor>&) {}
void CompassMgr::RequestCompassData() {}
void CompassMgr::TryTransport(int) {}

}  // namespace kelm
