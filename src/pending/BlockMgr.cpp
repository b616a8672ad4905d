#include "world/presentation/blocks/BlockMgr.h"

namespace kelm {

const List<Vec3>& BlockMgr::GetCurrentMapBlock() { return curBlockList; }

}  // namespace kelm
