/*
 * Keeps guides from running: none is executing, none can trigger, and reading data has no effect.
 */
#include "features/guides/GuideMgr.h"

namespace kelm {

bool GuideMgr::isInExec() const { return false; }
void GuideMgr::readData(const std::string&) {}
Row<GuideBitemConfig> GuideMgr::getGuideByConfig(int, bool) { return nullptr; }
bool GuideMgr::canTrigger(const Row<GuideBitemConfig>&, bool) { return false; }
bool GuideMgr::finish(int, int, int) { return false; }
// Returns -1, not 0, whatever is passed.
int GuideMgr::skipGuide(int, int) { return -1; }
void GuideMgr::clearLogic() {}

}  // namespace kelm
