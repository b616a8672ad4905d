#include "features/mounts/windows/RideUIMgr.h"

namespace kelm {

// The surface window has no mount page yet, so there is nothing to show again.
void RideUIMgr::UpdateUI() {}

}  // namespace kelm
