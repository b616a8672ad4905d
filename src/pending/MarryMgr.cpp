#include "features/social/MarryMgr.h"

namespace kelm {

bool MarryMgr::ShowMarry(int) const { return false; }

}  // namespace kelm
