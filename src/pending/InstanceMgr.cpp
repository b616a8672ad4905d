#include "features/instances/InstanceMgr.h"

namespace kelm {

bool InstanceMgr::IsArenaInstance() const { return false; }

}  // namespace kelm
