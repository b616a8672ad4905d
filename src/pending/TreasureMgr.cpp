/*
 * Sends no treasure requests and answers false to the questions about treasures, so the answers
 * are the same before and after a compose or activate call.
 */
#include "features/mounts/treasure/TreasureMgr.h"

namespace kelm {

void TreasureMgr::TreasureActiveInfoRequest() {}
bool TreasureMgr::UpdateTreasure() { return false; }
void TreasureMgr::SetTreasureFirst() {}

void TreasureMgr::TreasureComposeRequest(uint32_t) {}
void TreasureMgr::TreasureActiveRequest(uint32_t) {}
void TreasureMgr::TreasureUnActiveRequest() {}
bool TreasureMgr::IsTreasure(uint32_t) const { return false; }
bool TreasureMgr::IsTreasuring() const { return false; }
}  // namespace kelm
