#include "features/emblems/EmblemMgr.h"

namespace kelm {

void EmblemMgr::OpenEmblemInfo(EModuleType) {}

}  // namespace kelm
