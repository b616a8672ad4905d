/*
 * Contain stays false for a type even after AddNotice.
 */
#include "hud/RedpointMgr.h"

namespace kelm {

bool RedpointMgr::Contain(RedpointType) const { return false; }
void RedpointMgr::AddNotice(RedpointType) {}

}  // namespace kelm
