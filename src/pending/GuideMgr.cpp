#include "features/guides/GuideMgr.h"

namespace kelm {

bool GuideMgr::isInExec() const { return false; }
void GuideMgr::readData(const std::string&) {}

}  // namespace kelm
