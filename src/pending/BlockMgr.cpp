/*
 * Hands out the current block list by reference, while Init and Reset return false.
 */
#include "world/presentation/blocks/BlockMgr.h"

namespace kelm {

const List<Vec3>& BlockMgr::GetCurrentMapBlock() { return curBlockList; }

bool BlockMgr::Init() { return {}; }
bool BlockMgr::Reset() { return {}; }

}  // namespace kelm
