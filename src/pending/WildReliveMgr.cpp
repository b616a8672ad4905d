/*
 * Drops the attributes it is given and writes no log line.
 */
#include "features/instances/WildReliveMgr.h"

namespace kelm {

void WildReliveMgr::LogDeathInfo(const SynAttrsAllClient&) {}

}  // namespace kelm
