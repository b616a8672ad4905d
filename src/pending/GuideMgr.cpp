#include "features/guides/GuideMgr.h"

namespace kelm {

bool GuideMgr::isInExec() const { return false; }
void GuideMgr::readData(const std::string&) {}
bool GuideMgr::finish(int, int, int) { return false; }
int GuideMgr::skipGuide(int, int) { return -1; }
void GuideMgr::clearLogic() {}

}  // namespace kelm
