#include "features/mounts/treasure/TreasureMgr.h"

namespace kelm {

void TreasureMgr::TreasureActiveInfoRequest() {}
bool TreasureMgr::UpdateTreasure() { return false; }
void TreasureMgr::SetTreasureFirst() {}

}  // namespace kelm
