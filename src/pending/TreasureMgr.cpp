#include "features/mounts/treasure/TreasureMgr.h"

namespace kelm {

void TreasureMgr::TreasureActiveInfoRequest() {}
bool TreasureMgr::UpdateTreasure() { return false; }
void TreasureMgr::SetTreasureFirst() {}
void TreasureMgr::TreasureUnActiveRequest() {}
bool TreasureMgr::IsTreasure(uint32_t) const { return false; }

}  // namespace kelm
