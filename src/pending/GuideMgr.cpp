#include "features/guides/GuideMgr.h"

namespace kelm {

void GuideMgr::readData(const std::string&) {}

}  // namespace kelm
