/*
 * Does nothing when started, so it subscribes to no event there.
 */
#include "features/instances/UIGlobalEventLsn.h"

namespace kelm {

void UIGlobalEventLsn::OnStarted() {}

}  // namespace kelm
