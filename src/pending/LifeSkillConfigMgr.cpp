/*
 * Returns 0 and leaves both reference arguments unwritten, so callers must initialise them.
 */
#include "features/lifeskills/LifeSkillConfigMgr.h"

namespace kelm {

int LifeSkillConfigMgr::VerifyItemInfoByID(int, int&, int&) { return 0; }

}  // namespace kelm
