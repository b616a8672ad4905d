#include "features/instances/SingleChallengeMgr.h"

namespace kelm {

void SingleChallengeMgr::ReqLadderInfo() {}

}  // namespace kelm
